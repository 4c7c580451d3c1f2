/*
 * Keeps a digit cell's look and limits, and turns pointer actions into calls of the handlers set
 * on it. Raising an event checks Enabled first, then whether a handler is set. The limits come
 * from the linked bit cells, so those must be enabled or disabled before the cell itself.
 */
#include "panels/MaStaticText.h"

#include <utility>

void TMaStaticText::SetCaption(std::string caption) { Assign(Caption_, std::move(caption)); }

void TMaStaticText::SetDigitCaption(char digit) {
  if (Caption_.size() != 1)
    Caption_.assign(1, digit);
  else if (Caption_[0] != digit)
    Caption_[0] = digit;
  else
    return;
  Changed();
}

void TMaStaticText::SetFontColor(TColor color) { Assign(FontColor_, color); }

void TMaStaticText::SetEnabled(bool value) {
  TControl::SetEnabled(value);
  if (HexBit[0] == nullptr && OctBit[0] == nullptr) return;
  if (!value) return;

  int count = 0;
  int low = 0;
  int high = -1;
  // The first enabled bit sets low and each later one overwrites high, which relies on the links
  // running from the least significant up. With bits 4 and 5 enabled, count is 2, MaxVal 3 and the
  // hint "Bits 5..4".
  auto visit = [&](const TMaStaticText* bit) {
    if (bit == nullptr || !bit->Enabled()) return;
    if (count == 0)
      low = bit->Tag;
    else
      high = bit->Tag;
    ++count;
  };
  if (HexBit[0] != nullptr)
    for (const TMaStaticText* bit : HexBit) visit(bit);
  else
    for (const TMaStaticText* bit : OctBit) visit(bit);

  // With no enabled bit, MaxVal and the hint keep their former values.
  if (count == 0) return;
  MaxVal = (1 << count) - 1;
  SetHint(high < 0 ? "Bit " + std::to_string(low)
                   : "Bits " + std::to_string(high) + ".." + std::to_string(low));
}

void TMaStaticText::ClearEvents() {
  OnMouseEnter = OnMouseLeave = nullptr;
  OnDragOver = nullptr;
  OnDragDrop = nullptr;
  OnContextPopup = nullptr;
}

void TMaStaticText::MouseEnter() {
  if (Enabled() && OnMouseEnter) OnMouseEnter(*this);
}

void TMaStaticText::MouseLeave() {
  if (Enabled() && OnMouseLeave) OnMouseLeave(*this);
}

bool TMaStaticText::DropFrom(TControl& source) {
  if (!Enabled() || !OnDragOver) return false;
  bool accept = true;
  OnDragOver(*this, source, accept);
  if (!accept) return false;
  if (OnDragDrop) OnDragDrop(*this, source);
  return true;
}

TPopupMenu* TMaStaticText::ContextPopup() {
  if (!Enabled()) return nullptr;
  bool handled = false;
  if (OnContextPopup) OnContextPopup(*this, handled);
  return handled ? nullptr : PopupMenu;
}
