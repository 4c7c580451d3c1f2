#pragma once

#include <vector>

class TMemo;

// The mark that the digit panels put on the output log lines of the cell under the pointer: a
// toggle of the memo's highlight style over the first characters of a line, so that applying
// it twice to the same line removes it again.
class TLogMark {
 public:
  TLogMark() = delete;

  // The text of a log line up to and including the space before "=", the part a mark covers.
  static constexpr int HexadecimalLabelWidth = 19;
  static constexpr int OctalLabelWidth = 18;
  // Widths above 8 bits pad the one-digit bit numbers of the decimal log by one space.
  static int DecimalLabelWidth(int bitWidth) { return bitWidth > 8 ? 9 : 8; }

  // Toggles the first characters of each line, all within one update of the memo, so that it
  // repaints once and does not scroll. The caret is left on the last line; lines the log does
  // not have are skipped.
  static void Toggle(TMemo& memo, const std::vector<int>& lines, int characters);
};
