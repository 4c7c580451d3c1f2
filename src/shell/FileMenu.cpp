#include "shell/FileMenu.h"

#include <string>

#include "number/BitOperations.h"
#include "number/Readings.h"
#include "output/UnitMemo.h"
#include "panels/UnitDigits.h"
#include "shell/FieldsPage.h"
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

void TFileMenu::FollowValue() {
  TFormMain& form = *App.FormMain;
  form.mmUndo.SetEnabled(App.Values->History.CanUndo());
  form.mmRedo.SetEnabled(App.Values->History.CanRedo());
  form.mmSwapBytes.SetEnabled(TBitOperations::CanSwapBytes(App.Values->WidthFromItems()));
  RefreshReadings();
  App.Fields->Refresh();
  App.Actions->Calculation.Refresh();
}

// Only a shown page is written, so a click pays nothing for a page nobody sees.
void TFileMenu::RefreshReadings() {
  TFormMain& form = *App.FormMain;
  if (form.PageControlMemo.ActivePageIndex() != TFormMain::ReadingsPage) return;
  form.ListReadings.SetLines(TReadings::Of(App.Values->GetBitString()));
  App.Actions->FloatEntry.Refresh();
}

void TFileMenu::ExitProgram(TComponent&) { App.Platform.RequestClose(); }
