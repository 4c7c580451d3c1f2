#include "panels/OctDigits.h"

#include "shell/UnitMain.h"

TMaStaticText* TOctDigits::CellAt(int index) const {
  if (index < 1 || index > TFormMain::OctCount) return nullptr;
  return &App.FormMain->Oct(TFormMain::OctCount - index);
}

int TOctDigits::EnabledCount() const {
  int count = 0;
  for (int index = 1; index <= TFormMain::OctCount; ++index)
    if (CellAt(index)->Enabled()) ++count;
  return count;
}
