#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <string>
#include <utility>
#include <vector>

#include "MemoFormats.h"
#include "ProgramFixture.h"
#include "qt/MainWindow.h"
#include "qt/MemoView.h"
#include "shell/Memo.h"
#include "shell/UnitMain.h"

namespace {

// Every line of the view, text and colours, one string a line.
std::vector<std::string> Picture(const QPlainTextEdit& view) {
  std::vector<std::string> lines;
  for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
    lines.push_back(block.text().toStdString() + " | " +
                    ShownColors(view, static_cast<int>(lines.size())));
  return lines;
}

// The memo's lines and marks, written into an empty memo.
void CopyLines(const TMemo& from, TMemo& to) {
  to.BeginUpdate();
  to.SetLine(0, from.GetLine(0));
  for (int line = 1; line < from.LineCount(); ++line) to.AppendLine(from.GetLine(line));
  for (int line = 0; line < from.LineCount(); ++line) {
    const std::vector<bool>& marked = from.LineHighlight(line);
    for (size_t start = 0; start < marked.size(); ++start) {
      if (!marked[start] || (start > 0 && marked[start - 1])) continue;
      size_t end = start;
      while (end < marked.size() && marked[end]) ++end;
      to.SetCaret(line, static_cast<int>(start));
      to.SelectFromCaret(static_cast<int>(end - start));
      to.ToggleHighlightOfSelection();
    }
  }
  to.EndUpdate();
}

// A view made now shows a copy of the memo from scratch: what the long-lived view must match
// after it updated itself line by line. (A memo has one observer, so the copy has its own.)
void ExpectSameAsAFreshView(const QPlainTextEdit& view, const TMemo& memo,
                            const std::string& step) {
  TMemo copy("Copy");
  copy.SetFont(memo.Font());
  CopyLines(memo, copy);
  const TMemoView fresh(copy);
  EXPECT_EQ(Picture(view), Picture(fresh)) << step;
}

class LogViewUpdateTest : public TProgramFixture {
 protected:
  QPlainTextEdit& Log() { return *qobject_cast<QPlainTextEdit*>(&Widget("MemoOut")); }
};

struct TOutputCase {
  const char* Name;
  TMenuItem& (*Output)(TFormMain&);
};

const TOutputCase OutputCases[] = {
    {"decimal", [](TFormMain& form) -> TMenuItem& { return form.mmOutputDec; }},
    {"hexadecimal", [](TFormMain& form) -> TMenuItem& { return form.mmOutputHex; }},
    {"octal", [](TFormMain& form) -> TMenuItem& { return form.mmOutputOct; }},
};

// Clicks on bits and digits under the pointer, in and out of marks, signed and unsigned, at
// the widest and a narrow width: the marked line is rewritten between two toggles of its mark.
TEST_F(LogViewUpdateTest, ClicksLeaveTheLogAsAFullRebuildShowsIt) {
  for (const TOutputCase& output : OutputCases) {
    output.Output(Form()).Click();
    for (const int width : {64, 8}) {
      SetWidth(width);
      for (const char* cell : {"Bit0", "Bit7", "Bit3", "Hex1", "Oct2", "Bit7"}) {
        MoveTo(cell);
        Click(cell);
        ExpectSameAsAFreshView(Log(), Form().MemoOut,
                               std::string(output.Name) + ", width " + std::to_string(width) +
                                   ", after a click on " + cell);
      }
      Form().mmSignedNumber.Click();
      Click("Bit7");
      ExpectSameAsAFreshView(Log(), Form().MemoOut,
                             std::string(output.Name) + ", signed, width " + std::to_string(width));
      Form().mmUnSignedNumber.Click();
    }
  }
}

TEST_F(LogViewUpdateTest, TypingAndLeavingLeaveTheLogAsAFullRebuildShowsIt) {
  Form().mmOutputDec.Click();
  SetWidth(64);
  MoveTo("Bit1");
  QWidget& edit = Widget("EditDec");
  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  for (const QString& keys :
       {QStringLiteral("18446744073709551615"), QStringLiteral("\b\b\b"), QStringLiteral("7")}) {
    QTest::keyClicks(&edit, keys);
    ExpectSameAsAFreshView(Log(), Form().MemoOut, "typed " + keys.toStdString());
  }
  MoveTo("Hex0");
  ExpectSameAsAFreshView(Log(), Form().MemoOut, "pointer moved from Bit1 to Hex0");
}

// What the screen shows of the view, painted bit by bit as changes came, and what the view
// paints afresh from its lines now: a line left unpainted, or laid out from an old text, tells
// them apart.
void ExpectScreenShowsTheLines(QPlainTextEdit& view, const std::string& step) {
  QCoreApplication::sendPostedEvents();
  QWidget& lines = *view.viewport();
  const QPoint origin = lines.mapTo(lines.window(), QPoint(0, 0));
  const QImage onScreen = lines.screen()
                              ->grabWindow(lines.window()->winId(), origin.x(), origin.y(),
                                           lines.width(), lines.height())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
  const QImage fresh = lines.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(onScreen == fresh) << step;
}

// Clicks whose lines lie out of view, at the top of the view and at its bottom, with the log
// scrolled to its top, its middle and its end: the screen shows the log's lines at every step,
// in every base.
TEST_F(LogViewUpdateTest, TheScreenShowsTheLinesAfterClicks) {
  SetWidth(64);
  Log().setFixedSize(260, 120);
  for (const TOutputCase& output : OutputCases) {
    output.Output(Form()).Click();
    for (const int top : {0, 30, 1000}) {
      Log().verticalScrollBar()->setValue(top);
      for (const char* cell : {"Bit0", "Bit7", "Bit31", "Bit37", "Bit63", "Hex2", "Oct20"}) {
        MoveTo(cell);
        Click(cell);
        ExpectScreenShowsTheLines(Log(), std::string(output.Name) + ", top line " +
                                             std::to_string(top) + ", after a click on " + cell);
      }
    }
  }
}

// The writers move the log's caret, and a move drops the user's selection. With the log in the
// focus, so that its caret is drawn, commands from the keyboard rewrite it: the screen shows
// where the caret went and no trace of the selection or of the caret where it was, in the
// digit logs that scroll and in the decimal log that does not.
TEST_F(LogViewUpdateTest, TheScreenShowsTheCaretAndNoDroppedSelectionAfterCommands) {
  QApplication::setCursorFlashTime(0);  // a caret that does not blink is always drawn
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  SetWidth(64);
  Log().setFixedSize(260, 120);
  for (const TOutputCase& output : OutputCases) {
    output.Output(Form()).Click();
    Log().setFocus();
    ASSERT_TRUE(Log().hasFocus());
    for (const int top : {0, 30}) {
      Log().verticalScrollBar()->setValue(top);
      for (const auto& [key, name] :
           {std::pair{Qt::Key_Up, "increment"}, std::pair{Qt::Key_Left, "shift left"},
            std::pair{Qt::Key_Down, "decrement"}}) {
        for (const int selected : {2, 0}) {
          // Placed in the lines the view shows, where the writer's scrolling may leave them.
          QTextCursor placed = Log().cursorForPosition(QPoint(1, 20));
          placed.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, selected);
          Log().setTextCursor(placed);
          const std::string step = std::string(output.Name) + ", top line " + std::to_string(top) +
                                   ", " + std::to_string(selected) + " lines selected, then " +
                                   name;
          ExpectScreenShowsTheLines(Log(), step + " (before)");
          QTest::keyClick(&Log(), key, Qt::AltModifier);
          ExpectScreenShowsTheLines(Log(), step);
        }
      }
      ASSERT_TRUE(Log().hasFocus());
    }
  }
}

// A line whose text changed is laid out from its new text: a layout kept from the old one
// paints a shorter line as nothing at all (the sum's dashes after Clear Bits, under X11).
TEST_F(LogViewUpdateTest, ChangedLinesAreLaidOutFromTheirNewText) {
  SetWidth(8);
  for (TMenuItem* command :
       {&Form().mmClearAllBits, &Form().mmSetAllBits, &Form().mmClearAllBits}) {
    command->Click();
    QCoreApplication::sendPostedEvents();
    for (QTextBlock block = Log().document()->begin(); block.isValid(); block = block.next()) {
      const QTextLayout& layout = *block.layout();
      if (layout.lineCount() == 0) continue;  // laid out when next needed
      int laidOut = 0;
      for (int line = 0; line < layout.lineCount(); ++line)
        laidOut += layout.lineAt(line).textLength();
      EXPECT_EQ(laidOut, block.text().size()) << command->Name() << ", line " << block.blockNumber()
                                              << ": " << block.text().toStdString();
    }
  }
}

// Where the view stands: its scroll position and its caret.
std::vector<int> Standing(const QPlainTextEdit& view) {
  return {view.verticalScrollBar()->value(), view.horizontalScrollBar()->value(),
          view.textCursor().position()};
}

// The digit writers show their lines at once; the log must end up scrolled as it was when each
// line was set, and scrolled into view, one after the other.
TEST_F(LogViewUpdateTest, DigitLogsScrollAsWritingLineByLineDid) {
  SetWidth(64);
  Log().setFixedSize(260, 70);
  QApplication::processEvents();
  for (const TOutputCase& output : {OutputCases[1], OutputCases[2]}) {
    output.Output(Form()).Click();
    TMemo& log = Form().MemoOut;
    for (const int top : {0, 5, 1000}) {
      TMemo reference("Reference");
      reference.SetFont(log.Font());
      reference.BeginUpdate();
      reference.SetLine(0, log.GetLine(0));
      for (int line = 1; line < log.LineCount(); ++line) reference.AppendLine(log.GetLine(line));
      reference.EndUpdate();
      TMemoView referenceView(reference);
      referenceView.resize(Log().size());
      referenceView.show();
      Log().verticalScrollBar()->setValue(top);
      referenceView.verticalScrollBar()->setValue(top);
      ASSERT_EQ(Standing(Log())[0], Standing(referenceView)[0]);

      SetBits(top == 5 ? std::string(64, '1') : "10" + std::string(62, '0'));
      for (int line = 1; line < log.LineCount() - 2; ++line)
        reference.SetLine(line, log.GetLine(line));
      EXPECT_EQ(Standing(Log()), Standing(referenceView)) << output.Name << ", top line " << top;
    }
  }
}

}  // namespace

namespace {

// A width change lays the decimal log out anew, and the new log shows its first line, however
// far the old one was scrolled; choosing the same width again starts it afresh too.
TEST_F(LogViewUpdateTest, ADecimalRebuildShowsTheFirstLine) {
  Window().resize(Window().width(), Window().ClientHeight());
  Form().mmOutputDec.Click();
  for (const auto& [from, to] : {std::pair{64, 32}, std::pair{32, 32}, std::pair{64, 8}}) {
    SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
    SetWidth(from);
    QApplication::processEvents();
    Log().verticalScrollBar()->setValue(Log().verticalScrollBar()->maximum());
    Log().horizontalScrollBar()->setValue(Log().horizontalScrollBar()->maximum());
    ASSERT_GT(Log().verticalScrollBar()->value(), 0);
    SetWidth(to);
    QApplication::processEvents();
    EXPECT_EQ(Log().cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
    EXPECT_EQ(Log().verticalScrollBar()->value(), 0);
    EXPECT_EQ(Log().horizontalScrollBar()->value(), 0);
  }
}

}  // namespace
