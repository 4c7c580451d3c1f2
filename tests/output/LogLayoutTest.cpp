/*
 * Checks how the log in MemoOut is laid out and rewritten, for the decimal, hexadecimal and octal
 * bases. Tests with a width parameter pin the number of lines and show that refreshing,
 * rebuilding, or changing the value or sign keeps that number. The single tests cover a change of
 * width or base, a form with no base chosen, marks on a line that is written again, and the
 * repaints and scrolls the memo reports to an observer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harness.h"
#include "LogLines.h"
#include "MachineValue.h"

namespace {

// Each log has three lines besides its digits. Decimal has width + 3: a blank, the bits, the rule
// and the total. The digit bases have a blank before and two after: 32 bits make 8 hexadecimal
// digits and 11 lines, or 32 / 3 rounded up, 11 octal digits, and 14 lines.
struct TLayout {
  int Width;
  int DecimalLines;
  int HexDigits;
  int HexLines;
  int OctDigits;
  int OctLines;
};

const TLayout Layouts[] = {
    {4, 7, 1, 4, 2, 5},      {8, 11, 2, 5, 3, 6},      {16, 19, 4, 7, 6, 9},
    {32, 35, 8, 11, 11, 14}, {64, 67, 16, 19, 22, 25},
};

class LogLayoutTest : public testing::TestWithParam<TLayout> {
 protected:
  void SetUp() override { Harness.SelectWidth(GetParam().Width); }

  THarness Harness;
  // Refers to the memo inside Harness. Members are set up in the order they are declared, so this
  // must stay below Harness.
  TMemo& Log = Harness.Form.MemoOut;
};

TEST_P(LogLayoutTest, EachBaseLaysOutItsLinesForTheWidth) {
  const TLayout& layout = GetParam();
  struct TBase {
    char Base;
    int Lines;
    int Digits;
  };
  for (const TBase base : {TBase{'D', layout.DecimalLines, layout.Width},
                           TBase{'H', layout.HexLines, layout.HexDigits},
                           TBase{'O', layout.OctLines, layout.OctDigits}}) {
    SCOPED_TRACE(base.Base);
    Harness.SelectOutput(base.Base);
    // An assertion, because the lines at Digits + 1 and Digits + 2 are read below and must exist.
    ASSERT_EQ(Log.LineCount(), base.Lines);
    EXPECT_EQ(Log.GetLine(0), " ");
    // The decimal log ends with its rule and total, so the two closing blanks are looked for in
    // the digit bases alone.
    if (base.Base != 'D') {
      EXPECT_EQ(Log.GetLine(base.Digits + 1), " ");
      EXPECT_EQ(Log.GetLine(base.Digits + 2), " ");
    }
  }
}

// Every writer computes its lines afresh, so running it again, or rebuilding, changes nothing.
TEST_P(LogLayoutTest, WritersRunTwiceGiveTheSameText) {
  const int width = GetParam().Width;
  for (const bool isSigned : {false, true}) {
    Harness.SelectSigned(isSigned);
    Harness.SetValue(BitsOf(0xA5C3'96F0'0F69'3CA5u, width));
    for (const char base : {'D', 'H', 'O'}) {
      SCOPED_TRACE(std::string(1, base) + (isSigned ? " signed" : " unsigned"));
      Harness.SelectOutput(base);
      const std::vector<std::string> first = LogLines(Log);
      Harness.App.Actions->RefreshOutput();
      Harness.App.Actions->RefreshOutput();
      EXPECT_EQ(LogLines(Log), first);
      // Rebuild is a separate entry from RefreshOutput, and it must arrive at the same text.
      Harness.App.MemoOutput->Rebuild();
      EXPECT_EQ(LogLines(Log), first);
    }
  }
}

// Changing only the value or the sign mode keeps the layout, so line numbers stay valid.
TEST_P(LogLayoutTest, ValueAndSignChangesKeepTheNumberOfLines) {
  for (const char base : {'D', 'H', 'O'}) {
    SCOPED_TRACE(base);
    Harness.SelectSigned(false);
    Harness.SetValue(std::string(static_cast<size_t>(GetParam().Width), '0'));
    Harness.SelectOutput(base);
    const int lines = Log.LineCount();
    const std::vector<std::string> before = LogLines(Log);
    Harness.SetValue(std::string(static_cast<size_t>(GetParam().Width), '1'));
    Harness.App.Actions->RefreshOutput();
    EXPECT_EQ(Log.LineCount(), lines);
    // Guards the check on the line count: a refresh that wrote nothing would keep the count too,
    // but it would also keep the old text.
    EXPECT_NE(LogLines(Log), before);
    // At this point the word is all ones, so the decimal amounts change from the weights to zeros
    // and -1 while the number of lines must hold.
    Harness.SelectSigned(true);
    Harness.App.Actions->RefreshOutput();
    EXPECT_EQ(Log.LineCount(), lines);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWidth, LogLayoutTest, testing::ValuesIn(Layouts),
                         [](const testing::TestParamInfo<TLayout>& info) {
                           return "W" + std::to_string(info.param.Width);
                         });

// Going from decimal to hexadecimal and back must restore the decimal text exactly, with nothing
// of the other base left in it.
TEST(LogLayoutSingleTest, AWidthOrBaseChangeReplacesTheWholeText) {
  THarness harness;
  harness.SelectWidth(8);
  harness.SetValue("10000001");
  harness.SelectOutput('D');
  const std::vector<std::string> decimal = LogLines(harness.Form.MemoOut);

  harness.SelectOutput('H');
  EXPECT_EQ(LogLines(harness.Form.MemoOut),
            (std::vector<std::string>{" ", "  Bits  3..0  0001 = 1", "  Bits  7..4  1000 = 8", " ",
                                      " "}));
  harness.SelectOutput('D');
  EXPECT_EQ(LogLines(harness.Form.MemoOut), decimal);

  // Narrowing to 4 bits keeps the low half of 10000001, which is 0001, so the total is 1. The
  // width of the rule follows as well: the longest line has 11 characters, so 10 dashes.
  harness.SelectWidth(4);
  harness.SelectOutput('D');
  EXPECT_EQ(LogLines(harness.Form.MemoOut),
            (std::vector<std::string>{" ", "  Bit 0 = 1", "  Bit 1 = 0", "  Bit 2 = 0",
                                      "+ Bit 3 = 0", "  ----------", "  1"}));
}

// Covers two starting points. A memo that was cleared must stay empty through a new value, a
// rebuild and a refresh, and a memo that already held a log must keep it, neither rewritten nor
// wiped.
TEST(LogLayoutSingleTest, WithNoOutputItemCheckedNothingIsWritten) {
  THarness fresh;
  fresh.SelectWidth(8);
  fresh.SelectOutput(0);
  // Cleared after the output is unchecked, so that text from an earlier choice cannot be taken for
  // something written later.
  fresh.Form.MemoOut.Clear();
  fresh.SetValue("11111111");
  fresh.App.MemoOutput->Rebuild();
  fresh.App.Actions->RefreshOutput();
  // A cleared memo reads back as one empty line, not as no lines.
  EXPECT_EQ(LogLines(fresh.Form.MemoOut), std::vector<std::string>{""});

  THarness harness;
  harness.SelectWidth(8);
  harness.SelectOutput('D');
  const std::vector<std::string> kept = LogLines(harness.Form.MemoOut);
  harness.SelectOutput(0);
  harness.SetValue("11111111");
  harness.App.Actions->RefreshOutput();
  EXPECT_EQ(LogLines(harness.Form.MemoOut), kept);
}

// A writer's lines replace the marks a digit panel put on them.
TEST(LogLayoutSingleTest, WritingALineClearsItsMark) {
  THarness harness;
  harness.SelectWidth(8);
  harness.SelectOutput('H');
  TMemo& log = harness.Form.MemoOut;
  log.SetCaret(2, 0);
  // Selects 19 characters from the start of the line, columns 0 to 18, so the two columns checked
  // later are the ends of the mark.
  log.SelectFromCaret(19);
  log.ToggleHighlightOfSelection();
  // Without a mark to begin with, the two checks after the refresh would pass for nothing.
  ASSERT_TRUE(log.IsHighlighted(2, 18));

  harness.App.Actions->RefreshOutput();
  EXPECT_FALSE(log.IsHighlighted(2, 0));
  EXPECT_FALSE(log.IsHighlighted(2, 18));
}

// Each writer repaints the log once. The decimal writer does not scroll; the digit writers
// scroll to their first line and then to the most significant digit's, where the caret stays,
// as setting the lines one by one, each scrolled into view, would leave the log.
TEST(LogLayoutSingleTest, TheWritersRepaintOnceAndTheDigitWritersScroll) {
  THarness harness;
  harness.SelectWidth(16);
  TMemo& log = harness.Form.MemoOut;
  int repaints = 0;
  int scrolls = 0;
  // The observer counts the two kinds of change that matter here and ignores the others.
  log.SetObserver([&](TChange change) {
    if (change == TChange::Content) ++repaints;
    if (change == TChange::ScrollToCaret) ++scrolls;
  });

  harness.SelectOutput('D');
  // Choosing the base may itself write the log, so the counters are reset after it and count a
  // single run of the writer.
  repaints = scrolls = 0;
  harness.App.MemoOutput->WriteDecimal();
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(scrolls, 0);

  for (const char base : {'H', 'O'}) {
    SCOPED_TRACE(base);
    harness.SelectOutput(base);
    repaints = scrolls = 0;
    harness.App.Actions->RefreshOutput();
    const int digits = base == 'H' ? 4 : 6;
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(scrolls, 2);
    EXPECT_EQ(log.CaretLine(), digits);
    EXPECT_EQ(log.CaretColumn(), static_cast<int>(log.GetLine(digits).size()));
  }
}

}  // namespace
