/*
 * Drives a TMemo and checks what the TMemoView built on it shows: text, marks, font and scroll
 * position. The tests make their edits through the memo and read the result from the view's
 * document, from ShownColors or from the view's geometry. Writes grouped between BeginUpdate and
 * EndUpdate reach the view when the bracket closes, so a test has to close it before it looks.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBlock>
#include <string>

#include "MemoFormats.h"
#include "qt/MemoView.h"
#include "qt/QtFonts.h"
#include "shell/Memo.h"

namespace {

class MemoViewTest : public ::testing::Test {
 protected:
  MemoViewTest() {
    Memo.BeginUpdate();
    Memo.SetLine(0, " ");
    Memo.AppendLine("  Bit 0 = 1");
    Memo.AppendLine("  Bits  7..4  1100 = C");
    Memo.AppendLine("  200");
    Memo.EndUpdate();
  }

  QString Shown(int line) const { return View.document()->findBlockByNumber(line).text(); }
  void Mark(int line, int count) {
    Memo.BeginUpdate();
    // The selection is counted from the caret, so the caret goes to column 0 first and the mark
    // covers columns 0 to count - 1.
    Memo.SetCaret(line, 0);
    Memo.SelectFromCaret(count);
    Memo.ToggleHighlightOfSelection();
    Memo.EndUpdate();
  }

  // Declared before View, which is built from it, so that it is constructed first and destroyed
  // last.
  TMemo Memo{"MemoOut"};
  TMemoView View{Memo};
};

TEST_F(MemoViewTest, FollowsTheMemoLines) {
  EXPECT_EQ(View.document()->blockCount(), 4);
  EXPECT_EQ(Shown(2), "  Bits  7..4  1100 = C");
  Memo.SetLine(1, "  Bit 0 = 0");
  EXPECT_EQ(Shown(1), "  Bit 0 = 0");
  Memo.AppendLine("x");
  EXPECT_EQ(View.document()->blockCount(), 5);
  Memo.Clear();
  // A QTextDocument keeps at least one block, so a cleared memo shows as a single empty line.
  EXPECT_EQ(View.document()->blockCount(), 1);
  EXPECT_EQ(Shown(0), "");
}

TEST_F(MemoViewTest, ShowsWritesInsideAnUpdateBracketWhenItCloses) {
  Memo.BeginUpdate();
  Memo.SetLine(3, "  201");
  EXPECT_EQ(Shown(3), "  200");
  Memo.EndUpdate();
  EXPECT_EQ(Shown(3), "  201");
}

TEST_F(MemoViewTest, DrawsMarksRedOnWhiteOverExactlyTheMarkedCharacters) {
  EXPECT_EQ(ShownColors(View, 1), "..........b");
  Mark(1, 8);
  EXPECT_EQ(ShownColors(View, 1), "mmmmmmmm..b");
  // The mark wins over the highlighter on the characters it covers.
  Mark(3, 4);
  // Unmarked, this line reads "..bbb"; four marked characters take both spaces and two digits and
  // leave one digit blue.
  EXPECT_EQ(ShownColors(View, 3), "mmmmb");
  Mark(2, 19);
  EXPECT_EQ(ShownColors(View, 2), "mmmmmmmmmmmmmmmmmmm..b");
  // A second toggle takes the mark away again and the highlighter's colours come back.
  Mark(1, 8);
  EXPECT_EQ(ShownColors(View, 1), "..........b");
  Mark(3, 4);
  EXPECT_EQ(ShownColors(View, 3), "..bbb");
  // Writing a line drops its mark, as the memo does.
  Memo.SetLine(2, "  Bits  7..4  1101 = D");
  EXPECT_EQ(ShownColors(View, 2), ".....................b");
}

TEST_F(MemoViewTest, MapsMarksOfNonAsciiLinesByCharacter) {
  // Seven bytes but five characters on screen: the first three bytes form one character and the
  // invalid 0xFF becomes U+FFFD. Marking four bytes therefore colours two characters.
  Memo.SetLine(1, "\xE2\x82\xAC\xFF 12");
  Mark(1, 4);
  EXPECT_EQ(Shown(1), QString::fromUtf8("\xE2\x82\xAC") + QChar(0xFFFD) + " 12");
  EXPECT_EQ(ShownColors(View, 1), "mm.bb");
}

TEST_F(MemoViewTest, IsAReadOnlyUnwrappedFixedPitchLog) {
  EXPECT_TRUE(View.isReadOnly());
  EXPECT_EQ(View.lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(View.objectName(), "MemoOut");
  // Courier New, or the face that stands in for it.
  EXPECT_EQ(View.font().family(), LayoutFont("Courier New", 11).family());
  EXPECT_EQ(View.font().pixelSize(), 11);
  EXPECT_TRUE(View.font().fixedPitch());
  EXPECT_EQ(View.font().styleHint(), QFont::Monospace);

  TFont chosen;
  chosen.Name = "DejaVu Sans Mono";
  chosen.Size = 10;
  chosen.Bold = true;
  chosen.Color = clRed;
  Memo.SetFont(chosen);
  EXPECT_EQ(View.font().family(), "DejaVu Sans Mono");
  EXPECT_EQ(View.font().pixelSize(), 13);
  EXPECT_TRUE(View.font().bold());
  EXPECT_EQ(View.palette().color(QPalette::Text), QColor(Qt::red));
}

class MemoViewScrollTest : public ::testing::Test {
 protected:
  MemoViewScrollTest() {
    Memo.BeginUpdate();
    // A hundred lines are far more than a view 120 pixels high can show, so there is something to
    // scroll.
    for (int line = 1; line < 100; ++line) Memo.AppendLine("  line " + std::to_string(line));
    Memo.EndUpdate();
    View.resize(200, 120);
    View.show();
  }

  // Whether the line lies wholly inside the viewport.
  bool Visible(int line) const {
    const QTextBlock block = View.document()->findBlockByNumber(line);
    // The cursor stands at the start of the block, and cursorRect() answers in viewport
    // coordinates, hence the comparison with the viewport's own rectangle.
    QTextCursor cursor(block);
    const QRect shown = View.cursorRect(cursor);
    return View.viewport()->rect().contains(shown);
  }

  TMemo Memo{"MemoOut"};
  TMemoView View{Memo};
};

TEST_F(MemoViewScrollTest, ScrollsTheCaretIntoViewWhenAsked) {
  ASSERT_FALSE(Visible(80));
  // A single write outside a bracket takes the view's cursor to the written line and scrolls there
  // without a further call.
  Memo.SetLine(80, "  eighty");
  EXPECT_TRUE(Visible(80));
  EXPECT_EQ(View.textCursor().blockNumber(), 80);

  Memo.SetCaret(5, 0);
  Memo.ScrollCaretIntoView();
  EXPECT_TRUE(Visible(5));
  EXPECT_FALSE(Visible(80));
}

// Lines rewritten in place keep the scroll position; a text written after a clear is a new
// one, shown from its first line.
TEST_F(MemoViewScrollTest, KeepsTheScrollPositionUntilTheMemoIsCleared) {
  View.verticalScrollBar()->setValue(40);
  Memo.BeginUpdate();
  Memo.SetLine(3, "  three");
  Memo.SetLine(90, "  ninety");
  Memo.EndUpdate();
  EXPECT_EQ(View.verticalScrollBar()->value(), 40);

  Memo.BeginUpdate();
  Memo.Clear();
  // The new text is longer than the old one, so 40 would still be a possible scroll value and the
  // 0 below cannot come from the range having shrunk.
  for (int line = 1; line < 120; ++line) Memo.AppendLine("  again " + std::to_string(line));
  Memo.EndUpdate();
  EXPECT_EQ(View.verticalScrollBar()->value(), 0);
  EXPECT_EQ(View.document()->findBlockByNumber(40).text(), "  again 40");
}

}  // namespace
