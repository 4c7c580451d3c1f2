#include "shell/EventBinding.h"

#include <string>
#include <utility>

#include "number/UnitValues.h"
#include "output/UnitMemo.h"
#include "panels/UnitDigits.h"
#include "shell/UnitMain.h"

namespace {
// A handler bound together with the object that receives it.
template <typename Receiver, typename... Args>
auto Bound(Receiver& receiver, void (Receiver::*handler)(Args...)) {
  return [&receiver, handler](Args... args) { (receiver.*handler)(std::forward<Args>(args)...); };
}

void BindMenuItem(TFormMain& form, const std::string& name, TMenuItem::TEvent handler) {
  if (auto* item = dynamic_cast<TMenuItem*>(form.FindComponent(name)))
    item->OnClick = std::move(handler);
}

// The events of a digit panel's cells and their handlers; the bit cells open no menu.
template <typename Panel>
struct TCellHandlers {
  void (Panel::*MouseEnter)(TMaStaticText& cell);
  void (Panel::*MouseLeave)(TMaStaticText& cell);
  void (Panel::*DragOver)(TMaStaticText& sender, TControl& source, bool& accept);
  void (Panel::*DragDrop)(TMaStaticText& sender, TControl& source);
  void (Panel::*ContextPopup)(TMaStaticText& sender, bool& handled);
};

template <typename Panel>
void BindCells(Panel& panel, int count, const TCellHandlers<Panel>& handlers) {
  for (int index = 1; index <= count; ++index) {
    TMaStaticText& cell = *panel.CellAt(index);
    cell.OnMouseEnter = Bound(panel, handlers.MouseEnter);
    cell.OnMouseLeave = Bound(panel, handlers.MouseLeave);
    cell.OnDragOver = Bound(panel, handlers.DragOver);
    cell.OnDragDrop = Bound(panel, handlers.DragDrop);
    if (handlers.ContextPopup != nullptr) cell.OnContextPopup = Bound(panel, handlers.ContextPopup);
  }
}

void BindDigitPanels(TFormMain& form, TBitDigits& bits, THexDigits& hex, TOctDigits& oct) {
  BindCells(bits, TFormMain::BitCount,
            {&TBitDigits::BitMouseEnter, &TBitDigits::BitMouseLeave, &TBitDigits::BitDragOver,
             &TBitDigits::BitDragDrop, nullptr});
  BindCells(hex, TFormMain::HexCount,
            {&THexDigits::HexMouseEnter, &THexDigits::HexMouseLeave, &THexDigits::HexDragOver,
             &THexDigits::HexDragDrop, &THexDigits::HexContextPopup});
  for (int index = 1; index <= TFormMain::HexCount; ++index)
    BindMenuItem(form, "popHex" + std::to_string(index - 1),
                 Bound(hex, &THexDigits::HexDigitChosen));
  BindCells(oct, TFormMain::OctCount,
            {&TOctDigits::OctMouseEnter, &TOctDigits::OctMouseLeave, &TOctDigits::OctDragOver,
             &TOctDigits::OctDragDrop, &TOctDigits::OctContextPopup});
  for (int digit = 7; digit >= 0; --digit)
    BindMenuItem(form, "popOct" + std::to_string(digit), Bound(oct, &TOctDigits::OctDigitChosen));
}

void BindDecimalEntry(TEditBox& edit, TDecDigits& entry) {
  edit.OnMouseEnter = Bound(entry, &TDecDigits::DecMouseEnter);
  edit.OnMouseLeave = Bound(entry, &TDecDigits::DecMouseLeave);
  edit.OnKeyPress = Bound(entry, &TDecDigits::DecKeyPress);
  edit.OnChange = Bound(entry, &TDecDigits::DecChange);
  edit.OnKeyUp = Bound(entry, &TDecDigits::DecKeyUp);
}
}  // namespace

void BindEvents(TObjectGraph& app) {
  BindDigitPanels(*app.FormMain, *app.BitDigits, *app.HexDigits, *app.OctDigits);
  BindDecimalEntry(app.FormMain->EditDec, *app.DecDigits);
}
