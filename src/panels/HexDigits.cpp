#include "panels/HexDigits.h"

#include "shell/UnitMain.h"

TMaStaticText* THexDigits::CellAt(int index) const {
  if (index < 1 || index > TFormMain::HexCount) return nullptr;
  return &App.FormMain->Hex(TFormMain::HexCount - index);
}

int THexDigits::EnabledCount() const {
  int count = 0;
  for (int index = 1; index <= TFormMain::HexCount; ++index)
    if (CellAt(index)->Enabled()) ++count;
  return count;
}
