#include "panels/BitDigits.h"

#include <string>

#include "panels/HexDigits.h"
#include "panels/LogMark.h"
#include "panels/OctDigits.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

TMaStaticText* TBitDigits::CellAt(int index) const {
  if (index < 1 || index > TFormMain::BitCount) return nullptr;
  return &App.FormMain->Bit(TFormMain::BitCount - index);
}

namespace {
// The lowest width at which each octal cell is enabled; Oct11 and above only at 64.
bool OctalCellEnabled(int digit, int width) {
  if (digit <= 1) return width > 3;
  if (digit == 2) return width > 7;
  if (digit <= 5) return width > 15;
  if (digit <= 10) return width > 31;
  return width == 64;
}
}  // namespace

void TBitDigits::SetWidth(int width) {
  Width = width;
  switch (width) {
    case 4:
      SignBitIndex = 61;
      break;
    case 8:
      SignBitIndex = 57;
      break;
    case 16:
      SignBitIndex = 49;
      break;
    case 32:
      SignBitIndex = 33;
      break;
    case 64:
      SignBitIndex = 1;
      break;
    default:
      break;
  }

  // Bit cells first: enabling a digit cell reads the enabled state of its bits.
  std::string bits;
  for (int index = TFormMain::BitCount; index >= 1; --index) {
    TMaStaticText& cell = *CellAt(index);
    cell.SetEnabled(cell.Tag < width);
    if (cell.Enabled()) bits.insert(0, cell.Caption());
  }
  for (int index = TFormMain::HexCount; index >= 1; --index) {
    TMaStaticText& cell = *App.HexDigits->CellAt(index);
    cell.SetEnabled(cell.Tag2 < width);
  }
  for (int digit = 0; digit < TFormMain::OctCount; ++digit)
    App.FormMain->Oct(digit).SetEnabled(OctalCellEnabled(digit, width));

  App.Values->SetBitString(bits);
}

std::string TBitDigits::ReadOut(const TMaStaticText& cell) const {
  const TFormMain& form = *App.FormMain;
  const int n = cell.Tag;
  const bool set = cell.Caption() == "1";
  const std::string label = "Bit " + std::to_string(n) + " = ";
  const std::string unsignedText =
      set ? std::string(label).append(TConversion::PowerOfTwo(n)) : label + "0";
  // Signed exactly when the signed item is checked, as the value store and the log read it;
  // with neither sign item checked the value shown is unsigned, and so are its terms.
  if (!form.mmSignedNumber.Checked()) return unsignedText;

  if (cell.Tag2 == SignBitIndex) return set ? "- Sign bit = -1" : "+ Sign bit = 0";
  // Below the sign bit of a negative value each 0 bit counts minus its weight and each 1 bit
  // nothing, so that the read-outs are the terms of the two's complement sum.
  const TMaStaticText* signCell = CellAt(SignBitIndex);
  if (signCell == nullptr || signCell->Caption() == "0") return unsignedText;
  return cell.Caption() == "0" ? std::string(label).append(TConversion::NegPowerOfTwo(n))
                               : label + "0";
}

void TBitDigits::BitMouseEnter(TMaStaticText& cell) {
  TFormMain& form = *App.FormMain;
  cell.SetFontColor(clRed);
  form.PanelBitValue.SetCaption(ReadOut(cell));
  ToggleBitMark(cell.Tag);
  if (form.mmAutoScroll.Checked()) form.MemoOut.ScrollCaretIntoView();
}

void TBitDigits::BitMouseLeave(TMaStaticText& cell) {
  TFormMain& form = *App.FormMain;
  cell.SetFontColor(clBlack);
  form.PanelBitValue.SetCaption("");
  ToggleBitMark(cell.Tag);
}

void TBitDigits::BitDragOver(TMaStaticText&, TControl&, bool&) {}

void TBitDigits::BitDragDrop(TMaStaticText& sender, TControl&) {
  sender.SetDigitCaption(sender.Caption() == "1" ? '0' : '1');
  App.Values->SetBitString(App.Values->GetBitString());
  // Entering again takes the mark off the old log; after the rewrite it goes back on.
  BitMouseEnter(sender);
  App.Actions->RefreshOutput();
  ToggleBitMark(sender.Tag);
}

void TBitDigits::ToggleBitMark(int n) {
  TFormMain& form = *App.FormMain;
  if (form.mmOutputDec.Checked())
    TLogMark::Toggle(form.MemoOut, {n + 1}, TLogMark::DecimalLabelWidth(Width));
  else if (form.mmOutputHex.Checked())
    TLogMark::Toggle(form.MemoOut, {n / 4 + 1}, TLogMark::HexadecimalLabelWidth);
  else if (form.mmOutputOct.Checked())
    TLogMark::Toggle(form.MemoOut, {n / 3 + 1}, TLogMark::OctalLabelWidth);
}
