#include "shell/EventBinding.h"

#include "number/UnitValues.h"
#include "output/UnitMemo.h"
#include "panels/UnitDigits.h"
#include "shell/UnitMain.h"

namespace {
void BindDecimalEntry(TEditBox& edit, TDecDigits& entry) {
  edit.OnMouseEnter = [&entry](TEditBox& sender) { entry.DecMouseEnter(sender); };
  edit.OnMouseLeave = [&entry](TEditBox& sender) { entry.DecMouseLeave(sender); };
  edit.OnKeyPress = [&entry](TEditBox& sender, char& key) { entry.DecKeyPress(sender, key); };
  edit.OnChange = [&entry](TEditBox& sender) { entry.DecChange(sender); };
  edit.OnKeyUp = [&entry](TEditBox& sender, int key, bool shift) {
    entry.DecKeyUp(sender, key, shift);
  };
}
}  // namespace

void BindEvents(TObjectGraph& app) { BindDecimalEntry(app.FormMain->EditDec, *app.DecDigits); }
