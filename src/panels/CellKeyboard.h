#pragma once

#include <array>
#include <vector>

#include "panels/CellHover.h"

class TFormMain;
class TMaStaticText;

// The digit cells driven from the keyboard. The focus moves among the enabled cells of one
// panel; Tab enters a panel at one cell. The keys act through the handlers the pointer uses:
// Space or Enter is a click, a typed digit is a choice from the cell's pop-up menu, and the
// focused cell is hovered as the cell under the pointer is. Typing works as a hex editor's
// overwrite mode: each digit sets its cell and moves on to the next lower one, so a number is
// typed as it is written, most significant digit first.
class TCellKeyboard {
 public:
  enum class TMove { Left, Right, Up, Down, Home, End };
  enum class TDigitKey {
    NotADigit,  // not a digit of the cell's base, or the cell (or the closing window) takes none
    Refused,    // a digit above the cell's MaxVal: nothing changes
    Set,
  };

  explicit TCellKeyboard(TFormMain& form);

  // The enabled cell that a move from cell lands on, skipping disabled cells; null when the
  // move leads nowhere. Left and Right go along a row (the bit panel has two), Up and Down
  // between the two bit rows, Home and End to the ends of the row.
  TMaStaticText* Neighbour(const TMaStaticText& cell, TMove move) const;
  // Whether Tab enters cell's panel at cell: the cell that last held the focus while it is
  // enabled, else the panel's first enabled cell.
  bool IsTabStop(const TMaStaticText& cell) const;

  // byPointer: the focus came with a click (see TCellHover::FocusEntered).
  void FocusIn(TMaStaticText& cell, bool byPointer = false);
  void FocusOut(TMaStaticText& cell);
  // Space or Enter: the click on a bit cell; on a hexadecimal or octal cell a step up, or down
  // when asked (Shift held with the key).
  void Activate(TMaStaticText& cell, bool down);
  // A typed character on the focused cell: on a hexadecimal or octal cell a digit up to the
  // cell's MaxVal is chosen as from the pop-up menu, on a bit cell 0 or 1 sets the bit; then
  // the focus moves to the next lower enabled cell of the panel (it stays on the lowest).
  TDigitKey TypeDigit(TMaStaticText& cell, char key);
  // Backspace: the focus moves to the next higher enabled cell of the panel; nothing changes.
  void StepBack(TMaStaticText& cell);
  // Ctrl+C: copies the cell's panel in its base, as the Copy command of that base does.
  void Copy(const TMaStaticText& cell);

  TCellHover Hover;

 private:
  enum class TPanelKind { Bits, Hexadecimal, Octal, None };
  TPanelKind PanelOf(const TMaStaticText& cell) const;
  // The row that holds cell, left to right; empty for a cell of no panel.
  std::vector<TMaStaticText*> RowOf(const TMaStaticText& cell) const;
  // All cells of the panel, in the order Tab looks for the first enabled one.
  const std::vector<TMaStaticText*>& PanelCells(TPanelKind panel) const;
  // The enabled cell next to cell in its panel, the next lower or the next higher one; null
  // when there is none.
  TMaStaticText* NextEnabled(const TMaStaticText& cell, bool lower) const;

  TFormMain& Form_;
  // The cells of each panel, listed once: the tab stops are looked up at every enable change.
  std::array<std::vector<TMaStaticText*>, 3> Cells_;
  // The cell of each panel that last held the focus: bits, hexadecimal, octal.
  std::array<const TMaStaticText*, 3> LastFocused_{};
};
