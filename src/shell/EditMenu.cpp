/*
 * Carries out the edit commands in two directions. The bit commands build a whole bit string, give
 * it to App.Values and then call RefreshOutput so that the views follow. The copy commands collect
 * text from the digit panels, the decimal box or the notes and put it on the clipboard, numbers
 * together with a notation made from their base and digits.
 */
#include "shell/EditMenu.h"

#include "number/Conversion.h"
#include "number/PastedValue.h"
#include "panels/UnitDigits.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {
// The captions of a panel's enabled cells, most significant first.
template <typename Panel>
std::string EnabledCaptions(const Panel& panel, int count) {
  std::string text;
  // Cells are numbered from 1, and disabled ones add nothing: captions 0, F, A with the first cell
  // disabled give "FA".
  for (int index = 1; index <= count; ++index) {
    const TMaStaticText& cell = *panel.CellAt(index);
    if (cell.Enabled()) text += cell.Caption();
  }
  return text;
}
}  // namespace

void TEditMenu::FillAllBits(char bit) {
  // The string is as long as the selected width: width 8 and '1' give "11111111".
  App.Values->SetBitString(std::string(static_cast<size_t>(App.Values->WidthFromItems()), bit));
  RefreshOutput();
}

void TEditMenu::ClearAllBits(TComponent&) { FillAllBits('0'); }

void TEditMenu::SetAllBits(TComponent&) { FillAllBits('1'); }

void TEditMenu::InvertAllBits(TComponent&) {
  std::string bits = App.Values->GetBitString();
  // Each character is swapped in place, so the length stays the same: "1010" becomes "0101".
  for (char& bit : bits) bit = bit == '0' ? '1' : '0';
  App.Values->SetBitString(bits);
  RefreshOutput();
}

// The plain text of a copy goes with its notation, so that a paste reads it in its own base.
void TEditMenu::CopyNumber(const std::string& text, int base, const std::string& digits) {
  App.Platform.SetClipboardNumber(text, TPastedValueReader::NotationOf(base, digits));
}

void TEditMenu::CopyDigits(const std::string& digits, int base) {
  CopyNumber(digits, base, digits);
}

void TEditMenu::CopyBinary(TComponent&) {
  CopyDigits(EnabledCaptions(*App.BitDigits, TFormMain::BitCount), 2);
}

void TEditMenu::CopyHexadecimal(TComponent&) {
  CopyDigits(EnabledCaptions(*App.HexDigits, TFormMain::HexCount), 16);
}

void TEditMenu::CopyOctal(TComponent&) {
  CopyDigits(EnabledCaptions(*App.OctDigits, TFormMain::OctCount), 8);
}

void TEditMenu::CopyNotes(TComponent&) {
  // Notes are free text, so no base or digits go with them.
  App.Platform.SetClipboardText(App.FormMain->MemoNotes.Text().toStdString());
}

void TEditMenu::CopyCLiteral(TComponent&) {
  const std::string digits = EnabledCaptions(*App.HexDigits, TFormMain::HexCount);
  // The prefix belongs to the plain text only; the notation is made from the bare digits.
  CopyNumber("0x" + digits, 16, digits);
}

void TEditMenu::CopyDecimal(TComponent&) {
  TEditBox& edit = App.FormMain->EditDec;
  // Selecting everything sets SelStart to 0 and SelLength to the text's length, so the substring
  // taken below is the whole text.
  edit.SelectAll();
  // The box may hold "" or "-", which stand for 0; the notation carries the value itself.
  const std::string bits = App.Values->GetBitString();
  // The sign item decides how the same bits are read, so the copied value follows the mode in use.
  const std::string value = App.FormMain->mmSignedNumber.Checked()
                                ? TConversion::BinToSignedDec(bits)
                                : TConversion::BinToUnsignedDec(bits);
  CopyNumber(edit.Text().substr(static_cast<size_t>(edit.SelStart()),
                                static_cast<size_t>(edit.SelLength())),
             10, value);
}
