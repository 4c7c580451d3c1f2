/*
 * Maps keys on a digit cell to focus moves, digit changes and copying. PanelOf tells which panel a
 * cell belongs to, and that panel's cell list, ordered from the most significant cell down,
 * answers which cell comes next. Changes run through the cell's own drop, its pop-up menu or the
 * panel's step method, after Hover has been handed to the keyboard. LastFocused_ carries each
 * panel's tab stop from one visit to the next.
 */
#include "panels/CellKeyboard.h"

#include <algorithm>

#include "number/HexDigits.h"
#include "panels/UnitDigits.h"
#include "shell/UnitMain.h"

namespace {
constexpr int BitsPerRow = 32;

TMaStaticText* FirstEnabled(const std::vector<TMaStaticText*>& cells) {
  const auto found =
      std::find_if(cells.begin(), cells.end(), [](TMaStaticText* c) { return c->Enabled(); });
  return found == cells.end() ? nullptr : *found;
}
}  // namespace

TCellKeyboard::TCellKeyboard(TFormMain& form) : Form_(form) {
  // The order of the three lists has to match TPanelKind, whose values index both Cells_ and
  // LastFocused_.
  auto& [bits, hexadecimal, octal] = Cells_;
  for (int n = TFormMain::BitCount - 1; n >= 0; --n) bits.push_back(&Form_.Bit(n));
  for (int d = TFormMain::HexCount - 1; d >= 0; --d) hexadecimal.push_back(&Form_.Hex(d));
  for (int d = TFormMain::OctCount - 1; d >= 0; --d) octal.push_back(&Form_.Oct(d));
}

// Hexadecimal and octal cells are told by their pop-up menu, a bit cell by being the very cell the
// form holds under its Tag. The range check keeps a foreign Tag from being used as a bit number.
TCellKeyboard::TPanelKind TCellKeyboard::PanelOf(const TMaStaticText& cell) const {
  if (cell.PopupMenu == &Form_.PopupMenuHex) return TPanelKind::Hexadecimal;
  if (cell.PopupMenu == &Form_.PopupMenuOct) return TPanelKind::Octal;
  if (cell.Tag >= 0 && cell.Tag < TFormMain::BitCount && &Form_.Bit(cell.Tag) == &cell)
    return TPanelKind::Bits;
  return TPanelKind::None;
}

const std::vector<TMaStaticText*>& TCellKeyboard::PanelCells(TPanelKind panel) const {
  static const std::vector<TMaStaticText*> none;
  // None has the value 3, one past the last list, so it gets an empty list instead of an index
  // that at() would reject.
  return panel == TPanelKind::None ? none : Cells_.at(static_cast<size_t>(panel));
}

std::vector<TMaStaticText*> TCellKeyboard::RowOf(const TMaStaticText& cell) const {
  std::vector<TMaStaticText*> cells = PanelCells(PanelOf(cell));
  if (PanelOf(cell) != TPanelKind::Bits) return cells;
  // The high row holds Bit63 to Bit32, the low row Bit31 to Bit0.
  const auto half = cells.begin() + BitsPerRow;
  if (cell.Tag >= BitsPerRow) return {cells.begin(), half};
  return {half, cells.end()};
}

TMaStaticText* TCellKeyboard::Neighbour(const TMaStaticText& cell, TMove move) const {
  std::vector<TMaStaticText*> row = RowOf(cell);
  const auto at = std::find(row.begin(), row.end(), &cell);
  // The row of a cell outside the three panels is empty, so such a cell ends here.
  if (at == row.end()) return nullptr;
  auto enabled = [](TMaStaticText* c) { return c->Enabled(); };
  switch (move) {
    case TMove::Left: {
      // A reverse iterator made from at points to the element before it, so the search starts with
      // the left neighbour and never finds cell itself.
      const auto found = std::find_if(std::make_reverse_iterator(at), row.rend(), enabled);
      return found == row.rend() ? nullptr : *found;
    }
    case TMove::Right: {
      const auto found = std::find_if(at + 1, row.end(), enabled);
      return found == row.end() ? nullptr : *found;
    }
    case TMove::Home:
      return FirstEnabled(row);
    case TMove::End: {
      const auto found = std::find_if(row.rbegin(), row.rend(), enabled);
      return found == row.rend() ? nullptr : *found;
    }
    case TMove::Up:
    case TMove::Down: {
      if (PanelOf(cell) != TPanelKind::Bits) return nullptr;
      const bool up = move == TMove::Up;
      // Up leads nowhere from the high row and Down nowhere from the low one. From Bit40, Up gives
      // null and Down goes on to Bit8.
      if (up == (cell.Tag >= BitsPerRow)) return nullptr;
      TMaStaticText& other = Form_.Bit(up ? cell.Tag + BitsPerRow : cell.Tag - BitsPerRow);
      // At width 32, Up from Bit5 finds Bit37 disabled and gives null, so the focus has nowhere to
      // go.
      return other.Enabled() ? &other : nullptr;
    }
  }
  return nullptr;
}

bool TCellKeyboard::IsTabStop(const TMaStaticText& cell) const {
  const TPanelKind panel = PanelOf(cell);
  if (panel == TPanelKind::None || !cell.Enabled()) return false;
  const TMaStaticText* last = LastFocused_.at(static_cast<size_t>(panel));
  // A remembered cell that has since been disabled is passed over but not forgotten; it is the tab
  // stop again once it is enabled.
  if (last != nullptr && last->Enabled()) return last == &cell;
  return FirstEnabled(PanelCells(panel)) == &cell;
}

void TCellKeyboard::FocusIn(TMaStaticText& cell, bool byPointer) {
  const TPanelKind panel = PanelOf(cell);
  // FocusOut leaves this entry alone, which is how Tab finds its way back to the cell.
  if (panel != TPanelKind::None) LastFocused_.at(static_cast<size_t>(panel)) = &cell;
  Form_.FocusControl(cell);
  Hover.FocusEntered(cell, byPointer);
}

void TCellKeyboard::FocusOut(TMaStaticText& cell) { Hover.FocusLeft(cell); }

void TCellKeyboard::Activate(TMaStaticText& cell, bool down) {
  TObjectGraph& app = Form_.App();
  // A key can still come while the window closes, after the panels are gone.
  if (!cell.Enabled() || !app.Created()) return;
  Hover.TakeForKeyboard();
  switch (PanelOf(cell)) {
    case TPanelKind::Bits:
      // Dropping the cell on itself counts as a click and flips the bit.
      cell.DropFrom(cell);
      break;
    case TPanelKind::Hexadecimal:
      app.HexDigits->StepDigit(cell, down);
      break;
    case TPanelKind::Octal:
      app.OctDigits->StepDigit(cell, down);
      break;
    case TPanelKind::None:
      break;
  }
}

// Unlike Neighbour, this ignores the two bit rows: the next lower cell after Bit32 is Bit31, so
// typing runs on from one row into the other.
TMaStaticText* TCellKeyboard::NextEnabled(const TMaStaticText& cell, bool lower) const {
  // The panel's cells run from the most significant down.
  const std::vector<TMaStaticText*>& cells = PanelCells(PanelOf(cell));
  const auto at = std::find(cells.begin(), cells.end(), &cell);
  if (at == cells.end()) return nullptr;
  auto enabled = [](TMaStaticText* c) { return c->Enabled(); };
  if (lower) {
    const auto found = std::find_if(at + 1, cells.end(), enabled);
    return found == cells.end() ? nullptr : *found;
  }
  const auto found = std::find_if(std::make_reverse_iterator(at), cells.rend(), enabled);
  return found == cells.rend() ? nullptr : *found;
}

TCellKeyboard::TDigitKey TCellKeyboard::TypeDigit(TMaStaticText& cell, char key) {
  const int digit = DigitValue(key);
  const TPanelKind panel = PanelOf(cell);
  const int base = panel == TPanelKind::Hexadecimal ? 16 : panel == TPanelKind::Octal ? 8 : 2;
  // A cell of no panel was given base 2 above, so it has to be turned away here. Past this check
  // digit is valid for the base and can serve as an index.
  if (panel == TPanelKind::None || !cell.Enabled() || !Form_.App().Created() ||
      !IsDigitOf(key, base))
    return TDigitKey::NotADigit;
  // An octal cell whose MaxVal is 3 takes 0 to 3 and refuses 5. A bit cell needs no such test, as
  // base 2 already limits it.
  if (panel != TPanelKind::Bits && digit > cell.MaxVal) return TDigitKey::Refused;

  // Taken over only after the checks, so a key rejected by them leaves the hover where it was.
  Hover.TakeForKeyboard();
  if (panel == TPanelKind::Bits) {
    // A click flips the bit; a bit that already shows the digit stays as it is.
    if (cell.Caption() != std::string(1, key)) cell.DropFrom(cell);
  } else {
    // The cell's menu, opened and chosen from without being shown: the panel remembers the
    // cell and takes the digit as the menu's choice.
    TPopupMenu* menu = cell.ContextPopup();
    if (menu == nullptr) return TDigitKey::Refused;
    // The digit is the index of its menu item, counted from 0, so the items must stay in digit
    // order.
    menu->Items.at(static_cast<size_t>(digit))->Click();
    // The choice marked the cell's lines in the rewritten log; entering again shows the digit.
    Hover.DigitChosen(cell);
    // Renew ignores a cell that is not the shown one, so DigitChosen has to come first.
    Hover.Renew(cell);
  }
  // On the lowest enabled cell there is no next one; the focus stays, and another digit overwrites
  // the same cell.
  if (TMaStaticText* next = NextEnabled(cell, true)) Form_.FocusControl(*next);
  return TDigitKey::Set;
}

void TCellKeyboard::StepBack(TMaStaticText& cell) {
  if (TMaStaticText* previous = NextEnabled(cell, false)) Form_.FocusControl(*previous);
}

// The cell only selects the panel; the copying itself is left to the form's menu commands.
void TCellKeyboard::Copy(const TMaStaticText& cell) {
  switch (PanelOf(cell)) {
    case TPanelKind::Bits:
      Form_.mmCopyBinary.Click();
      break;
    case TPanelKind::Hexadecimal:
      Form_.mmCopyHexadecimal.Click();
      break;
    case TPanelKind::Octal:
      Form_.mmCopyOctal.Click();
      break;
    case TPanelKind::None:
      break;
  }
}
