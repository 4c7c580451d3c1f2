/*
 * Checks the hexadecimal and octal logs, which give each digit a line with the bits it covers,
 * those bits and the digit itself. The expected logs are built from tables of labels and from
 * shifts of the value, and compared whole with the memo. The tests run once for each entry of
 * PartialDigits, so the entry supplies both the width and the top octal digit. A last test writes
 * a few lines out in full.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Harness.h"
#include "LogLines.h"
#include "MachineValue.h"

namespace {

// Indexed by digit from the least significant, so entry d covers bits 4d + 3 down to 4d. The
// labels are all 14 characters long, which keeps what follows in one column.
const char* const HexLabels[16] = {
    "  Bits  3..0  ", "  Bits  7..4  ", "  Bits 11..8  ", "  Bits 15..12 ",
    "  Bits 19..16 ", "  Bits 23..20 ", "  Bits 27..24 ", "  Bits 31..28 ",
    "  Bits 35..32 ", "  Bits 39..36 ", "  Bits 43..40 ", "  Bits 47..44 ",
    "  Bits 51..48 ", "  Bits 55..52 ", "  Bits 59..56 ", "  Bits 63..60 ",
};

// The digits that cover three full bits, from the least significant. Narrower words use the first
// entries and take their top digit from PartialDigits.
const char* const OctLabels[21] = {
    "  Bits  2..0  ", "  Bits  5..3  ", "  Bits  8..6  ", "  Bits 11..9  ", "  Bits 14..12 ",
    "  Bits 17..15 ", "  Bits 20..18 ", "  Bits 23..21 ", "  Bits 26..24 ", "  Bits 29..27 ",
    "  Bits 32..30 ", "  Bits 35..33 ", "  Bits 38..36 ", "  Bits 41..39 ", "  Bits 44..42 ",
    "  Bits 47..45 ", "  Bits 50..48 ", "  Bits 53..51 ", "  Bits 56..54 ", "  Bits 59..57 ",
    "  Bits 62..60 ",
};

// The top octal digit of each width covers fewer than three bits.
struct TPartialDigit {
  int Width;
  // The top digit's index from 0, which equals the number of full digits below it: 64 bits have 21
  // of them, covering bits 0 to 62.
  int Digit;
  const char* Label;
  // The bits left over for the top digit: 8 - 2 * 3 = 2, or 64 - 21 * 3 = 1.
  int Bits;
};

// A label grows by one character for each bit its digit lacks: 14 + 3, 15 + 2 and 16 + 1 all come
// to 17, so the equals sign stays in its column.
const TPartialDigit PartialDigits[] = {
    {4, 1, "  Bit      3    ", 1},  {8, 2, "  Bits  7..6   ", 2},    {16, 5, "  Bit      15   ", 1},
    {32, 10, "  Bits 31..30  ", 2}, {64, 21, "  Bit      63   ", 1},
};

// The shown bits of a digit, most significant first: count bits from low upward.
std::string BitText(std::uint64_t value, int low, int count) { return BitsOf(value >> low, count); }

std::vector<std::string> ExpectedHexLog(std::uint64_t value, int width) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::vector<std::string> lines = {" "};
  for (int digit = 0; digit < width / 4; ++digit)
    lines.push_back(HexLabels[digit] + BitText(value, 4 * digit, 4) + " = " +
                    Digits[(value >> (4 * digit)) & 15u]);
  // Two lines holding a single space close the log, as in the octal one.
  lines.insert(lines.end(), {" ", " "});
  return lines;
}

// The partial digit can be masked with 7 like a full one, because the values are already cut to
// the width and the bits above it are zero.
std::vector<std::string> ExpectedOctLog(std::uint64_t value, const TPartialDigit& top) {
  std::vector<std::string> lines = {" "};
  for (int digit = 0; digit <= top.Digit; ++digit) {
    const bool partial = digit == top.Digit;
    const std::string label = partial ? top.Label : OctLabels[digit];
    const int bits = partial ? top.Bits : 3;
    lines.push_back(label + BitText(value, 3 * digit, bits) + " = " +
                    std::to_string((value >> (3 * digit)) & 7u));
  }
  lines.insert(lines.end(), {" ", " "});
  return lines;
}

class DigitLogTest : public testing::TestWithParam<TPartialDigit> {
 protected:
  // A few values with every digit different, and the two ends.
  std::vector<std::uint64_t> Values() const {
    const int width = GetParam().Width;
    const std::uint64_t mask = width == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
    // The masks can make values coincide at small widths, which only repeats a case: at 4 bits the
    // list is 0, 15, 0, 15, 1, 11. The last value is made of the bits 011 over and over, so its
    // full octal digits are all 3.
    return {0,
            mask,
            0xFEDC'BA98'7654'3210u & mask,
            0x0123'4567'89AB'CDEFu & mask,
            0x8000'0000'0000'0001u & mask,
            0xB6DB'6DB6'DB6D'B6DBu & mask};
  }

  void Show(std::uint64_t value, char base) {
    Harness.SelectWidth(GetParam().Width);
    Harness.SetValue(BitsOf(value, GetParam().Width));
    Harness.SelectOutput(base);
  }

  THarness Harness;
};

TEST_P(DigitLogTest, HexadecimalLinesShowEachDigitWithItsFourBits) {
  for (const std::uint64_t value : Values()) {
    SCOPED_TRACE(value);
    Show(value, 'H');
    EXPECT_EQ(LogLines(Harness.Form.MemoOut), ExpectedHexLog(value, GetParam().Width));
  }
}

TEST_P(DigitLogTest, OctalLinesShowEachDigitWithItsBitsAndThePartialTopDigit) {
  for (const std::uint64_t value : Values()) {
    SCOPED_TRACE(value);
    Show(value, 'O');
    EXPECT_EQ(LogLines(Harness.Form.MemoOut), ExpectedOctLog(value, GetParam()));
  }
}

// The digit panels mark a digit's line by a fixed number of characters, so " = " stands in
// the same column on every line.
TEST_P(DigitLogTest, TheEqualsSignStandsInOneColumn) {
  for (const char base : {'H', 'O'}) {
    SCOPED_TRACE(base);
    Show(0x0123'4567'89AB'CDEFu, base);
    const std::vector<std::string> lines = LogLines(Harness.Form.MemoOut);
    // The 14 characters of the label, then four bits for a hexadecimal digit or three for an octal
    // one.
    const size_t column = base == 'H' ? 18 : 17;
    // Skips the blank first line and the two at the end, which hold no digit. Adding 2 to the
    // index, not taking it from the unsigned size, avoids wrapping round on a very short log.
    for (size_t line = 1; line + 2 < lines.size(); ++line)
      EXPECT_EQ(lines[line].find(" = "), column) << lines[line];
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWidth, DigitLogTest, testing::ValuesIn(PartialDigits),
                         [](const testing::TestParamInfo<TPartialDigit>& info) {
                           return "W" + std::to_string(info.param.Width);
                         });

TEST(DigitLogSingleTest, TheExamplesOfTheLayout) {
  THarness harness;
  harness.SelectWidth(64);
  harness.SetValue(BitsOf(std::uint64_t{9} << 36 | std::uint64_t{1} << 63, 64));
  harness.SelectOutput('H');
  EXPECT_EQ(harness.Form.MemoOut.GetLine(10), "  Bits 39..36 1001 = 9");
  harness.SelectOutput('O');
  EXPECT_EQ(harness.Form.MemoOut.GetLine(22), "  Bit      63   1 = 1");

  harness.SelectWidth(4);
  harness.SetValue("1010");
  harness.SelectOutput('H');
  EXPECT_EQ(LogLines(harness.Form.MemoOut),
            (std::vector<std::string>{" ", "  Bits  3..0  1010 = A", " ", " "}));
  // 1010 splits from the right into 010, which is 2, and the single top bit 1.
  harness.SelectOutput('O');
  EXPECT_EQ(
      LogLines(harness.Form.MemoOut),
      (std::vector<std::string>{" ", "  Bits  2..0  010 = 2", "  Bit      3    1 = 1", " ", " "}));
}

}  // namespace
