/*
 * Moves the focus to PanelDec unless the active control is a digit cell flagged KeyboardFocus.
 */
#include "panels/Common.h"

#include "panels/MaStaticText.h"
#include "shell/UnitMain.h"

void TCommon::TakeFocusOffEntry() {
  TFormMain& form = *App.FormMain;
  const auto* focused = dynamic_cast<const TMaStaticText*>(form.ActiveControl());
  if (focused != nullptr && focused->KeyboardFocus) return;
  form.FocusControl(form.PanelDec);
}
