/*
 * Sends clipboard text, copies and menu operations through the form and checks the value, the log
 * and the status pane together. Each test starts at eight bits unsigned with the value 255. A
 * paste either becomes the value, sometimes with a note, or is refused with red and a reason while
 * the old value stays. Timers are fired by hand through the harness platform, so the tests wait
 * for nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Harness.h"

namespace {

class PasteAndOperationsTest : public ::testing::Test {
 protected:
  void Paste(const std::string& text) {
    Harness.Platform.SetClipboardText(text);
    // Cleared after the clipboard is filled, so Calls holds only what the paste itself caused.
    Harness.Platform.Calls.clear();
    Form.mmPasteValue.Click();
  }
  std::string LastLogLine() const { return Form.MemoOut.GetLine(Form.MemoOut.LineCount() - 1); }

  THarness Harness;
  TFormMain& Form = Harness.Form;
};

TEST_F(PasteAndOperationsTest, APastedNumberThatFitsIsTheNewValueEverywhere) {
  // The blanks and the line break around the number are ignored.
  Paste("  0x1F\n");
  EXPECT_EQ(Harness.Bits(), "00011111");
  EXPECT_EQ(Harness.HexText(), "1F");
  EXPECT_EQ(Form.EditDec.Text(), "31");
  EXPECT_EQ(LastLogLine(), "  31");
  EXPECT_TRUE(Harness.Platform.Calls.empty()) << "no flash";
  Form.mmSignedNumber.Click();
  Paste("-1");
  EXPECT_EQ(Harness.Bits(), "11111111");
  EXPECT_EQ(Form.EditDec.Text(), "-1");
}

TEST_F(PasteAndOperationsTest, ARefusedPasteTurnsRedSaysWhyAndThenShowsTheRangeAgain) {
  // Read before the first refusal, to be compared once the reason has gone.
  const std::string range = Form.StatusPaneMain.Caption();
  const struct {
    const char* Clipboard;
    const char* Reason;
  } cases[] = {
      {"0x1FF", "  0x1FF needs 9 bits; the width is 8"},
      {"256", "  256 is outside the range 0 to 255"},
      {"-256", "  -256 does not wrap to 8 bits: its magnitude is above 255"},
      {"twelve", "  \"twelve\" is not a number"},
      {"", "  The clipboard holds no number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Clipboard);
    Paste(c.Clipboard);
    // The starting value is still there, so the refusal changed nothing.
    EXPECT_EQ(Form.EditDec.Text(), "255");
    // Red and the reason at once, and nothing waits: the window goes on answering.
    EXPECT_EQ(Harness.Platform.Calls, (std::vector<std::string>{"RepaintNow StatusPaneMain"}));
    EXPECT_EQ(Form.StatusPaneMain.FillColor(), clRed);
    EXPECT_EQ(Form.StatusPaneMain.Caption(), c.Reason);
    // Red and reason end separately: the first timer restores the colour and leaves the text, the
    // second brings the range back.
    EXPECT_TRUE(Harness.Platform.FireTimer("StatusRed"));
    EXPECT_EQ(Form.StatusPaneMain.FillColor(), clBtnFace);
    EXPECT_EQ(Form.StatusPaneMain.Caption(), c.Reason);
    EXPECT_TRUE(Harness.Platform.FireTimer("StatusReason"));
    EXPECT_EQ(Form.StatusPaneMain.Caption(), range);
  }
  // Checked after all five refusals, so none of them left an undo step behind.
  EXPECT_FALSE(Form.mmUndo.Enabled()) << "a refused paste is no step";
}

// Whatever takes a value after a refusal ends the refusal's red and reason at once, instead
// of leaving them for the seconds the reason would have stayed.
TEST_F(PasteAndOperationsTest, ANewValueReplacesARefusalAtOnce) {
  const std::string range = Form.StatusPaneMain.Caption();
  const struct {
    const char* Name;
    std::function<void()> Act;
    // What the pane says instead: the range text, or the note the paste made.
    std::string Caption;
  } cases[] = {
      {"a good paste", [this] { Paste("0x12"); }, range},
      {"a paste with a note", [this] { Paste("100"); },
       "  100 read as decimal; write 0x\u2026, 0o\u2026 or 0b\u2026 for another base"},
      {"an operation", [this] { Form.mmIncrement.Click(); }, range},
  };
  // The cases share one form, and each makes its own refusal first. The base prefix in 0x12 leaves
  // nothing to note, while plain 100 could be read in several bases and so brings a note in place
  // of the range.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Paste("0x1FF");
    // Without red to begin with, the checks after Act would prove nothing.
    ASSERT_EQ(Form.StatusPaneMain.FillColor(), clRed);
    c.Act();
    EXPECT_EQ(Form.StatusPaneMain.FillColor(), clBtnFace);
    EXPECT_EQ(Form.StatusPaneMain.Caption(), c.Caption);
  }
}

// Paste and Calculate follow one rule, C's: unsigned, a negative value wraps to the width, and
// the status pane says so, without red.
TEST_F(PasteAndOperationsTest, ANegativePasteWrapsAsTheCalculationDoes) {
  Harness.SelectWidth(32);
  Paste("-1");
  // -1 at 32 bits is 2^32 - 1.
  EXPECT_EQ(Form.EditDec.Text(), "4294967295");
  EXPECT_EQ(Form.StatusPaneMain.Caption(), "  -1 wraps to 4294967295 at 32 bits unsigned");
  EXPECT_EQ(Form.StatusPaneMain.FillColor(), clBtnFace);
  const std::string pasted = Harness.Bits();
  // Clears the pasted bits, so that the calculation cannot pass on what the paste left behind.
  Form.mmClearAllBits.Click();
  Form.mmCalculate.Click();
  Form.EditCalculate.SetText("-1");
  Form.BarCalculate.OnApply(Form.BarCalculate);
  EXPECT_EQ(Harness.Bits(), pasted);
}

// A pasted value is the whole number: widening afterwards shows the same number, whatever the
// hidden bits held before.
TEST_F(PasteAndOperationsTest, APastedValueFillsAllSixtyFourBits) {
  const struct {
    const char* Name;
    bool Signed;
    const char* Clipboard;
    const char* At64;
  } cases[] = {
      {"unsigned is zero-extended", false, "0xDEADBEEF", "3735928559"},
      {"signed pattern is sign-extended", true, "0xDEADBEEF", "-559038737"},
      {"signed negative decimal", true, "-2", "-2"},
      {"signed positive", true, "5", "5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Harness.SelectWidth(64);
    Harness.SelectSigned(c.Signed);
    // Puts a pattern with set bits in the upper half before narrowing. If the 32-bit paste wrote
    // only the lower half, 0x400921FB would show up again after widening.
    Paste("0x400921FB54442D18");
    Harness.SelectWidth(32);
    Paste(c.Clipboard);
    Harness.SelectWidth(64);
    // 0xDEADBEEF has its top bit set at 32 bits: unsigned it widens to 3735928559, signed to
    // 3735928559 - 2^32 = -559038737.
    EXPECT_EQ(Form.EditDec.Text(), c.At64);
  }
}

// Each copy puts its base beside its text, and a paste reads it back in that base, whatever
// the text alone would be taken for.
TEST_F(PasteAndOperationsTest, EveryCopyPastesBack) {
  const char* copies[] = {"mmCopyBinary", "mmCopyHexadecimal", "mmCopyOctal", "mmCopyDecimal",
                          "mmCopyCLiteral"};
  for (const bool isSigned : {false, true}) {
    for (const int width : {4, 8, 16, 32, 64}) {
      // Back to 64 bits in each round, because the number is too long for the narrower widths and
      // the last paste replaced the whole value.
      Harness.SelectWidth(64);
      Harness.SelectSigned(isSigned);
      Paste("0x8E282AC0E282AC9");
      // Narrowing leaves the low bits: four bits hold 9, which is -7 when signed, and eight bits
      // hold 0xC9, which is -55.
      Harness.SelectWidth(width);
      const std::string value = Form.EditDec.Text();
      for (const char* copy : copies) {
        SCOPED_TRACE(std::string(copy) + " at " + std::to_string(width));
        dynamic_cast<TMenuItem*>(Form.FindComponent(copy))->Click();
        const std::string copied = Harness.Platform.Clipboard;
        Form.mmClearAllBits.Click();
        // Clicks the menu item directly. The helper Paste would first put plain text on the
        // clipboard, and the base that came with the copy would no longer be tested.
        Form.mmPasteValue.Click();
        EXPECT_EQ(Form.EditDec.Text(), value);
        EXPECT_EQ(Harness.Platform.Clipboard, copied) << "the plain text is as copied";
      }
    }
  }
}

// The C literal carries every hexadecimal digit of the width, leading zeros too, so that it
// reads back as the same pattern as plain text from elsewhere, in either sign mode.
TEST_F(PasteAndOperationsTest, TheCLiteralHoldsEveryDigitOfTheWidth) {
  const struct {
    int Width;
    bool Signed;
    const char* Value;
    const char* Literal;
  } cases[] = {
      {4, false, "0x7", "0x7"},
      {8, true, "-91", "0xA5"},
      {16, false, "0x2A", "0x002A"},
      {64, true, "-2", "0xFFFFFFFFFFFFFFFE"},
  };
  // At eight bits -91 is 256 - 91 = 165, hence 0xA5; at sixteen bits 0x2A is padded to four
  // digits.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Literal);
    Harness.SelectWidth(c.Width);
    Harness.SelectSigned(c.Signed);
    Paste(c.Value);
    const std::string value = Form.EditDec.Text();
    Form.mmCopyCLiteral.Click();
    EXPECT_EQ(Harness.Platform.Clipboard, c.Literal);
    Form.mmClearAllBits.Click();
    // Goes through the helper on purpose, so only the literal's own text can tell the base.
    Paste(c.Literal);
    EXPECT_EQ(Form.EditDec.Text(), value) << "read back as plain text";
  }
}

TEST_F(PasteAndOperationsTest, PlainTextFromElsewhereIsNeverReadAsADifferentNumberSilently) {
  Harness.SelectWidth(32);
  // The digits are valid in all three bases and the leading zeros hint at no single one, so the
  // paste is refused and 255 stays.
  Paste("00070501254");
  EXPECT_EQ(Form.EditDec.Text(), "255");
  EXPECT_EQ(Form.StatusPaneMain.Caption(),
            "  00070501254 could be hexadecimal, octal or decimal; write 0x\u2026, 0o\u2026 or "
            "0d\u2026");
  EXPECT_EQ(Form.StatusPaneMain.FillColor(), clRed);
  // The letters leave hexadecimal as the only reading, so no prefix is needed.
  Paste("00E282AC");
  EXPECT_EQ(Form.EditDec.Text(), std::to_string(0xE282AC));
  // Without leading zeros, digits alone are taken as decimal, and a note says so without red.
  Paste("1234");
  EXPECT_EQ(Form.EditDec.Text(), "1234");
  EXPECT_EQ(Form.StatusPaneMain.FillColor(), clBtnFace);
  EXPECT_EQ(Form.StatusPaneMain.Caption(),
            "  1234 read as decimal; write 0x\u2026, 0o\u2026 or 0b\u2026 for another base");
  EXPECT_TRUE(Harness.Platform.FireTimer("StatusReason"));
  EXPECT_NE(Form.StatusPaneMain.Caption().find("Range"), std::string::npos);
}

// One menu operation with its sign mode and the bit text before and after it. Item is the
// component's name, by which the test finds the menu item.
struct TOperationCase {
  const char* Name;
  const char* Item;
  bool Signed;
  const char* Before;
  const char* After;
};

TEST_F(PasteAndOperationsTest, OperationsWorkOnTheValueAtTheCurrentWidth) {
  const TOperationCase cases[] = {
      {"shift left", "mmShiftLeft", false, "10010110", "00101100"},
      {"logical shift right", "mmShiftRight", false, "10010110", "01001011"},
      {"arithmetic shift right", "mmShiftRight", true, "10010110", "11001011"},
      {"rotate left", "mmRotateLeft", false, "10010110", "00101101"},
      {"rotate right", "mmRotateRight", false, "10010111", "11001011"},
      {"reverse", "mmReverseBits", false, "10010110", "01101001"},
      {"negate", "mmNegate", true, "00000001", "11111111"},
      {"increment wraps", "mmIncrement", false, "11111111", "00000000"},
      {"decrement wraps", "mmDecrement", true, "00000000", "11111111"},
  };
  // Shift right appears twice with the same starting bits: unsigned brings in a 0 at the top,
  // signed repeats the sign bit. Each case sets its sign mode before its value, so the order of
  // the cases does not matter.
  for (const TOperationCase& c : cases) {
    SCOPED_TRACE(c.Name);
    (c.Signed ? Form.mmSignedNumber : Form.mmUnSignedNumber).Click();
    Harness.SetValue(c.Before);
    dynamic_cast<TMenuItem&>(*Form.FindComponent(c.Item)).Click();
    EXPECT_EQ(Harness.Bits(), c.After);
    // Each operation also logs its result in decimal, in the sign mode of the case.
    EXPECT_EQ(LastLogLine(), "  " + Form.EditDec.Text());
  }
}

TEST_F(PasteAndOperationsTest, BytesSwapFromSixteenBitsOn) {
  EXPECT_FALSE(Form.mmSwapBytes.Enabled());
  // Clicking the disabled item must do nothing, so 255 stays.
  Form.mmSwapBytes.Click();
  EXPECT_EQ(Form.EditDec.Text(), "255");
  Form.mm16BitWidth.Click();
  EXPECT_TRUE(Form.mmSwapBytes.Enabled());
  Form.mmSwapBytes.Click();
  // At sixteen bits 255 is 0x00FF, and swapping its two bytes gives 0xFF00.
  EXPECT_EQ(Harness.HexText(), "FF00");
  Form.mm4BitWidth.Click();
  EXPECT_FALSE(Form.mmSwapBytes.Enabled());
}

}  // namespace
