/*
 * Drives the form through THarness and checks the decimal log in its MemoOut: a blank line, one
 * line per bit with the amount it adds, a rule of dashes and the total. Logs written out by hand
 * pin single cases. ExpectedLog then builds the whole text from machine integers for five widths
 * in both sign modes, and SumOfSignedAmounts reads the amounts back from the log to see that they
 * add up to the signed value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EditTyping.h"
#include "Harness.h"
#include "LogLines.h"
#include "MachineValue.h"

namespace {

// GoogleTest makes a new fixture object for each test, so a test starts from its own harness and
// takes over no width, sign mode or value from another.
class DecimalLogTest : public testing::Test {
 protected:
  // The width is chosen before the value, so the bits arrive when the form already has that many.
  // The output base comes last, and the tests read the log after it.
  void Show(int width, bool isSigned, const std::string& bits) {
    Harness.SelectWidth(width);
    Harness.SelectSigned(isSigned);
    Harness.SetValue(bits);
    Harness.SelectOutput('D');
  }
  std::vector<std::string> Lines() const { return LogLines(Harness.Form.MemoOut); }

  THarness Harness;
};

// Unsigned, a set bit adds its weight and a clear one adds 0: 1 + 128 = 129. The rule has one dash
// fewer than the longest line has characters: "+ Bit 7 = 128" has 13, so there are 12.
TEST_F(DecimalLogTest, EightBitUnsigned129) {
  Show(8, false, "10000001");
  const std::vector<std::string> expected = {
      " ",           "  Bit 0 = 1", "  Bit 1 = 0",   "  Bit 2 = 0",    "  Bit 3 = 0", "  Bit 4 = 0",
      "  Bit 5 = 0", "  Bit 6 = 0", "+ Bit 7 = 128", "  ------------", "  129"};
  EXPECT_EQ(Lines(), expected);
}

// A negative word is counted down from -1: the sign bit gives -1, each clear bit takes off its
// weight and set bits give 0. Here bit 1 alone is clear, so -1 - 2 = -3.
TEST_F(DecimalLogTest, EightBitSignedMinusThree) {
  Show(8, true, "11111101");
  const std::vector<std::string> expected = {
      " ",
      "  Bit 0 = 0",
      "  Bit 1 = -2",
      "  Bit 2 = 0",
      "  Bit 3 = 0",
      "  Bit 4 = 0",
      "  Bit 5 = 0",
      "  Bit 6 = 0",
      "+ Bit 7 = -1 Sign bit",
      "  " + std::string(20, '-'),
      "  -3",
  };
  EXPECT_EQ(Lines(), expected);
}

TEST_F(DecimalLogTest, EightBitSignedFive) {
  Show(8, true, "00000101");
  const std::vector<std::string> lines = Lines();
  EXPECT_EQ(lines[1], "  Bit 0 = 1");
  EXPECT_EQ(lines[3], "  Bit 2 = 4");
  EXPECT_EQ(lines[8], "+ Bit 7 = 0 Sign bit");
  EXPECT_EQ(lines[9], "  " + std::string(19, '-'));
  EXPECT_EQ(lines[10], "  5");
}

// Above 8 bits some bit numbers have two digits, so bits 0 to 9 get an extra space to keep the
// columns in line. Widths 4 and 8 have one-digit numbers and no extra space.
TEST_F(DecimalLogTest, WideWordsIndentTheOneDigitBitNumbers) {
  struct TCase {
    int Width;
    int Line;
    const char* Text;
  };
  const TCase cases[] = {
      {16, 1, "  Bit  0 = 0"},  {16, 10, "  Bit  9 = 0"}, {16, 11, "  Bit 10 = 0"},
      {16, 16, "+ Bit 15 = 0"}, {32, 1, "  Bit  0 = 0"},  {64, 64, "+ Bit 63 = 0"},
      {4, 1, "  Bit 0 = 0"},    {4, 4, "+ Bit 3 = 0"},    {8, 1, "  Bit 0 = 0"},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(std::to_string(test.Width) + " line " + std::to_string(test.Line));
    Show(test.Width, false, std::string(static_cast<size_t>(test.Width), '0'));
    EXPECT_EQ(Harness.Form.MemoOut.GetLine(test.Line), test.Text);
  }
}

TEST_F(DecimalLogTest, SixtyFourBitUnsignedAllOnes) {
  Show(64, false, std::string(64, '1'));
  const std::vector<std::string> lines = Lines();
  // One blank line, 64 bits, the rule and the total make 67. The assertion ends the test on a
  // shorter log, before the lines up to 66 are indexed.
  ASSERT_EQ(lines.size(), 67u);
  EXPECT_EQ(lines[64], "+ Bit 63 = 9223372036854775808");
  EXPECT_EQ(lines[65], "  " + std::string(lines[64].size() - 1, '-'));
  EXPECT_EQ(lines[66], "  18446744073709551615");
}

// The log while the user's box holds no number: the bits read 0 and the total repeats the box.
TEST_F(DecimalLogTest, AnEmptyBoxOrALoneMinusShowsZeroBits) {
  // Starts from 7, so a log left over from before the paste would show 1, 2 and 4 on its first bit
  // lines and fail.
  Show(8, true, "00000111");
  for (const std::string text : {"", "-"}) {
    SCOPED_TRACE("'" + text + "'");
    PasteOverAll(Harness, text);
    const std::vector<std::string> lines = Lines();
    for (int bit = 0; bit < 7; ++bit)
      EXPECT_EQ(lines[static_cast<size_t>(bit + 1)], "  Bit " + std::to_string(bit) + " = 0");
    EXPECT_EQ(lines[8], "+ Bit 7 = 0 Sign bit");
    EXPECT_EQ(lines[10], "  " + text);
  }
}

// The log written out from machine arithmetic: each bit's amount in the word's own reading.
std::vector<std::string> ExpectedLog(std::uint64_t value, int width, bool isSigned,
                                     const std::string& total) {
  const bool negative = isSigned && ((value >> (width - 1)) & 1u) != 0;
  std::vector<std::string> lines = {" "};
  for (int bit = 0; bit < width; ++bit) {
    const bool set = ((value >> bit) & 1u) != 0;
    // The one must be 64 bits wide, because a shift of a plain int could not reach bit 63.
    const std::string weight = std::to_string(std::uint64_t{1} << bit);
    std::string amount;
    // The order of these cases matters: the sign bit has its own wording whether it is set or not.
    // Below it, a negative word lists the weights of its clear bits. 4-bit 1010 gives -1, 0, -4
    // and -1, which add up to -6.
    if (isSigned && bit == width - 1)
      amount = set ? "-1 Sign bit" : "0 Sign bit";
    else if (negative)
      amount = set ? "0" : "-" + weight;
    else
      amount = set ? weight : "0";
    lines.push_back((bit <= 9 && width > 8 ? "  Bit  " : "  Bit ") + std::to_string(bit) + " = " +
                    amount);
  }
  // Done before the rule and the total are added, while the last line is still that of the top
  // bit.
  lines.back()[0] = '+';
  size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  lines.push_back("  " + std::string(longest - 1, '-'));
  lines.push_back("  " + total);
  return lines;
}

// The amounts of the bit lines, read back from the text: -1 for the sign bit.
std::int64_t SumOfSignedAmounts(const std::vector<std::string>& lines, int width) {
  // The sum cannot overflow: the furthest it goes is a 64-bit word with the sign bit alone set,
  // where the lower bits give -(2^63 - 1) and the final -1 lands exactly on the smallest 64-bit
  // value.
  std::int64_t sum = 0;
  for (int bit = 0; bit < width; ++bit) {
    std::string amount = lines[static_cast<size_t>(bit + 1)];
    amount = amount.substr(amount.find(" = ") + 3);
    // Cuts " Sign bit" off the top line. On the other lines there is no space left, find returns
    // npos and the amount stays whole.
    amount = amount.substr(0, amount.find(' '));
    sum += *ParseSigned(amount);
  }
  return sum;
}

TEST_F(DecimalLogTest, EveryWidthAndSignModeMatchesMachineArithmetic) {
  std::mt19937_64 random(4117);
  for (const int width : {4, 8, 16, 32, 64}) {
    const std::uint64_t mask = width == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
    // The ends of both readings: zero, one, all ones, the largest positive signed value, the sign
    // bit alone, and -3. At 4 bits these are 0, 1, 15, 7, 8 and 13.
    std::vector<std::uint64_t> values = {0, 1, mask, mask >> 1, (mask >> 1) + 1, mask - 2};
    for (int count = 0; count < 20; ++count) values.push_back(random() & mask);
    for (const bool isSigned : {false, true}) {
      for (const std::uint64_t value : values) {
        SCOPED_TRACE(std::to_string(width) + (isSigned ? " signed " : " unsigned ") +
                     std::to_string(value));
        const std::string bits = BitsOf(value, width);
        Show(width, isSigned, bits);
        const std::string total = isSigned ? std::to_string(SignedOf(bits)) : std::to_string(value);
        const std::vector<std::string> lines = Lines();
        EXPECT_EQ(lines, ExpectedLog(value, width, isSigned, total));
        if (isSigned) {
          // A check that does not lean on ExpectedLog: the printed amounts themselves must add up
          // to the signed value.
          EXPECT_EQ(SumOfSignedAmounts(lines, width), SignedOf(bits));
        }
      }
    }
  }
}

}  // namespace
