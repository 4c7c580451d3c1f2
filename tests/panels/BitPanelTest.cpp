#include <cstdint>
#include <string>

#include "DigitPanelFixture.h"

namespace {
class BitPanelTest : public DigitPanelFixture {};

// The number after the last " = " of a read-out: what the bit adds to the value.
std::int64_t Term(const std::string& readOut) {
  return std::stoll(readOut.substr(readOut.rfind(" = ") + 3));
}
}  // namespace

TEST_F(BitPanelTest, ClickFlipsTheBitInEveryView) {
  Use(64);
  h.Click(h.Form.Bit(0));
  EXPECT_EQ(h.Bits(), std::string(63, '0') + "1");
  EXPECT_EQ(h.HexText(), "0000000000000001");
  EXPECT_EQ(h.OctText(), "0000000000000000000001");
  EXPECT_EQ(h.Form.EditDec.Text(), "1");

  h.Click(h.Form.Bit(0));
  EXPECT_EQ(h.Bits(), std::string(64, '0'));
  EXPECT_EQ(h.Form.EditDec.Text(), "0");
}

// Only the cell released over counts, whatever was pressed.
TEST_F(BitPanelTest, DropFlipsTheCellReleasedOver) {
  Use(16);
  struct {
    const char* Pressed;
    int Released;
  } const cases[] = {{"Bit5", 9}, {"Hex1", 3}, {"Oct4", 15}, {"BinSpacer1", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Pressed);
    SetValue(0);
    auto& pressed = dynamic_cast<TControl&>(*h.Form.FindComponent(c.Pressed));
    EXPECT_TRUE(h.Form.Bit(c.Released).DropFrom(pressed));
    EXPECT_EQ(h.Form.EditDec.Text(), std::to_string(1 << c.Released));
  }
}

TEST_F(BitPanelTest, ReleaseOverADisabledBitOrASpacerChangesNothing) {
  Use(8);
  SetValue(0x5A);
  EXPECT_FALSE(h.Form.Bit(8).DropFrom(h.Form.Bit(0)));
  EXPECT_FALSE(h.Form.BinSpacer(1).DropFrom(h.Form.Bit(0)));
  EXPECT_EQ(h.Bits(), "01011010");
  EXPECT_EQ(h.Form.Bit(8).Caption(), "0");
}

namespace {
struct TReadOutCase {
  const char* Name;
  int Width;
  bool Signed;
  std::uint64_t Value;
  int Bit;
  const char* ReadOut;
};

void PrintTo(const TReadOutCase& c, std::ostream* os) { *os << c.Name; }

class BitReadOutTest : public DigitPanelFixture,
                       public ::testing::WithParamInterface<TReadOutCase> {};
}  // namespace

TEST_P(BitReadOutTest, ShowsWhatTheBitAdds) {
  const TReadOutCase& c = GetParam();
  Use(c.Width, c.Signed);
  SetValue(c.Value);
  TMaStaticText& cell = h.Form.Bit(c.Bit);

  cell.MouseEnter();
  EXPECT_EQ(h.Form.PanelBitValue.Caption(), c.ReadOut);
  EXPECT_EQ(cell.FontColor(), clRed);

  cell.MouseLeave();
  EXPECT_EQ(h.Form.PanelBitValue.Caption(), "");
  EXPECT_EQ(cell.FontColor(), clBlack);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BitReadOutTest,
    ::testing::Values(
        TReadOutCase{"Unsigned8TopBit", 8, false, 0x80, 7, "Bit 7 = 128"},
        TReadOutCase{"Unsigned8ClearBit", 8, false, 0x80, 0, "Bit 0 = 0"},
        TReadOutCase{"Unsigned64TopBit", 64, false, 1ull << 63, 63, "Bit 63 = 9223372036854775808"},
        TReadOutCase{"Signed8NegativeSignBit", 8, true, 0x80, 7, "- Sign bit = -1"},
        TReadOutCase{"Signed8NegativeClearBit", 8, true, 0x80, 0, "Bit 0 = -1"},
        TReadOutCase{"Signed8PositiveSignBit", 8, true, 0x7F, 7, "+ Sign bit = 0"},
        TReadOutCase{"Signed8PositiveSetBit", 8, true, 0x7F, 6, "Bit 6 = 64"},
        TReadOutCase{"Signed8MinusFiveClearBit", 8, true, 0xFB, 2, "Bit 2 = -4"},
        TReadOutCase{"Signed8MinusFiveSetBit", 8, true, 0xFB, 0, "Bit 0 = 0"},
        TReadOutCase{"Signed4PositiveSignBit", 4, true, 0x5, 3, "+ Sign bit = 0"},
        TReadOutCase{"Signed16NegativeClearBit", 16, true, 0x8000, 14, "Bit 14 = -16384"},
        TReadOutCase{"Signed64MinusOneSignBit", 64, true, ~0ull, 63, "- Sign bit = -1"},
        TReadOutCase{"Signed64MinusOneSetBit", 64, true, ~0ull, 5, "Bit 5 = 0"},
        TReadOutCase{"Signed64MinimumBelowSign", 64, true, 1ull << 63, 62,
                     "Bit 62 = -4611686018427387904"}),
    [](const ::testing::TestParamInfo<TReadOutCase>& info) { return info.param.Name; });

// The read-outs are the terms of the value's sum: in signed mode the sign bit reads -1 and
// each 0 bit below it of a negative value minus its weight.
TEST_F(BitPanelTest, ReadOutsAddUpToTheValueForEveryValue) {
  for (int width : {4, 8}) {
    for (bool isSigned : {false, true}) {
      Use(width, isSigned);
      for (std::uint64_t value = 0; value < (1u << width); ++value) {
        SetValue(value);
        std::int64_t sum = 0;
        for (int n = 0; n < width; ++n) {
          h.Form.Bit(n).MouseEnter();
          sum += Term(h.Form.PanelBitValue.Caption());
          h.Form.Bit(n).MouseLeave();
        }
        EXPECT_EQ(std::to_string(sum), h.Form.EditDec.Text())
            << "width " << width << (isSigned ? " signed " : " unsigned ") << value;
      }
    }
  }
}

// With neither sign item checked the value is read as unsigned everywhere, the read-outs too.
TEST_F(BitPanelTest, WithNoSignItemCheckedTheReadOutsAreUnsigned) {
  Use(8, false);
  h.Form.mmUnSignedNumber.SetChecked(false);
  SetValue(0x80);
  ASSERT_EQ(h.Form.EditDec.Text(), "128");
  h.Form.Bit(7).MouseEnter();
  EXPECT_EQ(h.Form.PanelBitValue.Caption(), "Bit 7 = 128");
  h.Form.Bit(7).MouseLeave();
  h.Form.Bit(0).MouseEnter();
  EXPECT_EQ(h.Form.PanelBitValue.Caption(), "Bit 0 = 0");
}

// The user may be typing into the box while the pointer crosses the panels.
TEST_F(BitPanelTest, EnteringLeavesTheFocusInTheDecimalEntry) {
  Use(8);
  h.Form.FocusControl(h.Form.EditDec);
  h.Form.Bit(3).MouseEnter();
  EXPECT_EQ(h.Form.ActiveControl(), &h.Form.EditDec);
}

// Entering scrolls the log to the marked line when auto scroll is on; leaving never does.
TEST_F(BitPanelTest, AutoScrollFollowsTheMarkOnEnteringOnly) {
  Use(64);
  int scrolls = 0;
  h.Form.MemoOut.SetObserver([&scrolls](TChange change) {
    if (change == TChange::ScrollToCaret) ++scrolls;
  });

  h.Form.Bit(40).MouseEnter();
  h.Form.Bit(40).MouseLeave();
  EXPECT_EQ(scrolls, 0);

  h.Form.mmAutoScroll.SetChecked(true);
  h.Form.Bit(40).MouseEnter();
  EXPECT_EQ(scrolls, 1);
  EXPECT_EQ(h.Form.MemoOut.CaretLine(), 41);
  h.Form.Bit(40).MouseLeave();
  EXPECT_EQ(scrolls, 1);
}

// A click under the pointer leaves the new value in the log with the bit's line marked once,
// as while hovering, and the read-out of the new caption.
TEST_F(BitPanelTest, ClickWhileHoveringKeepsTheLineMarkedOnTheNewLog) {
  Use(8);
  TMaStaticText& cell = h.Form.Bit(3);
  cell.MouseEnter();
  h.Click(cell);
  EXPECT_EQ(h.Form.MemoOut.GetLine(4), "  Bit 3 = 8");
  EXPECT_EQ(Marks(), (std::map<int, int>{{4, 8}}));
  EXPECT_EQ(h.Form.PanelBitValue.Caption(), "Bit 3 = 8");

  cell.MouseLeave();
  EXPECT_TRUE(Marks().empty());
}
