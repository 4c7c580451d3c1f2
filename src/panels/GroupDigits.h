#pragma once

#include <string>

#include "panels/Common.h"

class TFormMain;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TValues;

// What tells the hexadecimal panel and the octal panel apart.
struct TGroupDigitsKind {
  int CellCount;
  // The cell of digit d, 0 being the least significant.
  TMaStaticText& (TFormMain::*Cell)(int digit);
  // Writes the value from the panel's digits, most significant first.
  void (TValues::*SetFromDigits)(const std::string& digits);
  TPanel& ReadOutPanel;
  TPopupMenu& Menu;
  // The output base in which each digit has a log line of its own.
  TMenuItem& OwnOutputItem;
  int BitsPerDigit;
  int OwnOutputLabelWidth;
  // The octal panel also scrolls the log when the pointer leaves a cell.
  bool ScrollOnLeave;
};

// The common ground of the hexadecimal and octal panels, whose cells each stand for a group of
// bit cells: stepping a digit by a click, picking it from the pop-up menu, and the hover state
// of a cell (red cell and bits, read-outs, log mark). The panels give these steps their own
// handler names.
class TGroupDigits : public TCommon {
 public:
  TGroupDigits(TObjectGraph& app, const TGroupDigitsKind& kind) : TCommon(app), Kind(kind) {}

  // The cell at a 1-based index, most significant first; null for any other index.
  TMaStaticText* CellAt(int index) const;
  // The number of enabled cells.
  int EnabledCount() const;
  // Steps the digit up, or down when asked, wrapping within 0 to MaxVal; the value is written
  // from the enabled cells only, so the bits above the width stay as they are. The cell is
  // taken to be in the hover state, which the step renews.
  void StepDigit(TMaStaticText& cell, bool down);

 protected:
  void Enter(TMaStaticText& cell);
  void Leave(TMaStaticText& cell);
  // A click steps the digit down while Shift is held at that moment, else up.
  void Step(TMaStaticText& cell);
  // Remembers the cell, makes the other panel forget its own, and enables the digits up to the
  // cell's MaxVal; the menu then opens at the pointer.
  void OpenMenu(TMaStaticText& cell, TCommon& otherPanel);
  // Sets the remembered cell to the item's digit and writes the value from every cell, the
  // disabled ones included, so the bits above the width take what the hidden digits show.
  void ChooseDigit(const TMenuItem& item);
  void ToggleMark(const TMaStaticText& cell);

 private:
  // The captions of the cells, most significant first, of the enabled cells or of all.
  std::string Digits(bool enabledOnly) const;

  const TGroupDigitsKind Kind;
};
