/*
 * Checks what appears while the pointer rests on the decimal box: the captions of the three panels
 * and the red cells that make up the number. Each table row types a text, enters the box, compares
 * captions and red runs, then leaves and expects everything cleared. The single tests add cells
 * above the width and typing while the pointer stays.
 */
#include <gtest/gtest.h>

#include <string>

#include "EditTyping.h"
#include "Harness.h"
#include "MachineValue.h"

namespace {

// How many cells, counted from the lowest, are red; -1 when the red cells are not such a run.
template <typename TCellOf>
int RedRunFromLowest(int count, TCellOf cellOf) {
  int run = 0;
  while (run < count && cellOf(run).FontColor() == clRed) ++run;
  // The cells after the run must all be black. With cells 0, 1 and 3 red the run is 2, but cell 3
  // then gives -1, so a gap cannot pass for a shorter run.
  for (int n = run; n < count; ++n)
    if (cellOf(n).FontColor() != clBlack) return -1;
  return run;
}

// One row holds the mode, the text to type, the three expected captions and the expected length of
// each red run.
struct TReadOut {
  const char* Name;
  int Width;
  bool Signed;
  const char* Text;  // typed over the box
  const char* BitPanel;
  const char* HexPanel;
  const char* OctPanel;
  // The three lengths cover the same bits in different groupings: 200 takes 8 bits, 2 hexadecimal
  // digits and 3 octal ones.
  int RedBits;
  int RedHex;
  int RedOct;
};

// The runs reach up to the highest set bit: 8 is 1000, so four bits, one hexadecimal digit and two
// octal ones turn red. A negative number has its sign bit set, so -56 at width 8 spans all eight
// bits, with the same C8 as 200. Zero still marks the lowest cell. The backspace row empties the
// box.
const TReadOut ReadOuts[] = {
    {"Value200", 8, false, "200", "Bits 7..0 = 200", "C8 = 200", "310 = 200", 8, 2, 3},
    {"Zero", 8, false, "0", "Bit 0 = 0", "0 = 0", "0 = 0", 1, 1, 1},
    {"One", 16, false, "1", "Bit 0 = 1", "1 = 1", "1 = 1", 1, 1, 1},
    {"Eight", 8, false, "8", "Bits 3..0 = 8", "8 = 8", "10 = 8", 4, 1, 2},
    {"NegativeStartsAtTheSignBit", 8, true, "-56", "Bits 7..0 = -56", "C8 = -56", "310 = -56", 8, 2,
     3},
    {"WidestNegative", 64, true, "-1", "Bits 63..0 = -1", "FFFFFFFFFFFFFFFF = -1",
     "1777777777777777777777 = -1", 64, 16, 22},
    {"EmptyBoxReadsZero", 16, false, "\b", "Bit 0 = 0", "0 = 0", "0 = 0", 1, 1, 1},
    {"LoneMinus", 4, true, "-", "Bit 0 = -", "0 = -", "0 = -", 1, 1, 1},
};

class DecimalReadOutTest : public testing::TestWithParam<TReadOut> {
 protected:
  THarness Harness;
  // Refers into Harness, so it must stay declared after it: members are initialized in the order
  // of their declaration.
  TFormMain& Form = Harness.Form;
};

TEST_P(DecimalReadOutTest, PointerOnTheBoxShowsTheNumberInEveryPanel) {
  const TReadOut& test = GetParam();
  // The mode is set before typing, since -56 would not be accepted in unsigned mode and the limits
  // depend on the width.
  Harness.SelectWidth(test.Width);
  Harness.SelectSigned(test.Signed);
  TypeOverAll(Harness, test.Text);

  Form.EditDec.MouseEnter();
  EXPECT_TRUE(Harness.App.DecDigits->MouseOver);
  EXPECT_EQ(Form.EditDec.FontColor(), clRed);
  EXPECT_EQ(Form.PanelBitValue.Caption(), test.BitPanel);
  EXPECT_EQ(Form.PanelHexValue.Caption(), test.HexPanel);
  EXPECT_EQ(Form.PanelOctValue.Caption(), test.OctPanel);
  // Counts over all the cells of the form, not just those within the width, so a red cell above
  // the width is noticed too.
  EXPECT_EQ(RedRunFromLowest(
                TFormMain::BitCount, [&](int n) -> auto& { return Form.Bit(n); }),
            test.RedBits);
  EXPECT_EQ(RedRunFromLowest(
                TFormMain::HexCount, [&](int d) -> auto& { return Form.Hex(d); }),
            test.RedHex);
  EXPECT_EQ(RedRunFromLowest(
                TFormMain::OctCount, [&](int d) -> auto& { return Form.Oct(d); }),
            test.RedOct);

  // Leaving has to undo each effect of entering: the flag, the box's colour, the captions and all
  // three red runs.
  Form.EditDec.MouseLeave();
  EXPECT_FALSE(Harness.App.DecDigits->MouseOver);
  EXPECT_EQ(Form.EditDec.FontColor(), clBlack);
  EXPECT_EQ(Form.PanelBitValue.Caption(), "");
  EXPECT_EQ(Form.PanelHexValue.Caption(), "");
  EXPECT_EQ(Form.PanelOctValue.Caption(), "");
  EXPECT_EQ(RedRunFromLowest(
                TFormMain::BitCount, [&](int n) -> auto& { return Form.Bit(n); }),
            0);
  EXPECT_EQ(RedRunFromLowest(
                TFormMain::HexCount, [&](int d) -> auto& { return Form.Hex(d); }),
            0);
  EXPECT_EQ(RedRunFromLowest(
                TFormMain::OctCount, [&](int d) -> auto& { return Form.Oct(d); }),
            0);
}

INSTANTIATE_TEST_SUITE_P(Values, DecimalReadOutTest, testing::ValuesIn(ReadOuts),
                         [](const testing::TestParamInfo<TReadOut>& info) {
                           return std::string(info.param.Name);
                         });

// Cells above the width keep their captions while disabled; the read-outs pass over them.
TEST(DecimalReadOutSingleTest, DisabledCellsAboveTheWidthAreSkipped) {
  THarness harness;
  harness.SelectWidth(16);
  harness.SetValue(std::string(16, '1'));
  harness.SelectWidth(8);
  TypeOverAll(harness, "1");
  // Makes sure the setup really left a 1 above the width. If the read-out looked at that cell, it
  // would start at bit 15 and not at bit 0.
  ASSERT_EQ(harness.Form.Bit(15).Caption(), "1");

  harness.Form.EditDec.MouseEnter();
  EXPECT_EQ(harness.Form.PanelBitValue.Caption(), "Bit 0 = 1");
  EXPECT_EQ(harness.Form.PanelHexValue.Caption(), "1 = 1");
  EXPECT_EQ(harness.Form.Bit(15).FontColor(), clBlack);
}

TEST(DecimalReadOutSingleTest, TheReadOutsFollowTheKeysWhileThePointerRests) {
  THarness harness;
  harness.SelectWidth(8);
  harness.Form.EditDec.MouseEnter();
  TypeOverAll(harness, "2");
  EXPECT_EQ(harness.Form.PanelHexValue.Caption(), "2 = 2");
  Type(harness, "0");
  // 20 is 10100 in binary, so the hexadecimal text is 14 and the highest set bit is bit 4. The run
  // grows with the key, without the pointer entering again.
  EXPECT_EQ(harness.Form.PanelHexValue.Caption(), "14 = 20");
  EXPECT_EQ(harness.Form.PanelBitValue.Caption(), "Bits 4..0 = 20");
  EXPECT_EQ(harness.Form.Bit(5).FontColor(), clBlack);
  EXPECT_EQ(harness.Form.Bit(4).FontColor(), clRed);

  harness.Form.EditDec.MouseLeave();
  // The number is still accepted after the pointer has left, but the read-outs must stay empty and
  // the box black.
  Type(harness, "0");
  EXPECT_EQ(harness.Form.EditDec.Text(), "200");
  EXPECT_EQ(harness.Form.PanelHexValue.Caption(), "");
  EXPECT_EQ(harness.Form.EditDec.FontColor(), clBlack);
}

}  // namespace
