/*
 * Checks how choosing a width sets which digit cells are enabled, their MaxVal and their hints,
 * and that bits hidden by a narrow width survive it. The figures for the cut octal cell come from
 * a table looked up by width; those for the whole cells are worked out from the cell's index. The
 * widths are chosen in a set order, because a disabled cell still shows what an earlier width gave
 * it.
 */
#include <stdexcept>

#include "DigitPanelFixture.h"

namespace {
class CellEnableTest : public DigitPanelFixture {};

std::string BitsHint(int high, int low) {
  return "Bits " + std::to_string(high) + ".." + std::to_string(low);
}

// The octal cell that the width cuts is the top enabled one; every cell below it covers three
// bits and every enabled hexadecimal cell four.
struct TWidthCase {
  int Width;
  int HexEnabled;
  int OctEnabled;
  int CutOctal;
  int CutMaxVal;
  const char* CutHint;
};

// Width modulo 3 gives the bits left for the cut cell. At width 8, Oct0 and Oct1 take bits 0 to 5,
// so Oct2 has two bits and a MaxVal of 3.
constexpr TWidthCase WidthCases[] = {
    {4, 1, 2, 1, 1, "Bit 3"},          {8, 2, 3, 2, 3, "Bits 7..6"},  {16, 4, 6, 5, 1, "Bit 15"},
    {32, 8, 11, 10, 3, "Bits 31..30"}, {64, 16, 22, 21, 1, "Bit 63"},
};

const TWidthCase& CaseOf(int width) {
  for (const TWidthCase& c : WidthCases)
    if (c.Width == width) return c;
  throw std::invalid_argument("no case for width");
}
}  // namespace

// Each width is reached from a narrower and from a wider one, so a cell is both cut and made
// whole again by a later enabling.
TEST_F(CellEnableTest, CutOctalCellMaxValAndHintAtEveryWidth) {
  for (int width : {64, 4, 8, 16, 32, 64, 32, 16, 8, 4, 64}) {
    SCOPED_TRACE("width " + std::to_string(width));
    h.SelectWidth(width);
    const TWidthCase& c = CaseOf(width);
    EXPECT_EQ(h.App.HexDigits->EnabledCount(), c.HexEnabled);
    EXPECT_EQ(h.App.OctDigits->EnabledCount(), c.OctEnabled);

    const TMaStaticText& cut = h.Form.Oct(c.CutOctal);
    EXPECT_TRUE(cut.Enabled());
    EXPECT_EQ(cut.MaxVal, c.CutMaxVal);
    EXPECT_EQ(cut.Hint(), c.CutHint);
    for (int d = 0; d < c.CutOctal; ++d) {
      EXPECT_EQ(h.Form.Oct(d).MaxVal, 7) << "Oct" << d;
      EXPECT_EQ(h.Form.Oct(d).Hint(), BitsHint(3 * d + 2, 3 * d)) << "Oct" << d;
    }
    for (int d = 0; d < c.HexEnabled; ++d) {
      EXPECT_EQ(h.Form.Hex(d).MaxVal, 15) << "Hex" << d;
      EXPECT_EQ(h.Form.Hex(d).Hint(), BitsHint(4 * d + 3, 4 * d)) << "Hex" << d;
    }
    // Oct21 holds bit 63 alone, so these stay the same even while it is disabled.
    EXPECT_EQ(h.Form.Oct(21).MaxVal, 1);
    EXPECT_EQ(h.Form.Oct(21).Hint(), "Bit 63");
    for (int n : {0, 3, 7, 8, 63}) EXPECT_EQ(h.Form.Bit(n).Hint(), "Bit " + std::to_string(n));
  }
}

TEST_F(CellEnableTest, DisabledOctalCellKeepsMaxValAndHintUntilEnabledAgain) {
  h.SelectWidth(8);
  h.SelectWidth(4);
  EXPECT_FALSE(h.Form.Oct(2).Enabled());
  EXPECT_EQ(h.Form.Oct(2).MaxVal, 3);
  EXPECT_EQ(h.Form.Oct(2).Hint(), "Bits 7..6");

  h.SelectWidth(16);
  EXPECT_EQ(h.Form.Oct(2).MaxVal, 7);
  EXPECT_EQ(h.Form.Oct(2).Hint(), "Bits 8..6");
  EXPECT_EQ(h.Form.Oct(1).MaxVal, 7);
  EXPECT_EQ(h.Form.Oct(1).Hint(), "Bits 5..3");
}

TEST_F(CellEnableTest, NarrowingHidesHighBitsAndWideningBringsThemBack) {
  Use(64);
  SetValue(0x1234);
  h.SelectWidth(8);
  EXPECT_EQ(h.HexText(), "34");
  EXPECT_EQ(h.Form.EditDec.Text(), "52");
  // Character 48 stands for bit 15, so these eight are bits 15..8, the 0x12 of 0x1234.
  EXPECT_EQ(AllBits().substr(48, 8), "00010010") << "the hidden cells keep their captions";

  h.SelectWidth(64);
  EXPECT_EQ(h.HexText(), "0000000000001234");
  EXPECT_EQ(h.Form.EditDec.Text(), "4660");
}
