#include "panels/UnitDigits.h"
#include "shell/FormMain.h"

void TFormMain::PopupMenuClosed() {
  // The notice can come while the window closes, after the panels are gone.
  if (!App_.Created()) return;
  // The menu ended the hover: no command may take the cell for hovered again.
  if (TMaStaticText* cell = App_.HexDigits->PopupCell) {
    App_.HexDigits->HexMouseLeave(*cell);
    if (HoveredCell == cell) HoveredCell = nullptr;
  }
  if (TMaStaticText* cell = App_.OctDigits->PopupCell) {
    App_.OctDigits->OctMouseLeave(*cell);
    if (HoveredCell == cell) HoveredCell = nullptr;
  }
}
