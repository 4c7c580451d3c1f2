/*
 * Plays a user's work with the calculation bar: text in the field is previewed, applied to the
 * program's value and remembered in a file in the data folder. The fixture starts a program on a
 * temporary folder for each test, and a further Start on the same folder shows what outlasts the
 * first program. Tests open the bar, set the text and compare the preview, the bits, the decimal
 * field or the history. Expected results build on the value left by the steps before, so the order
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "Harness.h"

namespace {

class CalculationTest : public ::testing::Test {
 protected:
  CalculationTest() { Start(); }

  // A program on the data folder, as a new start of the program finds it.
  void Start() {
    // The old program goes first: assignment alone would build the new one while the old one still
    // existed on the same folder.
    Harness.reset();
    Harness = std::make_unique<THarness>(Folder.path(), true);
    Harness->SelectWidth(8);
    Harness->SetValue("00000000");
  }
  TFormMain& Form() { return Harness->Form; }
  TCalculateBar& Bar() { return Form().BarCalculate; }
  void Type(const std::string& text) { Form().EditCalculate.SetText(text); }
  std::string LastLogLine() { return Form().MemoOut.GetLine(Form().MemoOut.LineCount() - 1); }
  QString HistoryFile() const { return Harness->App.DataPath->Path() + "expressions"; }
  std::string HistoryFileText() const {
    // The text "(none)" tells a file that cannot be opened from one that is empty.
    QFile file(HistoryFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(none)";
  }

  // Declared before the harness, so it is destroyed after it and outlives each program started on
  // it.
  QTemporaryDir Folder;
  std::unique_ptr<THarness> Harness;
};

TEST_F(CalculationTest, OpensWithTheFocusInTheFieldAndTheTextSelected) {
  EXPECT_FALSE(Bar().Shown());
  Type("x + 1");
  Form().mmCalculate.Click();
  EXPECT_TRUE(Bar().Shown());
  EXPECT_EQ(Form().ActiveControl(), &Form().EditCalculate);
  EXPECT_EQ(Form().EditCalculate.SelStart(), 0);
  EXPECT_EQ(Form().EditCalculate.SelLength(), 5);
  EXPECT_EQ(Bar().Preview(), "= 0x01   1");

  Bar().Close();
  EXPECT_FALSE(Bar().Shown());
  EXPECT_EQ(Form().ActiveControl(), &Form().EditDec);
  EXPECT_EQ(Form().mmCalculate.ShortCut, "Ctrl+E");
}

TEST_F(CalculationTest, PreviewsWithoutChangingTheValueAndEnterAppliesItAsOneStep) {
  Harness->SetValue("00100001");
  Form().mmCalculate.Click();
  Type("x | 0x10");
  EXPECT_EQ(Bar().Preview(), "= 0x31   49");
  EXPECT_FALSE(Bar().PreviewIsReason());
  EXPECT_EQ(Form().EditDec.Text(), "33");

  Bar().Apply();
  EXPECT_EQ(Harness->Bits(), "00110001");
  EXPECT_EQ(Form().EditDec.Text(), "49");
  EXPECT_EQ(LastLogLine(), "  49");
  // 0x21 | 0x10 and 0x31 | 0x10 are both 0x31, so the preview reads the same before the step,
  // after it and after undo.
  EXPECT_EQ(Bar().Preview(), "= 0x31   49") << "the preview follows the new value";
  EXPECT_EQ(Form().EditCalculate.SelLength(), 8) << "kept and selected for the next value";

  Form().mmUndo.Click();
  EXPECT_EQ(Form().EditDec.Text(), "33");
  EXPECT_EQ(Bar().Preview(), "= 0x31   49");
  Form().mmRedo.Click();
  EXPECT_EQ(Form().EditDec.Text(), "49");
}

TEST_F(CalculationTest, AReasonIsShownAndChangesNothing) {
  Harness->SetValue("00000101");
  Form().mmCalculate.Click();
  Type("x / (x - 5)");
  // With x at 5 the divisor is 0; columns count from 1, and column 3 is the slash.
  EXPECT_EQ(Bar().Preview(), "division by zero at column 3");
  EXPECT_TRUE(Bar().PreviewIsReason());
  Bar().Apply();
  EXPECT_EQ(Harness->Bits(), "00000101");
  EXPECT_EQ(HistoryFileText(), "(none)") << "only what was applied is remembered";

  Type("   ");
  EXPECT_EQ(Bar().Preview(), "");
  Bar().Apply();
  EXPECT_EQ(Harness->Bits(), "00000101");
}

TEST_F(CalculationTest, ThePreviewFollowsTheValueAndTheModes) {
  Form().mmCalculate.Click();
  // x is 0 here, so x - 1 sets all bits of the width: 255 unsigned, -1 signed. The click on bit 0
  // makes x 1 and the result 0.
  Type("x - 1");
  EXPECT_EQ(Bar().Preview(), "= 0xFF   255");
  Harness->SelectSigned(true);
  EXPECT_EQ(Bar().Preview(), "= 0xFF   -1");
  Harness->SelectWidth(16);
  EXPECT_EQ(Bar().Preview(), "= 0xFFFF   -1");
  Harness->Click(Form().Bit(0));
  EXPECT_EQ(Bar().Preview(), "= 0x0000   0");
}

TEST_F(CalculationTest, TheResultIsTheWholeValueSignExtendedWhenSigned) {
  Harness->SelectSigned(true);
  Harness->SetValue("01111111");
  Form().mmCalculate.Click();
  Type("-2");
  Bar().Apply();
  // Widening uncovers the cells above the old width. -2 at 8 bits is 0xFE; with zeros above it, 32
  // bits would read 254.
  Harness->SelectWidth(32);
  EXPECT_EQ(Form().EditDec.Text(), "-2");

  Harness->SelectSigned(false);
  Harness->SelectWidth(8);
  Type("0xF0");
  Bar().Apply();
  // The same cells must now be cleared: left at ones they would make 0xFFF0, which is 65520.
  Harness->SelectWidth(16);
  EXPECT_EQ(Form().EditDec.Text(), "240");
}

TEST_F(CalculationTest, UpAndDownWalkTheAppliedExpressionsAndComeBackToTheTyping) {
  Form().mmCalculate.Click();
  for (const char* expression : {"1", "x + 1", "x << 1"}) {
    Type(expression);
    Bar().Apply();
  }
  // Unfinished text that is not applied: the walk has to set it aside and give it back past the
  // newest entry.
  Type("x +");
  Bar().Older();
  EXPECT_EQ(Form().EditCalculate.Text(), "x << 1");
  EXPECT_EQ(Form().EditCalculate.SelStart(), 6) << "the caret at the end";
  // The applied expressions took x from 0 to 1, 2 and 4, so x << 1 previews 8.
  EXPECT_EQ(Bar().Preview(), "= 0x08   8");
  Bar().Older();
  Bar().Older();
  EXPECT_EQ(Form().EditCalculate.Text(), "1");
  Bar().Older();
  EXPECT_EQ(Form().EditCalculate.Text(), "1") << "the oldest stays";
  Bar().Newer();
  EXPECT_EQ(Form().EditCalculate.Text(), "x + 1");
  Bar().Newer();
  Bar().Newer();
  EXPECT_EQ(Form().EditCalculate.Text(), "x +");
  Bar().Newer();
  EXPECT_EQ(Form().EditCalculate.Text(), "x +");

  // Applying one again moves it to the newest place instead of keeping it twice.
  Type("x + 1");
  Bar().Apply();
  EXPECT_EQ(HistoryFileText(), "1\nx << 1\nx + 1\n");
}

TEST_F(CalculationTest, TheLastFiftyAreKeptInTheDataFolderForTheNextStart) {
  Form().mmCalculate.Click();
  for (int n = 1; n <= 60; ++n) {
    Type("x + " + std::to_string(n));
    Bar().Apply();
  }
  // This is the 61st entry; with 50 kept, the first 11 are gone and x + 12 is the oldest.
  Type("x\n+ 61");
  Bar().Apply();
  ASSERT_EQ(Harness->App.Actions->Calculation.History().size(), 50u);

  Start();
  Form().mmCalculate.Click();
  Bar().Older();
  EXPECT_EQ(Form().EditCalculate.Text(), "x + 61") << "a line break would split the file";
  const std::vector<std::string>& history = Harness->App.Actions->Calculation.History();
  ASSERT_EQ(history.size(), 50u);
  EXPECT_EQ(history.front(), "x + 12");
}

TEST_F(CalculationTest, AnyHistoryFileIsReadWithoutHarm) {
  QFile file(HistoryFile());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The length is given because the literal holds a zero byte, at which a plain C string would
  // end.
  QByteArray bytes("\r\n\n\xFF\xFEjunk\x00\x01\r\n", 14);
  for (int n = 0; n < 100; ++n) bytes += "x + " + QByteArray::number(n) + "\r\n";
  bytes += QByteArray(100000, '(');
  file.write(bytes);
  file.close();
  Start();
  Form().mmCalculate.Click();
  const std::vector<std::string>& history = Harness->App.Actions->Calculation.History();
  ASSERT_EQ(history.size(), 50u);
  // The run of parentheses counts as the newest entry, which leaves room for 49 lines, x + 51 to x
  // + 99.
  EXPECT_EQ(history[0], "x + 51");
  Bar().Older();
  EXPECT_EQ(Bar().Preview(), "nested too deeply at column 101");
}

TEST_F(CalculationTest, AnUnwritableFolderLosesOnlyTheHistory) {
  // A folder in the place of the file keeps it from being opened for writing.
  ASSERT_TRUE(QDir().mkpath(HistoryFile()));
  Form().mmCalculate.Click();
  Type("42");
  Bar().Apply();
  EXPECT_EQ(Form().EditDec.Text(), "42");
  EXPECT_TRUE(Harness->Platform.Warnings.empty());
}

}  // namespace
