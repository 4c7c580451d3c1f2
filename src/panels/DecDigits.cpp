#include "panels/DecDigits.h"

#include "number/UnitUtils.h"
#include "panels/UnitDigits.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {
constexpr int FlashMilliseconds = 1000;

// Paints red the cells from the most significant one that is enabled and not "0" down to the
// last cell, and returns their captions; the last cell alone when every digit is "0".
template <typename TDigitPanel>
std::string MarkSignificantDigits(const TDigitPanel& panel, int count) {
  int first = count;
  for (int index = 1; index <= count; ++index) {
    const TMaStaticText& cell = *panel.CellAt(index);
    if (cell.Enabled() && cell.Caption() != "0") {
      first = index;
      break;
    }
  }
  std::string digits;
  for (int index = first; index <= count; ++index) {
    TMaStaticText& cell = *panel.CellAt(index);
    cell.SetFontColor(clRed);
    digits += cell.Caption();
  }
  return digits;
}
}  // namespace

void TDecDigits::DecKeyPress(TEditBox&, char& key) {
  LastText = App.FormMain->EditDec.Text();
  if (key == '-') {
    if (!App.FormMain->mmSignedNumber.Checked()) key = 0;
    return;
  }
  const bool digit = key >= '0' && key <= '9';
  if (key != Backspace && !digit) key = 0;
}

void TDecDigits::DecChange(TEditBox&) {
  if (IgnoreNextChange) {
    IgnoreNextChange = false;
    return;
  }
  TEditBox& edit = App.FormMain->EditDec;
  // A copy: putting LastText back runs this handler again, inside this call.
  const std::string text = edit.Text();
  const bool takenAsZero = text.empty() || text == "-";
  if (!takenAsZero) {
    if (!TUtils::IsIntegerText(text)) {
      edit.SetText(LastText);
      return;
    }
    if (!InRange(text)) {
      FlashOutOfRange();
      edit.SetText(LastText);
      App.Platform.RepaintNow(edit);
      return;
    }
  }
  App.Values->SetFromDecimal(takenAsZero ? "0" : text);
  // Remembered only once the value took it: bad input that arrives without a typed key (a
  // paste) must go back to the value the box shows, not to the text before the last key.
  LastText = text;
  App.Actions->RefreshOutput();
}

bool TDecDigits::InRange(const std::string& text) const {
  const bool negative = text[0] == '-';
  if (!negative && TConversion::CompareDecimal(text, App.Values->GetMaxText()) ==
                       TConversion::CompareFirstGreater)
    return false;
  const std::string minimum = App.Values->GetMinText();
  if (minimum == "0") return !negative;
  return !negative ||
         TConversion::CompareNegDecimal(text, minimum) != TConversion::CompareFirstGreater;
}

// The pane is painted red at once because the wait blocks the event loop; the keys typed
// while it is red are dropped, not applied to the restored text.
void TDecDigits::FlashOutOfRange() {
  TPane& pane = App.FormMain->StatusPaneMain;
  pane.SetFillColor(clRed);
  App.Platform.RepaintNow(pane);
  App.Platform.Sleep(FlashMilliseconds);
  App.Platform.FlushKeyMessages();
  pane.SetFillColor(clBtnFace);
}

void TDecDigits::DecKeyUp(TEditBox& sender, int, bool) {
  if (!MouseOver) return;
  DecMouseLeave(sender);
  DecMouseEnter(sender);
}

void TDecDigits::DecMouseEnter(TEditBox&) {
  TFormMain& form = *App.FormMain;
  MouseOver = true;
  form.EditDec.SetFontColor(clRed);
  const std::string decimal = TUtils::DefaultIfBlank(form.EditDec.Text(), "0");

  int firstSetBit = TFormMain::BitCount;
  int highBit = 0;
  for (int index = 1; index <= TFormMain::BitCount; ++index) {
    const TMaStaticText& cell = *App.BitDigits->CellAt(index);
    if (cell.Enabled() && cell.Caption() == "1") {
      firstSetBit = index;
      highBit = cell.Tag;
      break;
    }
  }
  for (int index = firstSetBit; index <= TFormMain::BitCount; ++index)
    App.BitDigits->CellAt(index)->SetFontColor(clRed);
  form.PanelBitValue.SetCaption(
      highBit != 0 ? "Bits " + std::to_string(highBit) + "..0 = " + decimal : "Bit 0 = " + decimal);

  form.PanelHexValue.SetCaption(MarkSignificantDigits(*App.HexDigits, TFormMain::HexCount) + " = " +
                                decimal);
  form.PanelOctValue.SetCaption(MarkSignificantDigits(*App.OctDigits, TFormMain::OctCount) + " = " +
                                decimal);
}

void TDecDigits::DecMouseLeave(TEditBox&) {
  TFormMain& form = *App.FormMain;
  MouseOver = false;
  form.EditDec.SetFontColor(clBlack);
  for (int n = 0; n < TFormMain::BitCount; ++n) form.Bit(n).SetFontColor(clBlack);
  for (int d = 0; d < TFormMain::HexCount; ++d) form.Hex(d).SetFontColor(clBlack);
  for (int d = 0; d < TFormMain::OctCount; ++d) form.Oct(d).SetFontColor(clBlack);
  form.PanelBitValue.SetCaption("");
  form.PanelHexValue.SetCaption("");
  form.PanelOctValue.SetCaption("");
}
