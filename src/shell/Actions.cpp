#include "shell/Actions.h"

#include "output/UnitMemo.h"
#include "shell/UnitMain.h"

void TActions::RefreshOutput() {
  const TFormMain& form = *App.FormMain;
  if (form.mmOutputDec.Checked())
    App.MemoOutput->WriteDecimal();
  else if (form.mmOutputHex.Checked())
    App.MemoOutput->WriteHexadecimal();
  else if (form.mmOutputOct.Checked())
    App.MemoOutput->WriteOctal();
}
