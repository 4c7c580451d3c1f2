#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harness.h"

namespace {

class PasteAndOperationsTest : public ::testing::Test {
 protected:
  void Paste(const std::string& text) {
    Harness.Platform.Clipboard = text;
    Harness.Platform.Calls.clear();
    Form.mmPasteValue.Click();
  }
  std::string LastLogLine() const { return Form.MemoOut.GetLine(Form.MemoOut.LineCount() - 1); }

  THarness Harness;
  TFormMain& Form = Harness.Form;
};

TEST_F(PasteAndOperationsTest, APastedNumberThatFitsIsTheNewValueEverywhere) {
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

TEST_F(PasteAndOperationsTest, ARefusedPasteFlashesSaysWhyAndThenShowsTheRangeAgain) {
  const std::string range = Form.StatusPaneMain.Caption();
  const struct {
    const char* Clipboard;
    const char* Reason;
  } cases[] = {
      {"0x1FF", "  0x1FF needs 9 bits; the width is 8"},
      {"256", "  256 is outside the range 0 to 255"},
      {"-1", "  -1 is outside the range 0 to 255"},
      {"twelve", "  \"twelve\" is not a number"},
      {"", "  The clipboard holds no number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Clipboard);
    Paste(c.Clipboard);
    EXPECT_EQ(Form.EditDec.Text(), "255");
    EXPECT_EQ(Harness.Platform.Calls, (std::vector<std::string>{"RepaintNow StatusPaneMain",
                                                                "Sleep 1000", "FlushKeyMessages"}));
    EXPECT_EQ(Form.StatusPaneMain.FillColor(), clBtnFace);
    EXPECT_EQ(Form.StatusPaneMain.Caption(), c.Reason);
    EXPECT_TRUE(Harness.Platform.FireTimer("StatusReason"));
    EXPECT_EQ(Form.StatusPaneMain.Caption(), range);
  }
  EXPECT_FALSE(Form.mmUndo.Enabled()) << "a refused paste is no step";
}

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
  for (const TOperationCase& c : cases) {
    SCOPED_TRACE(c.Name);
    (c.Signed ? Form.mmSignedNumber : Form.mmUnSignedNumber).Click();
    Harness.SetValue(c.Before);
    dynamic_cast<TMenuItem&>(*Form.FindComponent(c.Item)).Click();
    EXPECT_EQ(Harness.Bits(), c.After);
    EXPECT_EQ(LastLogLine(), "  " + Form.EditDec.Text());
  }
}

TEST_F(PasteAndOperationsTest, BytesSwapFromSixteenBitsOn) {
  EXPECT_FALSE(Form.mmSwapBytes.Enabled());
  Form.mmSwapBytes.Click();
  EXPECT_EQ(Form.EditDec.Text(), "255");
  Form.mm16BitWidth.Click();
  EXPECT_TRUE(Form.mmSwapBytes.Enabled());
  Form.mmSwapBytes.Click();
  EXPECT_EQ(Harness.HexText(), "FF00");
  Form.mm4BitWidth.Click();
  EXPECT_FALSE(Form.mmSwapBytes.Enabled());
}

}  // namespace
