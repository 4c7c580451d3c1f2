/*
 * Drives the readings page's float entry on a complete form and reads the outcome back from the
 * value store. Each test gets a fresh harness and form, chooses a width, then types text through
 * Enter or moves one float with NextUp and NextDown. Choosing a width of 16 or 32 also chooses the
 * matching format, so a test that wants another format picks it after the width.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Harness.h"
#include "number/MachineBits.h"

// The readings page's float entry: a typed float sets the value's bits through the value store,
// and the value steps to the adjacent float.

namespace {

class FloatEntryTest : public testing::Test {
 protected:
  FloatEntryTest() { Form.PageControlMemo.SetActivePageIndex(TFormMain::ReadingsPage); }

  std::uint64_t Value() const { return ValueOfBitText(Harness.Bits()); }
  int Width() const { return Harness.App.Values->WidthFromItems(); }
  void Enter(const std::string& text) { Form.FloatEntry.OnEnter(text); }
  void NextUp() { Form.FloatEntry.OnNextUp(); }
  void NextDown() { Form.FloatEntry.OnNextDown(); }

  THarness Harness;
  // Refers into Harness, so it must stay declared after it: members are initialised in declaration
  // order.
  TFormMain& Form = Harness.Form;
};

TEST_F(FloatEntryTest, AFloatSetsItsBitsAtItsWidthAsOneStepOfUndo) {
  Harness.SelectWidth(8);
  Harness.SetValue("00000101");
  EXPECT_EQ(Form.FloatEntry.Format().Name, std::string("single"));
  Enter("1.5");
  EXPECT_EQ(Width(), 32) << "the width switches to the format's";
  // 1.5 is 1.1 in binary with exponent 0, so the exponent field is 127 (0x3F800000) and the top
  // fraction bit adds 0x00400000.
  EXPECT_EQ(Value(), 0x3FC00000u);
  EXPECT_TRUE(Form.FloatEntry.Message().empty());
  Form.mmUndo.Click();
  EXPECT_EQ(Value(), 5u) << "one undo takes the float back";
  Form.mmRedo.Click();
  EXPECT_EQ(Value(), 0x3FC00000u);
}

TEST_F(FloatEntryTest, EachFormatIsOfferedAtAnyWidth) {
  Harness.SelectWidth(32);
  EXPECT_EQ(Form.FloatEntry.Format().Name, std::string("single"));
  Form.FloatEntry.OnChooseFormat(HalfFloat);
  Enter("-0.1");
  EXPECT_EQ(Width(), 16);
  // 0.1 is 1.6 * 2^-4: exponent field 11 gives 0x2C00, the fraction 0.6 * 1024 = 614.4 rounds to
  // 0x266, and the sign adds 0x8000.
  EXPECT_EQ(Value(), 0xAE66u);
  Form.FloatEntry.OnChooseFormat(DoubleFloat);
  Enter("0x1.8p3");
  EXPECT_EQ(Width(), 64);
  // 1.5 * 2^3 is 12; the exponent field is 1023 + 3 = 0x402 and the fraction begins with 8.
  EXPECT_EQ(Value(), 0x4028000000000000u);
  Harness.SelectWidth(16);
  EXPECT_EQ(Form.FloatEntry.Format().Name, std::string("half")) << "the format follows the width";
}

TEST_F(FloatEntryTest, OverflowAndUnderflowAreSaid) {
  Harness.SelectWidth(32);
  Enter("1e39");
  EXPECT_EQ(Value(), 0x7F800000u);
  EXPECT_EQ(Form.FloatEntry.Message(), "Too large for a single float: it becomes infinity");
  // The value was still set, so the message is a note and not the reason for a refusal.
  EXPECT_FALSE(Form.FloatEntry.MessageIsReason());
  Enter("1e-40");
  // Subnormal singles count in steps of 2^-149, and 1e-40 is about 71362 of them, which is
  // 0x116C2.
  EXPECT_EQ(Value(), 0x000116C2u);
  EXPECT_NE(Form.FloatEntry.Message().find("subnormal"), std::string::npos);
  Enter("nan(0x123)");
  // The payload 0x123 is joined to the quiet NaN pattern 0x7FC00000.
  EXPECT_EQ(Value(), 0x7FC00123u);
  EXPECT_TRUE(Form.FloatEntry.Message().empty());
}

TEST_F(FloatEntryTest, TextThatIsNoFloatIsRefusedAndChangesNothing) {
  Harness.SelectWidth(16);
  Harness.SetValue("0000000000000111");
  // Taken after SetValue, so the later comparison sees only what the refused entry did.
  const bool couldUndo = Form.mmUndo.Enabled();
  Form.FloatEntry.OnChooseFormat(DoubleFloat);
  Enter("1.5x");
  EXPECT_EQ(Width(), 16) << "a refused float switches no width";
  EXPECT_EQ(Value(), 7u);
  EXPECT_EQ(Form.FloatEntry.Message(),
            "Not a float: unexpected 'x', expected the end of the number at column 4");
  EXPECT_TRUE(Form.FloatEntry.MessageIsReason());
  EXPECT_NE(Form.StatusPaneMain.Caption().find("Not a float"), std::string::npos);
  EXPECT_EQ(Form.StatusPaneMain.FillColor(), clRed);
  EXPECT_EQ(Form.mmUndo.Enabled(), couldUndo);
}

TEST_F(FloatEntryTest, StepsGoThroughZeroAndSubnormalsToInfinity) {
  Harness.SelectWidth(16);
  EXPECT_TRUE(Form.FloatEntry.CanStep());
  Harness.SetValue(BitTextOf(0x7BFF, 16));
  NextUp();
  EXPECT_EQ(Value(), 0x7C00u) << "the largest finite half steps up to infinity";
  NextUp();
  EXPECT_EQ(Value(), 0x7C00u);
  Harness.SetValue(BitTextOf(0x0001, 16));
  NextDown();
  EXPECT_EQ(Value(), 0x0000u);
  NextDown();
  // Down from zero goes straight to the smallest negative subnormal; negative zero, 0x8000, is not
  // a stop of its own.
  EXPECT_EQ(Value(), 0x8001u);
  Form.mmUndo.Click();
  EXPECT_EQ(Value(), 0x0000u) << "each step is one step of undo";
  Harness.SetValue(BitTextOf(0x7E01, 16));
  NextUp();
  EXPECT_EQ(Value(), 0x7E01u) << "a NaN stays";

  Harness.SelectWidth(8);
  EXPECT_FALSE(Form.FloatEntry.CanStep());
  Harness.SetValue("00000011");
  NextUp();
  EXPECT_EQ(Value(), 3u) << "no float has eight bits";
}

TEST_F(FloatEntryTest, CopyTakesTheTextOfOneLine) {
  Harness.SelectWidth(32);
  Enter("0.1");
  const std::vector<TReading>& lines = Form.ListReadings.Lines();
  for (std::size_t line = 0; line < lines.size(); ++line) {
    if (lines[line].Label != "Exact value") continue;
    Form.ListReadings.OnCopyLine(static_cast<int>(line));
    EXPECT_EQ(Harness.Platform.Clipboard, "0.100000001490116119384765625");
    return;
  }
  ADD_FAILURE() << "no exact value";
}

}  // namespace
