/*
 * Keeps the menu items and toolbar panes for sign mode and bit width in step, then brings the
 * values, digits and output up to date. Menu and toolbar handlers end in the same two methods,
 * SelectSignMode and SelectBitWidth.
 */
#include "shell/BitsMenu.h"

#include <array>

#include "output/UnitMemo.h"
#include "panels/UnitDigits.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {
struct TWidthControls {
  TMenuItem& Item;
  TPane& Pane;
};

// Holds references to the form's own controls, so changes made through the array reach them.
std::array<TWidthControls, 5> WidthControlsOf(TFormMain& form) {
  return {{{form.mm4BitWidth, form.Btn4Bit},
           {form.mm8BitWidth, form.Btn8Bit},
           {form.mm16BitWidth, form.Btn16Bit},
           {form.mm32BitWidth, form.Btn32Bit},
           {form.mm64BitWidth, form.Btn64Bit}}};
}
}  // namespace

void TBitsMenu::SelectSignMode(bool isSigned) {
  TFormMain& form = *App.FormMain;
  form.mmUnSignedNumber.SetChecked(!isSigned);
  form.mmSignedNumber.SetChecked(isSigned);
  form.BtnSigned.SetFillColor(isSigned ? clInfoBk : clBtnFace);
  form.BtnUnsigned.SetFillColor(isSigned ? clBtnFace : clInfoBk);
  // The same bits are set again, after the check marks have taken the new mode.
  App.Values->SetBitString(App.Values->GetBitString());
  // Until the settings are loaded, the output and range text are left alone.
  if (!form.SettingsLoaded) return;
  RefreshOutput();
  ShowRangeText();
}

void TBitsMenu::SelectSigned(TComponent&) { SelectSignMode(true); }

void TBitsMenu::SelectUnsigned(TComponent&) { SelectSignMode(false); }

void TBitsMenu::SignPaneClick(TPane& sender) {
  // Any pane other than BtnSigned selects unsigned.
  SelectSignMode(&sender == &App.FormMain->BtnSigned);
}

// The sender may be an item or a pane, as just its Tag counts: it picks the pair to mark, by the
// item's Tag, and is also the width given to the digits.
void TBitsMenu::SelectBitWidth(TComponent& sender) {
  TFormMain& form = *App.FormMain;
  const auto widths = WidthControlsOf(form);
  for (const TWidthControls& width : widths) width.Pane.SetFillColor(clBtnFace);
  for (const TWidthControls& width : widths) width.Item.SetChecked(false);
  for (const TWidthControls& width : widths) {
    if (width.Item.Tag != sender.Tag) continue;
    width.Item.SetChecked(true);
    width.Pane.SetFillColor(clInfoBk);
  }
  App.BitDigits->SetWidth(sender.Tag);
  if (form.SettingsLoaded) App.MemoOutput->Rebuild();
  ShowRangeText();
}

void TBitsMenu::BitWidthPaneClick(TComponent& sender) { SelectBitWidth(sender); }
