/*
 * Checks the text OutputLogLines builds from a bit string, a signedness and a base against the log
 * of a window driven to the same settings. A second test pins exact lines of one signed decimal
 * log, so a mistake shared by both sides would still show there.
 */
#include <gtest/gtest.h>

#include "Harness.h"
#include "output/LogText.h"

namespace {

struct TLogTextCase {
  std::string Bits;
  bool IsSigned;
  char Base;
};

// The lines for the command line are the window's log lines, at every base and both readings.
TEST(LogTextTest, HoldsTheLinesTheWindowsLogHolds) {
  const TLogTextCase cases[] = {
      {"11111101", true, 'D'},
      {"11111101", false, 'D'},
      {"1010", false, 'O'},
      {"1010", true, 'H'},
      {std::string(64, '1'), false, 'D'},
      {"1" + std::string(63, '0'), true, 'O'},
      {"0000000011100010100000101010110000000000111000101000001010101100", false, 'H'},
  };
  for (const TLogTextCase& row : cases) {
    THarness harness;
    harness.SelectWidth(static_cast<int>(row.Bits.size()));
    harness.SelectSigned(row.IsSigned);
    harness.SetValue(row.Bits);
    harness.SelectOutput(row.Base);
    std::vector<std::string> window;
    for (int line = 0; line < harness.Form.MemoOut.LineCount(); ++line)
      window.push_back(harness.Form.MemoOut.GetLine(line));
    EXPECT_EQ(OutputLogLines(row.Bits, row.IsSigned, row.Base), window)
        << row.Bits << " " << row.Base;
  }
}

TEST(LogTextTest, ExplainsASignedValueBitByBit) {
  // Read as signed, 11111101 is -3: the 0 at bit 1 adds -2 and the sign bit -1.
  const std::vector<std::string> lines = OutputLogLines("11111101", true, 'D');
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[2], "  Bit 1 = -2");
  EXPECT_EQ(lines[8], "+ Bit 7 = -1 Sign bit");
  EXPECT_EQ(lines[10], "  -3");
}

}  // namespace
