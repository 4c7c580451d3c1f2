#pragma once

class TMaStaticText;

// Which digit cell is in the hover state (red cell and bits, read-outs, log mark). The pointer
// and the keyboard focus both hover a cell, and one cell shows it at a time: the cell under
// the pointer, else the cell that holds the keyboard focus. Two cells in the hover state at
// once would each carry a log mark, and a click on one rewrites the log under the other's.
class TCellHover {
 public:
  void PointerEntered(TMaStaticText& cell);
  void PointerLeft(TMaStaticText& cell);
  // A cell focused by a click stays quiet, as the pointer leaves it, until a key acts on it:
  // a user of the pointer alone sees no hover left behind.
  void FocusEntered(TMaStaticText& cell, bool byPointer = false);
  void FocusLeft(TMaStaticText& cell);
  // A key acts on the focused cell: the hover goes to it, as though the pointer had left.
  void TakeForKeyboard();
  // The menu-closed notice ended the cell's hover in the panel itself.
  void MenuClosed(TMaStaticText& cell);
  // A choice from the cell's menu marked its log lines again, as while hovering.
  void DigitChosen(TMaStaticText& cell);
  // Leaves the cell and enters it again, so that its read-outs show what it holds now.
  void Renew(TMaStaticText& cell);

  // The cell in the hover state, or null.
  TMaStaticText* Shown() const { return Shown_; }
  TMaStaticText* Focused() const { return Focused_; }

 private:
  // Leaves the shown cell and enters the one that should show, when they differ.
  void Settle();

  TMaStaticText* Pointer_ = nullptr;
  TMaStaticText* Focused_ = nullptr;
  bool FocusShows_ = true;
  TMaStaticText* Shown_ = nullptr;
};
