#pragma once

#include <string>

#include "panels/Common.h"

class TControl;

// The binary panel: the bit width and the 64 bit cells that hold the value.
class TBitDigits : public TCommon {
 public:
  using TCommon::TCommon;

  // The bit cell at a 1-based index, most significant first (1 is Bit63, 64 is Bit0);
  // null for any other index.
  TMaStaticText* CellAt(int index) const;

  // Enables the cells the width covers, disables the rest, lets the hexadecimal and octal
  // cells follow, and writes the value again from the bits that remain visible.
  void SetWidth(int width);

  // The pointer came over a bit cell, leaving the keyboard focus where it is: paints the cell
  // red, shows what the bit contributes in the sign mode and marks the bit's log line.
  void BitMouseEnter(TMaStaticText& cell);
  // Undoes what entering did, without scrolling the log.
  void BitMouseLeave(TMaStaticText& cell);
  // Accepts a drop from any source.
  void BitDragOver(TMaStaticText& sender, TControl& source, bool& accept);
  // A click, or a press elsewhere released over sender: flips sender's bit and leaves the new
  // value shown with sender's line marked, as while hovering.
  void BitDragDrop(TMaStaticText& sender, TControl& source);
  // Toggles the log mark of bit n (0 to 63) in the current output base.
  void ToggleBitMark(int n);

  // The width given to the last SetWidth; 0 before the first.
  int Width = 0;
  // The bit-array index of the sign bit's cell at the current width; 0 before the first.
  int SignBitIndex = 0;

 private:
  std::string ReadOut(const TMaStaticText& cell) const;
};
