#include "shell/FirstRunDefaults.h"

#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {
constexpr int DefaultWidth = 8;
// All 64 bit cells, the low 8 set: 255 at the default width.
constexpr char DefaultBits[] = "0000000000000000000000000000000000000000000000000000000011111111";
}  // namespace

void ApplyFirstRunDefaults(TObjectGraph& app) {
  TFormMain& form = *app.FormMain;
  TActions& actions = *app.Actions;
  form.Top = 100;
  form.Left = 100;
  form.Width = 700;
  form.mmAlwaysOnTop.SetChecked(false);
  actions.ApplyAlwaysOnTop(form.mmAlwaysOnTop);
  actions.SelectUnsigned(form.mmUnSignedNumber);
  // The value lands in all 64 cells while no width is checked; the width then hides the bits
  // above it.
  app.Values->SetBitString(DefaultBits);
  form.JvComputerInfo.Tag = DefaultWidth;
  actions.BitWidthPaneClick(form.JvComputerInfo);
  form.mmAutoScroll.SetChecked(false);
  form.PageControlMemo.SetActivePageIndex(0);
  actions.SelectOutputDecimal(form.mmOutputDec);
  form.mmWordWrapNotes.SetChecked(true);
  actions.ApplyWordWrapNotes(form.mmWordWrapNotes);
  form.SettingsLoaded = true;
}
