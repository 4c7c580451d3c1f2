/*
 * Drives the form's decimal entry box with typed and pasted text and checks that the box, the
 * digit cells, the log and the recorded platform calls agree afterwards. Most cases run once for
 * each width and sign mode, take their numbers from one table of limits and begin from a known
 * value written through the value store. The remaining fixtures pin one mode, or replay the
 * start-up to look at the guard that makes the change handler skip a change. Input ends in one of
 * four ways: it is accepted, replaced after a flash, replaced silently, or stopped by an
 * exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditTyping.h"
#include "Harness.h"
#include "MachineValue.h"

namespace {

struct TMode {
  int Width;
  bool Signed;
};

// Gives each mode a test name suffix such as W8Signed. GoogleTest accepts only letters, digits and
// underscores here, and no two modes may share a name.
std::string ModeName(const testing::TestParamInfo<TMode>& info) {
  return "W" + std::to_string(info.param.Width) + (info.param.Signed ? "Signed" : "Unsigned");
}

// A width added here also needs a row in Limits, because LimitsOf throws for a width it cannot
// find.
const std::vector<TMode> AllModes = {
    {4, false}, {4, true},   {8, false}, {8, true},   {16, false},
    {16, true}, {32, false}, {32, true}, {64, false}, {64, true},
};

// The range limits and the numbers one past them.
struct TLimits {
  int Width;
  const char* UnsignedMax;
  // The limits are kept as text because some fit no 64-bit integer: 18446744073709551616 is one
  // past the largest unsigned value.
  const char* AboveUnsignedMax;
  const char* SignedMin;
  const char* BelowSignedMin;
  const char* SignedMax;
  const char* AboveSignedMax;
};

constexpr TLimits Limits[] = {
    {4, "15", "16", "-8", "-9", "7", "8"},
    {8, "255", "256", "-128", "-129", "127", "128"},
    {16, "65535", "65536", "-32768", "-32769", "32767", "32768"},
    {32, "4294967295", "4294967296", "-2147483648", "-2147483649", "2147483647", "2147483648"},
    {64, "18446744073709551615", "18446744073709551616", "-9223372036854775808",
     "-9223372036854775809", "9223372036854775807", "9223372036854775808"},
};

const TLimits& LimitsOf(int width) {
  for (const TLimits& limits : Limits)
    if (limits.Width == width) return limits;
  throw std::invalid_argument("no such width");
}

// What the platform records, in this order, when a well-formed number is out of range. The tests
// compare the whole list, so a second flash or a changed order fails as well.
const std::vector<std::string> FlashCalls = {"RepaintNow StatusPaneMain", "Sleep 1000",
                                             "FlushKeyMessages", "RepaintNow EditDec"};

class DecimalEntryTest : public testing::TestWithParam<TMode> {
 protected:
  // Output 'D' is chosen because Total() is compared with decimal text.
  void SetUp() override {
    Harness.SelectWidth(GetParam().Width);
    Harness.SelectSigned(GetParam().Signed);
    Harness.SelectOutput('D');
  }

  // A value written by the value store, as after a click: the box shows it and it is the text
  // that bad input is replaced with.
  void StartFrom(const std::string& decimal) {
    // Calls is cleared last, so that a test sees only the calls caused by its own input. A failed
    // ASSERT_EQ leaves this helper but not the calling test.
    Harness.SetValue(BitsOfDecimal(decimal, GetParam().Width));
    ASSERT_EQ(Text(), decimal);
    Harness.Platform.Calls.clear();
  }

  std::string Text() const { return Harness.Form.EditDec.Text(); }
  // The last line of the log, which holds two spaces and then the text of the box.
  std::string Total() const {
    const TMemo& log = Harness.Form.MemoOut;
    return log.GetLine(log.LineCount() - 1);
  }
  std::string BitsOfText(const std::string& decimal) const {
    return BitsOfDecimal(decimal, GetParam().Width);
  }

  THarness Harness;
};

TEST_P(DecimalEntryTest, TheRangeLimitsAreAccepted) {
  const TLimits& limits = LimitsOf(GetParam().Width);
  const std::vector<std::string> accepted =
      GetParam().Signed ? std::vector<std::string>{limits.SignedMin, limits.SignedMax, "-1", "0"}
                        : std::vector<std::string>{"0", limits.UnsignedMax, "2"};
  for (const std::string& number : accepted) {
    SCOPED_TRACE(number);
    // 1 fits every mode, signed width 4 included, and is not in either list, so each accepted
    // number has to change the box.
    StartFrom("1");
    PasteOverAll(Harness, number);
    EXPECT_EQ(Text(), number);
    EXPECT_EQ(Harness.Bits(), BitsOfText(number));
    EXPECT_EQ(Total(), "  " + number);
    EXPECT_TRUE(Harness.Platform.Calls.empty());
  }
}

TEST_P(DecimalEntryTest, NumbersPastTheLimitsFlashAndAreReplacedByTheLastText) {
  const TLimits& limits = LimitsOf(GetParam().Width);
  // Appending a 0 makes a number about ten times too large, such as -1280 at width 8. Unsigned -1
  // and -5 are well formed but below the range, so they flash instead of being replaced silently.
  const std::vector<std::string> outOfRange =
      GetParam().Signed
          ? std::vector<std::string>{limits.BelowSignedMin, limits.AboveSignedMax,
                                     std::string(limits.SignedMin) + "0", "99999999999999999999999"}
          : std::vector<std::string>{limits.AboveUnsignedMax, std::string(limits.UnsignedMax) + "0",
                                     "-1", "-5", "99999999999999999999999"};
  for (const std::string& number : outOfRange) {
    SCOPED_TRACE(number);
    StartFrom("1");
    PasteOverAll(Harness, number);
    EXPECT_EQ(Text(), "1");
    EXPECT_EQ(Harness.Bits(), BitsOfText("1"));
    EXPECT_EQ(Total(), "  1");
    EXPECT_EQ(Harness.Platform.Calls, FlashCalls);
    // The flash must leave the pane in its normal colour again.
    EXPECT_EQ(Harness.Form.StatusPaneMain.FillColor(), clBtnFace);
  }
}

TEST_P(DecimalEntryTest, TypingOnePastTheMaximumKeepsTheTextBeforeTheLastKey) {
  const TLimits& limits = LimitsOf(GetParam().Width);
  const std::string maximum = GetParam().Signed ? limits.SignedMax : limits.UnsignedMax;
  StartFrom("0");
  // Every prefix passes through the change handler as well: 127 arrives as 1, 12 and 127. The
  // empty call list shows that none of them flashed.
  TypeOverAll(Harness, maximum);
  EXPECT_EQ(Text(), maximum);
  EXPECT_TRUE(Harness.Platform.Calls.empty());

  // At signed width 8 this makes 1270. The box goes back to 127, the text it held when the key was
  // pressed.
  Type(Harness, "0");
  EXPECT_EQ(Text(), maximum);
  EXPECT_EQ(Harness.Bits(), BitsOfText(maximum));
  EXPECT_EQ(Harness.Platform.Calls, FlashCalls);
}

TEST_P(DecimalEntryTest, MalformedTextIsReplacedSilently) {
  // Some of these have a clear numeric value, such as 05 or -0, but only the plain spelling of a
  // number is taken. The signed modes refuse -0 too.
  const char* const malformed[] = {"05",  "-0", "--", "1-2", "5-",   "00",  "-05",   "abc",
                                   "12a", " 5", "5 ", "+5",  "0x1F", "1.5", "1,000", "--5"};
  for (const std::string text : malformed) {
    SCOPED_TRACE(text);
    StartFrom("1");
    PasteOverAll(Harness, text);
    EXPECT_EQ(Text(), "1");
    EXPECT_EQ(Harness.Bits(), BitsOfText("1"));
    // No flash here: that is kept for well-formed numbers outside the range.
    EXPECT_TRUE(Harness.Platform.Calls.empty());
  }
}

TEST_P(DecimalEntryTest, AnEmptyBoxOrALoneMinusIsZeroAndStaysInTheBox) {
  // Pasted text does not go through the key filter, so a lone minus can reach the box in the
  // unsigned modes as well.
  for (const std::string text : {"", "-"}) {
    SCOPED_TRACE("'" + text + "'");
    StartFrom("1");
    PasteOverAll(Harness, text);
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(Harness.Bits(), std::string(static_cast<size_t>(GetParam().Width), '0'));
    EXPECT_EQ(Harness.HexText(), std::string(static_cast<size_t>(GetParam().Width / 4), '0'));
    // The read-outs show 0 for an empty box but repeat a lone minus as it is, while the log's last
    // line takes the raw text in both cases.
    EXPECT_EQ(Harness.Form.PanelBitValue.Caption(), text.empty() ? "0" : "-");
    EXPECT_EQ(Harness.Form.PanelDecValue.Caption(), text.empty() ? "0" : "-");
    EXPECT_EQ(Total(), "  " + text);
    EXPECT_TRUE(Harness.Platform.Calls.empty());
  }
}

TEST_P(DecimalEntryTest, DeletingEveryDigitLeavesAnEmptyBoxAndTheValueZero) {
  StartFrom("1");
  TypeOverAll(Harness, "12");
  Type(Harness, "\b\b");
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(UnsignedOf(Harness.Bits()), 0u);
  // Backspace in a box that is already empty must change nothing.
  Type(Harness, "\b");
  EXPECT_EQ(Text(), "");
}

TEST_P(DecimalEntryTest, AMinusTypedInUnsignedModeNeverAppears) {
  struct TCase {
    const char* Start;
    // The caret position before the keys are typed, with nothing selected.
    int Caret;
    const char* Keys;
    const char* SignedText;
    const char* UnsignedText;
  };
  const TCase cases[] = {
      {"0", 1, "\b-", "-", ""},  // an emptied box
      {"5", 0, "-", "-5", "5"},  // before the digits
      {"5", 1, "-", "5", "5"},   // after them: not well formed
      {"1", 1, "\b-1", "-1", "1"},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(std::string(test.Start) + " / " + test.Keys);
    StartFrom(test.Start);
    Harness.Form.EditDec.SetSelection(test.Caret, 0);
    Type(Harness, test.Keys);
    // In signed mode the third case briefly makes 5-, which is malformed and goes back to 5. In
    // unsigned mode the filter swallows the minus, so the box never changes.
    const std::string expected = GetParam().Signed ? test.SignedText : test.UnsignedText;
    EXPECT_EQ(Text(), expected);
    // An empty text and a lone minus both stand for the value 0.
    EXPECT_EQ(UnsignedOf(Harness.Bits()),
              UnsignedOf(BitsOfText(expected.empty() || expected == "-" ? "0" : expected)));
  }
}

TEST_P(DecimalEntryTest, OnlyDigitsBackspaceAndTheMinusOfSignedModePassTheKeyFilter) {
  // Starts at 1 because KeyPress returns 0 for a swallowed key, so code 0 could not tell passing
  // from refusal.
  for (int code = 1; code < 128; ++code) {
    const char key = static_cast<char>(code);
    const bool passes = (key >= '0' && key <= '9') || code == TDecDigits::Backspace ||
                        (key == '-' && GetParam().Signed);
    EXPECT_EQ(Harness.Form.EditDec.KeyPress(key), passes ? key : 0) << "code " << code;
  }
  // A byte above the ASCII range, as found in UTF-8 text, is swallowed too.
  EXPECT_EQ(Harness.Form.EditDec.KeyPress(static_cast<char>(0xC2)), 0);
}

TEST_P(DecimalEntryTest, TheLastTextFollowsEveryKeyAndEveryAcceptedText) {
  StartFrom("1");
  // Cleared so that the next check can only pass if the key press itself stores the text. The x is
  // refused, yet the text is recorded.
  Harness.App.DecDigits->LastText.clear();
  Harness.Form.EditDec.KeyPress('x');
  EXPECT_EQ(Harness.App.DecDigits->LastText, "1");
  TypeOverAll(Harness, "2");
  // The key press stored 1, the text before it; accepting the new text then moved LastText on to
  // 2.
  EXPECT_EQ(Harness.App.DecDigits->LastText, "2");
  PasteOverAll(Harness, "3");
  EXPECT_EQ(Harness.App.DecDigits->LastText, "3");
}

INSTANTIATE_TEST_SUITE_P(EveryMode, DecimalEntryTest, testing::ValuesIn(AllModes), ModeName);

// Cases that need one particular width and sign mode, starting from 0.
class DecimalEntryFixedModeTest : public testing::Test {
 protected:
  void Mode(int width, bool isSigned) {
    Harness.ZeroAllBitCells();
    Harness.SelectWidth(width);
    Harness.SelectSigned(isSigned);
    Harness.SelectOutput('D');
    // Comes last so that calls recorded while the mode is set up are not counted.
    Harness.Platform.Calls.clear();
  }
  std::string Text() const { return Harness.Form.EditDec.Text(); }

  THarness Harness;
};

TEST_F(DecimalEntryFixedModeTest, TypingAcceptedDigitsSetsEveryView) {
  Mode(8, false);
  TypeOverAll(Harness, "200");
  EXPECT_EQ(Text(), "200");
  // 200 is 128 + 64 + 8, which is C8 in hexadecimal and 310 in octal.
  EXPECT_EQ(Harness.Bits(), "11001000");
  EXPECT_EQ(Harness.HexText(), "C8");
  EXPECT_EQ(Harness.OctText(), "310");
  EXPECT_EQ(Harness.Form.PanelBitValue.Caption(), "200");
  EXPECT_EQ(Harness.Form.MemoOut.GetLine(10), "  200");
}

TEST_F(DecimalEntryFixedModeTest, ATypedLeadingZeroIsReplacedAtOnce) {
  Mode(8, false);
  ASSERT_EQ(Text(), "0");
  Harness.Form.EditDec.SetSelection(1, 0);
  // The box would read 05, which is malformed, so it returns to 0 and the typed 5 is lost. Typing
  // over the selected 0 is what gives 5.
  Type(Harness, "5");
  EXPECT_EQ(Text(), "0");
  TypeOverAll(Harness, "5");
  EXPECT_EQ(Text(), "5");
  EXPECT_EQ(Harness.Bits(), "00000101");
}

TEST_F(DecimalEntryFixedModeTest, TheSignedWidthFourMaximumIsSeven) {
  Mode(4, true);
  // As four bits, 8 would be 1000, the pattern of -8, so a single digit can already be out of
  // range in this mode.
  for (const std::string digit : {"8", "9"}) {
    TypeOverAll(Harness, "7");
    Harness.Platform.Calls.clear();
    TypeOverAll(Harness, digit);
    EXPECT_EQ(Text(), "7");
    EXPECT_EQ(Harness.Bits(), "0111");
    EXPECT_EQ(Harness.Platform.Calls, FlashCalls);
  }
}

// Bad input that arrives without a typed key goes back to the text the value came from, not to
// the text before the last key: the value never jumps back to an older number.
TEST_F(DecimalEntryFixedModeTest, PastedBadInputGoesBackToTheAcceptedText) {
  Mode(8, false);
  TypeOverAll(Harness, "1");
  TypeOverAll(Harness, "2");
  ASSERT_EQ(Harness.App.DecDigits->LastText, "2");
  ASSERT_EQ(Harness.Bits(), "00000010");

  // 300 is above 255. With no key press to refresh LastText, the box must return to 2, the
  // accepted text, and not to 1.
  PasteOverAll(Harness, "300");
  EXPECT_EQ(Text(), "2");
  EXPECT_EQ(Harness.Bits(), "00000010");
  EXPECT_EQ(Harness.Form.MemoOut.GetLine(10), "  2");

  PasteOverAll(Harness, "x");
  EXPECT_EQ(Text(), "2");
  EXPECT_EQ(Harness.Bits(), "00000010");
}

TEST_F(DecimalEntryFixedModeTest, TheStatusPaneIsRedWhileTheThreadSleeps) {
  Mode(8, true);
  std::vector<TColor> fills;
  // Fills are logged in the same list as the platform calls, which shows that the pane turns red
  // before the repaint and the sleep, and turns back only after the waiting keys are flushed.
  Harness.Form.StatusPaneMain.SetObserver([&](TChange) {
    fills.push_back(Harness.Form.StatusPaneMain.FillColor());
    Harness.Platform.Calls.push_back("fill");
  });
  TypeOverAll(Harness, "12");
  // Makes 128, one past the signed maximum of 127.
  Type(Harness, "8");
  EXPECT_EQ(Text(), "12");
  EXPECT_EQ(fills, (std::vector<TColor>{clRed, clBtnFace}));
  const std::vector<std::string> expected = {"fill",       "RepaintNow StatusPaneMain",
                                             "Sleep 1000", "FlushKeyMessages",
                                             "fill",       "RepaintNow EditDec"};
  EXPECT_EQ(Harness.Platform.Calls, expected);
}

TEST_F(DecimalEntryFixedModeTest, ALocaleDigitOutsideZeroToNineFailsWithTheValueUnchanged) {
  Mode(64, false);
  TypeOverAll(Harness, "42");
  const std::vector<std::string> logBefore = [&] {
    std::vector<std::string> lines;
    for (int line = 0; line < Harness.Form.MemoOut.LineCount(); ++line)
      lines.push_back(Harness.Form.MemoOut.GetLine(line));
    return lines;
  }();
  const std::string arabicIndicThree = "\xD9\xA3";

  // Unlike malformed text, this is not replaced: the exception leaves the pasted text in the box,
  // while the cells and the log still show 42.
  EXPECT_THROW(PasteOverAll(Harness, "1" + arabicIndicThree), TConversionError);
  EXPECT_EQ(Text(), "1" + arabicIndicThree);
  EXPECT_EQ(UnsignedOf(Harness.Bits()), 42u);
  EXPECT_EQ(Harness.HexText(), "000000000000002A");
  for (int line = 0; line < Harness.Form.MemoOut.LineCount(); ++line)
    EXPECT_EQ(Harness.Form.MemoOut.GetLine(line), logBefore[static_cast<size_t>(line)]);
}

TEST_F(DecimalEntryFixedModeTest, AfterASetterChangesTheBoxTheNextUserChangeIsHandled) {
  Mode(8, false);
  Harness.SetValue("11111111");
  ASSERT_EQ(Text(), "255");
  // A guard left raised here would swallow the user's next edit, and the Backspace below would not
  // reach the cells.
  EXPECT_FALSE(Harness.App.DecDigits->IgnoreNextChange);
  Type(Harness, "\b");
  EXPECT_EQ(Text(), "25");
  EXPECT_EQ(Harness.Bits(), "00011001");
}

TEST_F(DecimalEntryFixedModeTest, AfterAModeChangeThatKeepsTheTextTheNextDigitIsHandled) {
  Mode(8, false);
  TypeOverAll(Harness, "5");
  // The text is 5 in both modes, so the box has no change that could lower a raised guard. It must
  // be down already for the 1 to give 51.
  Harness.SelectWidth(16);
  Harness.SelectSigned(true);
  ASSERT_EQ(Text(), "5");
  EXPECT_FALSE(Harness.App.DecDigits->IgnoreNextChange);
  Type(Harness, "1");
  EXPECT_EQ(Text(), "51");
  EXPECT_EQ(Harness.Bits(), "0000000000110011");
}

// Loading the settings writes the box before its events are bound, which leaves the guard
// raised; the start-up's own run of the change handler lowers it.
TEST(DecimalEntryStartUpTest, TheStartUpRunLowersTheGuardLeftByLoading) {
  // The harness is built without creating the form, so that the trace hook can be set before
  // FormCreate runs.
  THarness harness(false);
  bool guardAfterLoading = false;
  // The hook acts in the middle of FormCreate, at one named step. If that step never came,
  // guardAfterLoading would stay false and the test would fail.
  harness.App.Trace = [&](const std::string& step) {
    if (step != "create TMemoOutput") return;
    // The menu's events are not bound yet: the width command is run as loading runs it.
    harness.App.Actions->SelectBitWidth(harness.Form.mm8BitWidth);
    harness.SetValue("00000111");
    // Saved here because the guard is lowered again before FormCreate returns.
    guardAfterLoading = harness.App.DecDigits->IgnoreNextChange;
  };
  harness.Form.FormCreate();
  EXPECT_TRUE(guardAfterLoading);
  EXPECT_FALSE(harness.App.DecDigits->IgnoreNextChange);

  TypeOverAll(harness, "6");
  EXPECT_EQ(harness.Form.EditDec.Text(), "6");
  EXPECT_EQ(UnsignedOf(harness.Bits()), 6u);
}

// When loading left the box as it was, the run hands the text to the value store, which sets
// the same value again and writes the bit panel's read-out.
TEST(DecimalEntryStartUpTest, TheStartUpRunTakesAnUnchangedTextAsTheValue) {
  THarness harness;
  harness.SelectWidth(8);
  harness.SetValue("00101010");
  // Emptied so that the 42 checked below can only come from the DecChange call.
  harness.Form.PanelBitValue.SetCaption("");

  harness.App.DecDigits->DecChange(harness.Form.EditDec);
  EXPECT_EQ(harness.Form.PanelBitValue.Caption(), "42");
  EXPECT_EQ(harness.Bits(), "00101010");
  EXPECT_EQ(harness.Form.EditDec.Text(), "42");
}

}  // namespace
