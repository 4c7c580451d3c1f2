#include "shell/EditMenu.h"

#include "panels/UnitDigits.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {
// The captions of a panel's enabled cells, most significant first.
template <typename Panel>
std::string EnabledCaptions(const Panel& panel, int count) {
  std::string text;
  for (int index = 1; index <= count; ++index) {
    const TMaStaticText& cell = *panel.CellAt(index);
    if (cell.Enabled()) text += cell.Caption();
  }
  return text;
}
}  // namespace

void TEditMenu::FillAllBits(char bit) {
  App.Values->SetBitString(std::string(static_cast<size_t>(App.Values->WidthFromItems()), bit));
  RefreshOutput();
}

void TEditMenu::ClearAllBits(TComponent&) { FillAllBits('0'); }

void TEditMenu::SetAllBits(TComponent&) { FillAllBits('1'); }

void TEditMenu::InvertAllBits(TComponent&) {
  std::string bits = App.Values->GetBitString();
  for (char& bit : bits) bit = bit == '0' ? '1' : '0';
  App.Values->SetBitString(bits);
  RefreshOutput();
}

void TEditMenu::CopyBinary(TComponent&) {
  App.Platform.SetClipboardText(EnabledCaptions(*App.BitDigits, TFormMain::BitCount));
}

void TEditMenu::CopyHexadecimal(TComponent&) {
  App.Platform.SetClipboardText(EnabledCaptions(*App.HexDigits, TFormMain::HexCount));
}

void TEditMenu::CopyOctal(TComponent&) {
  App.Platform.SetClipboardText(EnabledCaptions(*App.OctDigits, TFormMain::OctCount));
}

void TEditMenu::CopyDecimal(TComponent&) {
  TEditBox& edit = App.FormMain->EditDec;
  edit.SelectAll();
  App.Platform.SetClipboardText(edit.Text().substr(static_cast<size_t>(edit.SelStart()),
                                                   static_cast<size_t>(edit.SelLength())));
}
