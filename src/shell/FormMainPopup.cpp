#include "panels/UnitDigits.h"
#include "shell/FormMain.h"

void TFormMain::PopupMenuClosed() {
  // The notice can come while the window closes, after the panels are gone.
  if (!App_.Created()) return;
  if (TMaStaticText* cell = App_.HexDigits->PopupCell) App_.HexDigits->HexMouseLeave(*cell);
  if (TMaStaticText* cell = App_.OctDigits->PopupCell) App_.OctDigits->OctMouseLeave(*cell);
}
