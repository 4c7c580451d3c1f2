#pragma once

#include "panels/Common.h"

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

  // The width given to the last SetWidth; 0 before the first.
  int Width = 0;
  // The bit-array index of the sign bit's cell at the current width; 0 before the first.
  int SignBitIndex = 0;
};
