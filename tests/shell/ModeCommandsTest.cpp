/*
 * Checks the commands that choose width, sign mode and output base. Each can be given by a menu
 * item or by a pane, and both ways must end in the same state: one checked item, one filled pane,
 * and matching cells, boxes, log and range text. The tests start from the first-run modes and
 * often plant a wrong text beforehand, so that a refresh, or its absence, can be seen.
 * SettingsLoaded decides how much a command updates: while it is false, parts of the display are
 * left alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harness.h"

namespace {

class ModeCommandsTest : public ::testing::Test {
 protected:
  // The filled pane of a group, by name; "" when none or more than one is filled.
  static std::string FilledPane(const std::vector<TPane*>& group) {
    // Stays empty until a filled pane is met, so a group without one gives "".
    std::string filled;
    for (const TPane* pane : group) {
      // clInfoBk marks the chosen pane and clBtnFace the others. A third colour is reported as a
      // failure and the pane is not counted as chosen.
      if (pane->FillColor() != clInfoBk) {
        EXPECT_EQ(pane->FillColor(), clBtnFace) << pane->Name();
        continue;
      }
      // A second filled pane gives "", which matches no pane name, so comparing with a name proves
      // that exactly one is filled.
      if (!filled.empty()) return "";
      filled = pane->Name();
    }
    return filled;
  }
  // The same convention for menu items: the name of the single checked one, or "" for none or
  // several.
  static std::string CheckedItem(const std::vector<TMenuItem*>& group) {
    std::string checked;
    for (const TMenuItem* item : group) {
      if (!item->Checked()) continue;
      if (!checked.empty()) return "";
      checked = item->Name();
    }
    return checked;
  }
  // The full group has to be listed, because a pane left out could stay filled without being
  // noticed.
  std::vector<TPane*> WidthPanes() {
    return {&Form.Btn4Bit, &Form.Btn8Bit, &Form.Btn16Bit, &Form.Btn32Bit, &Form.Btn64Bit};
  }
  std::vector<TMenuItem*> WidthItems() {
    return {&Form.mm4BitWidth, &Form.mm8BitWidth, &Form.mm16BitWidth, &Form.mm32BitWidth,
            &Form.mm64BitWidth};
  }
  std::vector<TPane*> OutputPanes() {
    return {&Form.BtnDecOutput, &Form.BtnHexOutput, &Form.BtnOctOutput};
  }
  std::vector<TMenuItem*> OutputItems() {
    return {&Form.mmOutputDec, &Form.mmOutputHex, &Form.mmOutputOct};
  }

  THarness Harness;
  TFormMain& Form = Harness.Form;
};

// The first-run modes are 8 bits, unsigned and decimal, with all eight bits set, hence 255. The
// checks cover each place that shows a mode, since these are updated separately and could drift
// apart.
TEST_F(ModeCommandsTest, StartUpShowsTheFirstRunModesEverywhere) {
  EXPECT_TRUE(Form.SettingsLoaded);
  EXPECT_EQ(CheckedItem(WidthItems()), "mm8BitWidth");
  EXPECT_EQ(FilledPane(WidthPanes()), "Btn8Bit");
  EXPECT_EQ(CheckedItem({&Form.mmUnSignedNumber, &Form.mmSignedNumber}), "mmUnSignedNumber");
  EXPECT_EQ(FilledPane({&Form.BtnUnsigned, &Form.BtnSigned}), "BtnUnsigned");
  EXPECT_EQ(CheckedItem(OutputItems()), "mmOutputDec");
  EXPECT_EQ(FilledPane(OutputPanes()), "BtnDecOutput");
  EXPECT_EQ(Form.PanelSumTitle.Caption(), "  Decimal");
  EXPECT_EQ(Form.PanelDecTitle.FontColor(), clYellow);
  EXPECT_EQ(Form.PanelHexTitle.FontColor(), clWhite);
  EXPECT_EQ(Form.PanelOctTitle.FontColor(), clWhite);
  EXPECT_EQ(Form.PanelBitsTitle.FontColor(), clWhite);
  EXPECT_EQ(Form.StatusPaneMain.Caption(), "  8 Bit unsigned integer  -  Range  0 .. 255");
  EXPECT_EQ(Harness.Bits(), "11111111");
  EXPECT_EQ(Form.EditDec.Text(), "255");
  // In decimal the log has a line for each bit plus three more: 8 + 3 = 11. The last one, index
  // 10, holds the total.
  EXPECT_EQ(Form.MemoOut.LineCount(), 11);
  EXPECT_EQ(Form.MemoOut.GetLine(10), "  255");
  EXPECT_TRUE(Form.mmWordWrapNotes.Checked());
  EXPECT_FALSE(Form.mmAutoScroll.Checked());
  EXPECT_FALSE(Form.mmAlwaysOnTop.Checked());
  // Bit 8 is the first cell above the width.
  EXPECT_FALSE(Form.Bit(8).Enabled());
}

// The fault a new user met: with no width chosen at start, typing into the box after a click
// left the box and the bits disagreeing.
TEST_F(ModeCommandsTest, AfterStartUpTheBoxAndTheBitsAgree) {
  // The click takes 255 down to 127, and the typed 5 must then replace that value in full: binary
  // 00000101, hex 05, with the leading zeros of the width.
  Harness.Click(Form.Bit(7));
  Form.EditDec.SetText("5");
  EXPECT_EQ(Form.EditDec.Text(), "5");
  EXPECT_EQ(Harness.Bits(), "00000101");
  EXPECT_EQ(Harness.HexText(), "05");
}

struct TRangeCase {
  int Width;
  bool Signed;
  const char* Status;
};

// Signed ranges run from -2^(n-1) to 2^(n-1) - 1, so -128 .. 127 at 8 bits. The 64-bit limits show
// that the text is made without overflow or rounding.
TEST_F(ModeCommandsTest, RangeTextOfEveryWidthAndSignMode) {
  const TRangeCase cases[] = {
      {4, false, "  4 Bit unsigned integer  -  Range  0 .. 15"},
      {4, true, "  4 Bit signed integer  -  Range  -8 .. 7"},
      {8, false, "  8 Bit unsigned integer  -  Range  0 .. 255"},
      {8, true, "  8 Bit signed integer  -  Range  -128 .. 127"},
      {16, false, "  16 Bit unsigned integer  -  Range  0 .. 65535"},
      {16, true, "  16 Bit signed integer  -  Range  -32768 .. 32767"},
      {32, false, "  32 Bit unsigned integer  -  Range  0 .. 4294967295"},
      {32, true, "  32 Bit signed integer  -  Range  -2147483648 .. 2147483647"},
      {64, false, "  64 Bit unsigned integer  -  Range  0 .. 18446744073709551615"},
      {64, true, "  64 Bit signed integer  -  Range  -9223372036854775808 .. 9223372036854775807"},
  };
  for (const TRangeCase& c : cases) {
    SCOPED_TRACE(c.Status);
    (c.Signed ? Form.mmSignedNumber : Form.mmUnSignedNumber).Click();
    // The item is found by its Tag, the same number the command reads. Sign mode is clicked first,
    // so the text checked below is the one written by the width change.
    for (TMenuItem* item : WidthItems())
      if (item->Tag == c.Width) item->Click();
    EXPECT_EQ(Form.StatusPaneMain.Caption(), c.Status);
  }
}

// One width is chosen by pane and another by menu item, and both must mark the item and the pane.
TEST_F(ModeCommandsTest, WidthPaneAndItemChooseTheWidthEverywhere) {
  Form.Btn16Bit.Click();
  EXPECT_EQ(CheckedItem(WidthItems()), "mm16BitWidth");
  EXPECT_EQ(FilledPane(WidthPanes()), "Btn16Bit");
  EXPECT_EQ(Harness.App.BitDigits->Width, 16);
  EXPECT_TRUE(Form.Bit(15).Enabled());
  EXPECT_FALSE(Form.Bit(16).Enabled());
  // Widening adds zeros above the old value instead of copying its top bit: FF becomes 00FF.
  EXPECT_EQ(Harness.HexText(), "00FF");
  // 16 bit lines plus the same three give 19; the 4-bit log further down has 7.
  EXPECT_EQ(Form.MemoOut.LineCount(), 19);

  Form.mm4BitWidth.Click();
  EXPECT_EQ(CheckedItem(WidthItems()), "mm4BitWidth");
  EXPECT_EQ(FilledPane(WidthPanes()), "Btn4Bit");
  // Only the lower four of the eight set bits count now, which makes 15.
  EXPECT_EQ(Form.EditDec.Text(), "15");
  EXPECT_EQ(Form.MemoOut.LineCount(), 7);
  // The bits above the width stay in the hidden cells and come back with a wider width.
  Form.Btn64Bit.Click();
  EXPECT_EQ(Form.EditDec.Text(), "255");
}

// Choosing the current width again is not skipped. The planted caption and the disabled cell are
// both put right, so the command can serve to bring the display back in step.
TEST_F(ModeCommandsTest, TheActiveWidthChosenAgainStillRunsTheWidthChange) {
  Form.StatusPaneMain.SetCaption("stale");
  Form.Bit(3).SetEnabled(false);
  Form.Btn8Bit.Click();
  EXPECT_TRUE(Form.Bit(3).Enabled());
  EXPECT_EQ(Form.StatusPaneMain.Caption(), "  8 Bit unsigned integer  -  Range  0 .. 255");
}

// Start-up can pass a control other than a pane or menu item, as the width is read from the
// sender's Tag. With SettingsLoaded false the marks and the range still follow.
TEST_F(ModeCommandsTest, WhileLoadingTheWidthWritesTheRangeButLeavesTheLogLayout) {
  Form.SettingsLoaded = false;
  Form.JvComputerInfo.Tag = 32;
  Harness.App.Actions->BitWidthPaneClick(Form.JvComputerInfo);
  EXPECT_EQ(FilledPane(WidthPanes()), "Btn32Bit");
  EXPECT_EQ(CheckedItem(WidthItems()), "mm32BitWidth");
  EXPECT_EQ(Form.StatusPaneMain.Caption(), "  32 Bit unsigned integer  -  Range  0 .. 4294967295");
  // The log keeps its 8-bit layout of 11 lines; rebuilt for 32 bits it would have 35.
  EXPECT_EQ(Form.MemoOut.LineCount(), 11);
}

// The bits stay the same and are only read differently: eight ones are 255 unsigned and -1 signed.
// The log's last line follows the decimal box both times.
TEST_F(ModeCommandsTest, SignPaneAndItemChooseTheSignModeEverywhere) {
  Form.BtnSigned.Click();
  EXPECT_EQ(CheckedItem({&Form.mmUnSignedNumber, &Form.mmSignedNumber}), "mmSignedNumber");
  EXPECT_EQ(FilledPane({&Form.BtnUnsigned, &Form.BtnSigned}), "BtnSigned");
  EXPECT_EQ(Form.EditDec.Text(), "-1");
  EXPECT_EQ(Form.MemoOut.GetLine(10), "  -1");
  EXPECT_EQ(Form.StatusPaneMain.Caption(), "  8 Bit signed integer  -  Range  -128 .. 127");

  Form.mmUnSignedNumber.Click();
  EXPECT_EQ(FilledPane({&Form.BtnUnsigned, &Form.BtnSigned}), "BtnUnsigned");
  EXPECT_EQ(Form.EditDec.Text(), "255");
  EXPECT_EQ(Form.MemoOut.GetLine(10), "  255");
}

// Three places are spoiled on purpose: a hex cell, a log line and the range text. The click must
// restore them from the bits, which were not touched; the low four are ones, hence "F".
TEST_F(ModeCommandsTest, TheActiveSignModeChosenAgainDerivesTheViewsAndRefreshesLogAndRange) {
  Form.Hex(0).SetCaption("0");
  Form.MemoOut.SetLine(1, "stale");
  Form.StatusPaneMain.SetCaption("stale");
  Form.mmUnSignedNumber.Click();
  EXPECT_EQ(Form.Hex(0).Caption(), "F");
  // Bit lines start at index 1 with bit 0.
  EXPECT_EQ(Form.MemoOut.GetLine(1), "  Bit 0 = 1");
  EXPECT_EQ(Form.StatusPaneMain.Caption(), "  8 Bit unsigned integer  -  Range  0 .. 255");
}

// The decimal box follows even now, but the log and the range text wait. This differs from a width
// change, which writes the range text while loading too.
TEST_F(ModeCommandsTest, WhileLoadingTheSignModeLeavesLogAndRangeAlone) {
  Form.SettingsLoaded = false;
  Form.MemoOut.SetLine(1, "stale");
  Form.StatusPaneMain.SetCaption("stale");
  // The handler is called directly with the item as sender, which runs it without a click.
  Harness.App.Actions->SelectSigned(Form.mmSignedNumber);
  EXPECT_EQ(Form.EditDec.Text(), "-1");
  EXPECT_EQ(Form.MemoOut.GetLine(1), "stale");
  EXPECT_EQ(Form.StatusPaneMain.Caption(), "stale");
}

struct TOutputCase {
  char Key;
  const char* Item;
  const char* Pane;
  const char* Title;
  const char* SumTitle;
  int Lines;  // at 8 bits
};

TEST_F(ModeCommandsTest, OutputItemAndPaneChooseTheBaseEverywhere) {
  const TOutputCase cases[] = {
      {'H', "mmOutputHex", "BtnHexOutput", "PanelHexTitle", "  Hexadecimal", 5},
      {'O', "mmOutputOct", "BtnOctOutput", "PanelOctTitle", "  Octal", 6},
      {'D', "mmOutputDec", "BtnDecOutput", "PanelDecTitle", "  Decimal", 11},
  };
  // The order of the cases matters. Start-up is decimal and the list ends with decimal, so each
  // step in both rounds is a real change; choosing the active base would do nothing and prove
  // nothing.
  for (bool byPane : {false, true})
    for (const TOutputCase& c : cases) {
      SCOPED_TRACE(std::string(c.Item) + (byPane ? " pane" : " item"));
      if (byPane)
        dynamic_cast<TPane*>(Form.FindComponent(c.Pane))->Click();
      else
        dynamic_cast<TMenuItem*>(Form.FindComponent(c.Item))->Click();
      EXPECT_EQ(CheckedItem(OutputItems()), c.Item);
      EXPECT_EQ(FilledPane(OutputPanes()), c.Pane);
      EXPECT_EQ(Form.PanelSumTitle.Caption(), c.SumTitle);
      // The title of the chosen base turns yellow and the other two must go back to white.
      for (TPanel* title : {&Form.PanelDecTitle, &Form.PanelHexTitle, &Form.PanelOctTitle})
        EXPECT_EQ(title->FontColor(), title->Name() == c.Title ? clYellow : clWhite)
            << title->Name();
      // The log has a line for each digit plus three: 2 hex digits give 5 lines, 3 octal digits
      // give 6 and 8 bits give 11.
      EXPECT_EQ(Form.MemoOut.LineCount(), c.Lines);
    }
}

// Unlike width and sign mode, the active base is skipped when chosen again. The planted line would
// be overwritten by a rebuild, so its survival shows that neither the item nor the pane caused
// one.
TEST_F(ModeCommandsTest, TheActiveOutputBaseChosenAgainChangesNothing) {
  Form.MemoOut.SetLine(1, "kept");
  Form.mmOutputDec.Click();
  Form.BtnDecOutput.Click();
  EXPECT_EQ(Form.MemoOut.GetLine(1), "kept");
  EXPECT_EQ(Form.MemoOut.LineCount(), 11);
}

// The pressed look follows the mouse button alone, so pressing and releasing are tested without a
// click.
TEST_F(ModeCommandsTest, NinePanesShowThePressedLookOnlyWhileHeld) {
  for (TPane* pane :
       {&Form.BtnSetBits, &Form.BtnClearBits, &Form.Btn4Bit, &Form.Btn8Bit, &Form.Btn16Bit,
        &Form.Btn32Bit, &Form.Btn64Bit, &Form.BtnSigned, &Form.BtnUnsigned}) {
    SCOPED_TRACE(pane->Name());
    pane->MouseDown();
    EXPECT_EQ(pane->FrameStyle(), TFrameStyle::ButtonDown);
    pane->MouseUp();
    EXPECT_EQ(pane->FrameStyle(), TFrameStyle::Flat);
  }
  // The output panes are the exception and stay flat even while the button is down.
  for (TPane* pane : OutputPanes()) {
    pane->MouseDown();
    EXPECT_EQ(pane->FrameStyle(), TFrameStyle::Flat) << pane->Name();
  }
}

}  // namespace
