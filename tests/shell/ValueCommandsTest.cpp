/*
 * These tests cover the commands that clear, set, invert and copy the value, at several widths and
 * both signs. A test picks a width through the menu, writes a bit pattern, runs a command and
 * reads back the cells, the decimal box, the log or the clipboard. Bits above the current width
 * are hidden but keep their values, which is why one test reads all the bit cells.
 */
#include <gtest/gtest.h>

#include <string>

#include "Harness.h"

namespace {

class ValueCommandsTest : public ::testing::Test {
 protected:
  void UseWidth(int width) {
    // The width is chosen by a click on the item whose Tag matches, so the form's own handler
    // runs. A width that no item carries changes nothing.
    for (TMenuItem* item : {&Form.mm4BitWidth, &Form.mm8BitWidth, &Form.mm16BitWidth,
                            &Form.mm32BitWidth, &Form.mm64BitWidth})
      if (item->Tag == width) item->Click();
  }
  std::string AllBitCells() const {
    std::string bits;
    // Counting down puts the highest bit first, the order in which bit strings are written here.
    for (int n = TFormMain::BitCount - 1; n >= 0; --n) bits += Form.Bit(n).Caption();
    return bits;
  }

  THarness Harness;
  TFormMain& Form = Harness.Form;
};

struct TFillCase {
  int Width;  // 0: no width item checked
  TMenuItem& (*Item)(TFormMain&);
  char Bit;
};

TEST_F(ValueCommandsTest, ClearAndSetWriteTheWholeWidthAndRefreshTheLog) {
  const TFillCase cases[] = {
      {16, [](TFormMain& f) -> TMenuItem& { return f.mmClearAllBits; }, '0'},
      {16, [](TFormMain& f) -> TMenuItem& { return f.mmSetAllBits; }, '1'},
      {4, [](TFormMain& f) -> TMenuItem& { return f.mmSetAllBits; }, '1'},
      {0, [](TFormMain& f) -> TMenuItem& { return f.mmSetAllBits; }, '1'},
      {0, [](TFormMain& f) -> TMenuItem& { return f.mmClearAllBits; }, '0'},
  };
  for (const TFillCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Width) + c.Bit);
    UseWidth(c.Width == 0 ? 64 : c.Width);
    // With the only checked item unchecked no width is selected, and the commands are then
    // expected to fill all 64 bits.
    if (c.Width == 0) Form.mm64BitWidth.SetChecked(false);
    const size_t width = static_cast<size_t>(c.Width == 0 ? 64 : c.Width);
    // Ones at both ends with zeros between, such as 1001 at width 4, differ from all zeros and
    // from all ones, so neither command can pass by doing nothing.
    Harness.SetValue("1" + std::string(width - 2, '0') + "1");
    c.Item(Form).Click();
    EXPECT_EQ(Harness.Bits(), std::string(width, c.Bit));
    EXPECT_EQ(Form.MemoOut.GetLine(Form.MemoOut.LineCount() - 1), "  " + Form.EditDec.Text());
  }
}

TEST_F(ValueCommandsTest, PanesClearAndSetOnTheirClick) {
  Form.BtnClearBits.Click();
  EXPECT_EQ(Form.EditDec.Text(), "0");
  EXPECT_EQ(Form.MemoOut.GetLine(10), "  0");
  Form.BtnSetBits.MouseDown();
  EXPECT_EQ(Form.EditDec.Text(), "0") << "the value is set on the click, not the press";
  Form.BtnSetBits.Click();
  Form.BtnSetBits.MouseUp();
  EXPECT_EQ(Form.EditDec.Text(), "255");
}

TEST_F(ValueCommandsTest, InvertFlipsEveryBitOfTheWidthAndKeepsTheHiddenOnes) {
  UseWidth(64);
  // The sixty ones above the low four bits become the hidden part once the width drops to 4;
  // inverting them by mistake would show as zeros in the last check.
  Harness.SetValue(std::string(60, '1') + "0000");
  UseWidth(4);
  Harness.SetValue("0101");
  Form.mmInvertAllBits.Click();
  EXPECT_EQ(Harness.Bits(), "1010");
  EXPECT_EQ(Form.EditDec.Text(), "10");
  EXPECT_EQ(Form.MemoOut.GetLine(6), "  10");
  EXPECT_EQ(AllBitCells(), std::string(60, '1') + "1010");
}

struct TCopyCase {
  int Width;
  bool Signed;
  const char* Bits;
  // A null pointer means the binary copy must equal Bits, which spares repeating the 64 ones.
  const char* Binary;
  const char* Hexadecimal;
  const char* Octal;
  const char* Decimal;
};

TEST_F(ValueCommandsTest, CopiesPutTheEnabledDigitsOnTheClipboard) {
  const std::string ones(64, '1');
  const TCopyCase cases[] = {
      {16, false, "1011111011101111", "1011111011101111", "BEEF", "137357", "48879"},
      {16, true, "1011111011101111", "1011111011101111", "BEEF", "137357", "-16657"},
      {4, false, "1001", "1001", "9", "11", "9"},
      {64, true, ones.c_str(), nullptr, "FFFFFFFFFFFFFFFF", "1777777777777777777777", "-1"},
  };
  for (const TCopyCase& c : cases) {
    SCOPED_TRACE(c.Decimal);
    (c.Signed ? Form.mmSignedNumber : Form.mmUnSignedNumber).Click();
    UseWidth(c.Width);
    Harness.SetValue(c.Bits);
    Form.mmCopyBinary.Click();
    EXPECT_EQ(Harness.Platform.Clipboard, c.Binary ? c.Binary : c.Bits);
    Form.mmCopyHexadecimal.Click();
    EXPECT_EQ(Harness.Platform.Clipboard, c.Hexadecimal);
    Form.mmCopyOctal.Click();
    EXPECT_EQ(Harness.Platform.Clipboard, c.Octal);
    Form.mmCopyDecimal.Click();
    EXPECT_EQ(Harness.Platform.Clipboard, c.Decimal);
  }
}

TEST_F(ValueCommandsTest, CopyDecimalLeavesTheTextSelected) {
  // The selection starts as a bare caret inside 255, so the full selection found afterwards is the
  // command's work.
  Form.EditDec.SetSelection(1, 0);
  Form.mmCopyDecimal.Click();
  EXPECT_EQ(Form.EditDec.SelStart(), 0);
  EXPECT_EQ(Form.EditDec.SelLength(), 3);
  EXPECT_EQ(Harness.Platform.Clipboard, "255");
}

}  // namespace
