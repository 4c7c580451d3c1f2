#pragma once

#include <gtest/gtest.h>

#include <bitset>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Harness.h"

// The started window model at a chosen width, sign mode and output base, holding 0, with
// helpers to set the value as a number and to read the marks in the output log.
class DigitPanelFixture : public ::testing::Test {
 protected:
  void Use(int width, bool isSigned = false, char outputBase = 'D') {
    h.ZeroAllBitCells();
    h.SelectWidth(width);
    h.SelectSigned(isSigned);
    h.SelectOutput(outputBase);
  }

  // The low bits of value at the current width.
  void SetValue(std::uint64_t value) {
    const int width = h.App.BitDigits->Width;
    h.SetValue(std::bitset<64>(value).to_string().substr(static_cast<size_t>(64 - width)));
    h.App.Actions->RefreshOutput();
  }

  // The hexadecimal ('H') or octal ('O') cell of digit d.
  TMaStaticText& DigitCell(char panel, int digit) {
    return panel == 'H' ? h.Form.Hex(digit) : h.Form.Oct(digit);
  }

  // All 64 bit captions, Bit63 first, hidden ones included.
  std::string AllBits() {
    std::string bits;
    for (int n = 63; n >= 0; --n) bits += h.Form.Bit(n).Caption();
    return bits;
  }

  // The marked lines of the output log and how many characters each has marked; -1 for a line
  // whose marked characters are not one run from the line's start.
  std::map<int, int> Marks() const {
    std::map<int, int> marks;
    const TMemo& memo = h.Form.MemoOut;
    for (int line = 0; line < memo.LineCount(); ++line) {
      const std::vector<bool>& highlight = memo.LineHighlight(line);
      size_t leading = 0;
      while (leading < highlight.size() && highlight[leading]) ++leading;
      size_t total = 0;
      for (bool on : highlight) total += on ? 1 : 0;
      if (total > 0) marks[line] = total == leading ? static_cast<int>(leading) : -1;
    }
    return marks;
  }

  THarness h;
};
