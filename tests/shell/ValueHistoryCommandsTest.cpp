/*
 * These tests check undo and redo by comparing everything the user sees, not just the number. Each
 * change to the value adds a step, while changes of width or sign add none. Typing gathers into
 * one step until the TypingPause timer fires or the box is left. Undo restores all 64 bits, and
 * the cells then show them at whatever width is current.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EditTyping.h"
#include "Harness.h"

namespace {

// Everything the user sees of the value: every bit cell (hidden ones too), the digit cells,
// the decimal box and the log.
struct TShown {
  std::string AllBits;
  std::string Hex;
  std::string Oct;
  std::string Decimal;
  std::vector<std::string> Log;

  bool operator==(const TShown& other) const {
    return AllBits == other.AllBits && Hex == other.Hex && Oct == other.Oct &&
           Decimal == other.Decimal && Log == other.Log;
  }
};

// Lets gtest print a snapshot when a comparison fails. It writes the bits and the decimal text
// only, although equality also covers the hexadecimal and octal cells and the log.
std::ostream& operator<<(std::ostream& out, const TShown& shown) {
  return out << shown.AllBits << " dec " << shown.Decimal;
}

class ValueHistoryCommandsTest : public ::testing::Test {
 protected:
  TShown Shown() const {
    // GetAllBits also includes the bits beyond the current width, so a step that lost them would
    // make two snapshots differ.
    TShown shown{Harness.App.Values->GetAllBits(),
                 Harness.HexText(),
                 Harness.OctText(),
                 Form.EditDec.Text(),
                 {}};
    for (int line = 0; line < Form.MemoOut.LineCount(); ++line)
      shown.Log.push_back(Form.MemoOut.GetLine(line));
    return shown;
  }
  void Paste(const std::string& text) {
    Harness.Platform.SetClipboardText(text);
    Form.mmPasteValue.Click();
  }

  THarness Harness;
  TFormMain& Form = Harness.Form;
};

TEST_F(ValueHistoryCommandsTest, MixedChangesUndoToTheStartAndRedoToTheEnd) {
  Form.mm16BitWidth.Click();
  Form.mmOutputHex.Click();
  const std::vector<std::function<void()>> changes = {
      [&] { Harness.Click(Form.Bit(3)); },
      [&] { Harness.Click(Form.Hex(2)); },
      [&] {
        Form.FocusControl(Form.PanelDec);
        // The first key replaces the whole text and the rest follow it, giving 4660. Firing the
        // pause closes the typing step before the next change begins.
        TypeOverAll(Harness, "4");
        Type(Harness, "660");
        Harness.Platform.FireTimer("TypingPause");
      },
      [&] { Form.mmShiftLeft.Click(); },
      [&] { Paste("0xBEEF"); },
      [&] { Form.mmNegate.Click(); },
      [&] { Form.mmIncrement.Click(); },
      [&] { Form.mmRotateRight.Click(); },
      [&] { Form.mmInvertAllBits.Click(); },
      [&] { Form.BtnClearBits.Click(); },
  };
  // The state before the first change is entry 0, so ten changes give eleven snapshots and seen[n]
  // is the state after change n.
  std::vector<TShown> seen{Shown()};
  for (const auto& change : changes) {
    change();
    seen.push_back(Shown());
    // The loops below expect one undo per change, so a change that left everything the same would
    // shift every later comparison.
    ASSERT_FALSE(seen.back() == seen[seen.size() - 2]) << "each change sets a new value";
  }
  EXPECT_EQ(seen[3].Decimal, "4660") << "the typed number is one step";

  for (size_t step = seen.size() - 1; step > 0; --step) {
    Form.mmUndo.Click();
    EXPECT_EQ(Shown(), seen[step - 1]) << "undo to step " << step - 1;
  }
  EXPECT_FALSE(Form.mmUndo.Enabled());
  for (size_t step = 1; step < seen.size(); ++step) {
    Form.mmRedo.Click();
    EXPECT_EQ(Shown(), seen[step]) << "redo to step " << step;
  }
  EXPECT_FALSE(Form.mmRedo.Enabled());
  EXPECT_TRUE(Form.mmUndo.Enabled());
}

TEST_F(ValueHistoryCommandsTest, AnUndoneValueShowsAtTheCurrentWidth) {
  Form.mm16BitWidth.Click();
  Harness.SetValue("0001001000110100");  // 0x1234
  Harness.Click(Form.Bit(0));            // 0x1235
  Form.mm8BitWidth.Click();
  // At 8 bits only 0x35 of 0x1235 shows, which is 53; the undo brings back 0x1234, whose low byte
  // 0x34 is 52.
  EXPECT_EQ(Form.EditDec.Text(), "53");
  Form.mmUndo.Click();
  EXPECT_EQ(Harness.Bits(), "00110100");
  EXPECT_EQ(Form.EditDec.Text(), "52");
  EXPECT_EQ(Harness.HexText(), "34");
  Form.mm16BitWidth.Click();
  EXPECT_EQ(Harness.HexText(), "1234") << "the hidden bits came back too";
}

TEST_F(ValueHistoryCommandsTest, AnUndoneValueShowsACutOctalDigitWithinTheWidthOnly) {
  Form.mm64BitWidth.Click();
  // Bits 32 and 0 are set. The eleventh octal digit from the right covers bits 30 to 32, so it is
  // 4 at 64 bits, but at 32 bits its third bit is cut off and it must show 0.
  Harness.SetValue("0000000000000000000000000000000100000000000000000000000000000001");
  Harness.Click(Form.Bit(1));
  Form.mm32BitWidth.Click();
  Form.mmUndo.Click();
  EXPECT_EQ(Harness.OctText(), "00000000001") << "bit 32 lies beyond the width";
  Form.mm64BitWidth.Click();
  EXPECT_EQ(Harness.OctText(), "0000000000040000000001");
}

TEST_F(ValueHistoryCommandsTest, WidthAndSignChangesAreNoSteps) {
  Harness.Click(Form.Bit(7));  // 255 becomes 127
  Form.mm16BitWidth.Click();
  Form.mmSignedNumber.Click();
  // One undo leads straight back to 255, past the width and sign changes, and both of those stay
  // as chosen.
  Form.mmUndo.Click();
  EXPECT_EQ(Form.EditDec.Text(), "255");
  EXPECT_TRUE(Form.mm16BitWidth.Checked());
  EXPECT_TRUE(Form.mmSignedNumber.Checked());
}

TEST_F(ValueHistoryCommandsTest, TypingIsOneStepUntilItPausesOrLeavesTheBox) {
  Form.FocusControl(Form.PanelDec);
  TypeOverAll(Harness, "1");
  Type(Harness, "2");
  EXPECT_EQ(Harness.Platform.Timers.count("TypingPause"), 1u);
  // The pause closes the step that ends in 12, leaving the box closes the one that ends in 123,
  // and the backspace starts a third. Undo therefore shows 123, 12 and 255 in turn.
  Harness.Platform.FireTimer("TypingPause");
  Type(Harness, "3");
  Form.EditDec.Exit();
  Type(Harness, "\b");
  EXPECT_EQ(Form.EditDec.Text(), "12");
  Form.mmUndo.Click();
  EXPECT_EQ(Form.EditDec.Text(), "123");
  Form.mmUndo.Click();
  EXPECT_EQ(Form.EditDec.Text(), "12");
  Form.mmUndo.Click();
  EXPECT_EQ(Form.EditDec.Text(), "255");
}

TEST_F(ValueHistoryCommandsTest, NothingIsRememberedBeforeTheStartOrAfterTheEnd) {
  EXPECT_FALSE(Form.mmUndo.Enabled()) << "loading the settings is no step";
  EXPECT_FALSE(Form.mmRedo.Enabled());
  Form.mmUndo.Click();
  EXPECT_EQ(Form.EditDec.Text(), "255");
  Form.FocusControl(Form.PanelDec);
  // The key leaves a TypingPause timer pending. Teardown does not remove it from the platform, so
  // its action still runs later and must cope with the controllers being gone.
  Type(Harness, "\b");
  Form.FormCloseQuery();
  EXPECT_TRUE(Harness.Platform.FireTimer("TypingPause")) << "the pause after the end does nothing";
}

}  // namespace
