#include "shell/FileMenu.h"

#include <string>

#include "output/UnitMemo.h"
#include "panels/UnitDigits.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

void TFileMenu::RefreshOutput() {
  const TFormMain& form = *App.FormMain;
  if (form.mmOutputDec.Checked())
    App.MemoOutput->WriteDecimal();
  else if (form.mmOutputHex.Checked())
    App.MemoOutput->WriteHexadecimal();
  else if (form.mmOutputOct.Checked())
    App.MemoOutput->WriteOctal();
}

void TFileMenu::ShowRangeText() {
  TFormMain& form = *App.FormMain;
  const char* kind =
      form.mmSignedNumber.Checked() ? " Bit signed integer" : " Bit unsigned integer";
  form.StatusPaneMain.SetCaption("  " + std::to_string(App.BitDigits->Width) + kind +
                                 "  -  Range  " + App.Values->GetMinText() + " .. " +
                                 App.Values->GetMaxText());
}

void TFileMenu::ExitProgram(TComponent&) { App.Platform.RequestClose(); }
