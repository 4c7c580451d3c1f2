/*
 * Turns pointer and focus notices into leave and enter calls on the digit cells. The pointer and
 * focus notices record what changed, and Settle then compares the cell that should be hovered with
 * Shown_.
 */
#include "panels/CellHover.h"

#include "panels/MaStaticText.h"

void TCellHover::PointerEntered(TMaStaticText& cell) {
  Pointer_ = &cell;
  Settle();
}

void TCellHover::PointerLeft(TMaStaticText& cell) {
  // A leave that arrives after another cell was entered must not clear the newer one.
  if (Pointer_ == &cell) Pointer_ = nullptr;
  Settle();
}

void TCellHover::FocusEntered(TMaStaticText& cell, bool byPointer) {
  Focused_ = &cell;
  FocusShows_ = !byPointer;
  cell.KeyboardFocus = true;
  Settle();
}

void TCellHover::FocusLeft(TMaStaticText& cell) {
  cell.KeyboardFocus = false;
  if (Focused_ == &cell) Focused_ = nullptr;
  Settle();
}

void TCellHover::TakeForKeyboard() {
  Pointer_ = nullptr;
  FocusShows_ = true;
  Settle();
}

// Settle is not run here, so a cell still under the pointer is entered again only at the next
// notice that settles.
void TCellHover::MenuClosed(TMaStaticText& cell) {
  if (Shown_ == &cell) Shown_ = nullptr;
}

void TCellHover::DigitChosen(TMaStaticText& cell) { Shown_ = &cell; }

void TCellHover::Renew(TMaStaticText& cell) {
  if (Shown_ != &cell) return;
  cell.MouseLeave();
  cell.MouseEnter();
}

void TCellHover::Settle() {
  TMaStaticText* wanted = Pointer_ != nullptr ? Pointer_ : FocusShows_ ? Focused_ : nullptr;
  if (wanted == Shown_) return;
  // Shown_ is updated before each handler runs: a handler that moves the focus calls back in.
  if (TMaStaticText* old = Shown_) {
    Shown_ = nullptr;
    old->MouseLeave();
  }
  Shown_ = wanted;
  if (wanted != nullptr) wanted->MouseEnter();
}
