#include "qt/MemoView.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "qt/HandlerGuard.h"
#include "qt/NumberHighlighter.h"
#include "qt/QtColors.h"
#include "qt/QtFonts.h"
#include "shell/Memo.h"

namespace {

// Memo lines are UTF-8 and their marks count bytes; the document counts UTF-16 units.
struct TDisplayText {
  QString Text;
  // For each byte, and one past the end, the position of the character it belongs to.
  std::vector<int> Positions;
};

int Utf8SequenceLength(const std::string& bytes, size_t start) {
  const auto lead = static_cast<unsigned char>(bytes[start]);
  size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  if (start + length > bytes.size()) return 1;
  for (size_t next = start + 1; next < start + length; ++next)
    if ((static_cast<unsigned char>(bytes[next]) & 0xC0) != 0x80) return 1;
  return static_cast<int>(length);
}

// A byte that is not part of valid UTF-8 shows as a replacement character of its own.
TDisplayText ToDisplayText(const std::string& bytes) {
  TDisplayText result;
  result.Positions.reserve(bytes.size() + 1);
  // What the log writes is ASCII, one character a byte.
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; })) {
    result.Text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    for (size_t index = 0; index <= bytes.size(); ++index)
      result.Positions.push_back(static_cast<int>(index));
    return result;
  }
  size_t start = 0;
  while (start < bytes.size()) {
    const int length = Utf8SequenceLength(bytes, start);
    result.Positions.insert(result.Positions.end(), static_cast<size_t>(length),
                            static_cast<int>(result.Text.size()));
    result.Text += QString::fromUtf8(bytes.data() + start, length);
    start += static_cast<size_t>(length);
  }
  result.Positions.push_back(static_cast<int>(result.Text.size()));
  return result;
}

// Requested by name with a fixed-pitch fallback; the model's font overrides what it names.
QFont MemoFont(const TFont& font) {
  QFont layout = LayoutFont(QStringLiteral("Courier New"), 11);
  layout.setStyleHint(QFont::Monospace);
  layout.setFixedPitch(true);
  // The log's lines are Latin digits, letters and signs, which need no text shaping: each
  // changed line is then laid out from the font's glyph widths alone.
  layout.setStyleStrategy(QFont::PreferNoShaping);
  return ToQFont(font, layout);
}

// Qt's plain-text layout repaints the whole view for a change whose range reaches past one
// line, and a syntax highlighter makes every change do so: it marks the changed line dirty once
// more, and the next one with it. The layout also lays a changed line out twice, and throws the
// shaped glyphs away each time, so that every paint shapes the line again. Here each changed
// line is coloured by the log's rules as it is laid out, with no highlighter; while the number
// of lines stays, each line of the range that the view repaints is laid out once, keeping its
// glyphs, and repainted on its own; any other line is laid out when it is next needed, as Qt
// does.
class TLineByLineLayout : public QPlainTextDocumentLayout {
 public:
  TLineByLineLayout(QTextDocument* document, std::function<bool(int line)> repaints)
      : QPlainTextDocumentLayout(document), Repaints_(std::move(repaints)) {}

 protected:
  void documentChanged(int from, int charsRemoved, int charsAdded) override {
    QTextDocument* lines = document();
    const bool sameLineCount = lines->blockCount() == BlockCount_;
    BlockCount_ = lines->blockCount();
    const QTextBlock last = lines->findBlock(from + std::max(charsAdded, 1) - 1);
    for (QTextBlock block = lines->findBlock(from); block.isValid(); block = block.next()) {
      block.layout()->setCacheEnabled(true);
      block.layout()->setFormats(NumberFormats(block, OutputLogRules()));
      if (sameLineCount && Repaints_(block.blockNumber())) {
        // Laid out anew: a layout is only made when the line has none, and the one it has
        // may hold the lines of the text before the change.
        block.clearLayout();
        ensureBlockLayout(block);
        emit updateBlock(block);
      } else if (sameLineCount) {
        block.clearLayout();
      }
      if (block == last) break;
    }
    if (!sameLineCount) QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
  }

 private:
  std::function<bool(int line)> Repaints_;
  int BlockCount_ = -1;
};

QTextCharFormat MarkFormat() {
  QTextCharFormat format;
  format.setForeground(TextColour(clRed));
  format.setBackground(FillColour(clWhite));
  format.setProperty(KeepColorsProperty, true);
  return format;
}

}  // namespace

TMemoView::TMemoView(TMemo& memo, QWidget* parent)
    : QPlainTextEdit(parent),
      Memo_(memo),
      Observation_(memo, [this](TChange change) { MemoChanged(change); }) {
  setObjectName(QString::fromStdString(memo.Name()));
  auto* lines = new QTextDocument(this);
  lines->setDocumentLayout(
      new TLineByLineLayout(lines, [this](int line) { return RepaintsLine(line); }));
  setDocument(lines);
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setFrameShape(QFrame::NoFrame);
  setUndoRedoEnabled(false);
  ShownFont_ = memo.Font();
  ApplyFont();
  ShowLines();
}

bool TMemoView::RepaintsLine(int line) const {
  if (!isVisible()) return false;
  // Every line is at least as high as the font's line spacing; one more line is counted for the
  // document's margin and for rounding.
  const qreal spacing = std::max<qreal>(1, QFontMetricsF(font()).lineSpacing());
  const int first = firstVisibleBlock().blockNumber();
  const int count = static_cast<int>(std::ceil(viewport()->height() / spacing)) + 1;
  return line >= first && line <= first + count;
}

void TMemoView::MemoChanged(TChange change) {
  if (change == TChange::ScrollToCaret)
    PendingCarets_.push_back({Memo_.CaretLine(), Memo_.CaretColumn()});
  // A handler often rewrites a line more than once (a mark taken off, the line rewritten, the
  // mark put back) and scrolls to several lines in turn, and nothing is painted before it
  // returns: the view catches up once, then. Should events run before (a modal box, the key
  // flush), the queued call catches up first.
  if (RunningHandlers() > 0) {
    if (ChangePending_) return;
    ChangePending_ = true;
    AfterHandlers(this, [this] { ShowPendingChange(); });
    QMetaObject::invokeMethod(this, &TMemoView::ShowPendingChange, Qt::QueuedConnection);
    return;
  }
  CatchUp();
}

void TMemoView::ShowPendingChange() {
  if (ChangePending_) CatchUp();
}

void TMemoView::CatchUp() {
  ChangePending_ = false;
  ShowFont();
  ShowLines();
  ScrollToPendingCarets();
}

void TMemoView::ShowFont() {
  if (Memo_.Font() == ShownFont_) return;
  ShownFont_ = Memo_.Font();
  ApplyFont();
}

void TMemoView::ApplyFont() {
  setFont(MemoFont(ShownFont_));
  ShowRoleColour(*this, QPalette::Text, TextColour(ShownFont_.Color));
}

void TMemoView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) {
    ShowRoleColour(*this, QPalette::Text, TextColour(ShownFont_.Color));
    // The numbers' and the marks' colours are in the lines' formats: the lines are written
    // afresh in the new ones.
    if (NumberColour_ != TNumberHighlighter::NumberColor()) {
      NumberColour_ = TNumberHighlighter::NumberColor();
      ShowAllLines();
    }
  }
  QPlainTextEdit::changeEvent(event);
}

void TMemoView::ShowLines() {
  if (Memo_.Clears() != ShownClears_) {
    // A new text, the log of a new layout: it is shown from its first line.
    ShownClears_ = Memo_.Clears();
    ShowAllLines();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    return;
  }
  if (static_cast<size_t>(Memo_.LineCount()) != Shown_.size()) {
    ShowAllLines();
    return;
  }
  // Each line is changed in an edit of its own: the document then re-highlights, lays out and
  // repaints that line alone, once, and the cursors inside the edit work out no place on the
  // screen.
  int horizontal = -1;
  int vertical = -1;
  for (size_t index = 0; index < Shown_.size(); ++index) {
    const std::string& text = Memo_.GetLine(static_cast<int>(index));
    const std::vector<bool>& highlight = Memo_.LineHighlight(static_cast<int>(index));
    TShownLine& shown = Shown_[index];
    if (shown.Text == text && shown.Highlight == highlight) continue;
    if (horizontal < 0) {
      horizontal = horizontalScrollBar()->value();
      vertical = verticalScrollBar()->value();
    }
    const QTextBlock block = document()->findBlockByNumber(static_cast<int>(index));
    QTextCursor cursor(block);
    cursor.beginEditBlock();
    if (shown.Text == text) {
      ShowMarkChanges(block, text, shown.Highlight, highlight);
      shown.Highlight = highlight;
    } else {
      cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
      shown = {text, highlight};
      ShowLine(cursor, shown);
    }
    cursor.endEditBlock();
  }
  if (horizontal < 0) return;
  horizontalScrollBar()->setValue(horizontal);
  verticalScrollBar()->setValue(vertical);
}

void TMemoView::ShowAllLines() {
  std::vector<TShownLine> lines;
  lines.reserve(static_cast<size_t>(Memo_.LineCount()));
  for (int index = 0; index < Memo_.LineCount(); ++index)
    lines.push_back({Memo_.GetLine(index), Memo_.LineHighlight(index)});

  const int horizontal = horizontalScrollBar()->value();
  const int vertical = verticalScrollBar()->value();
  QTextCursor cursor(document());
  cursor.beginEditBlock();
  // Selected by position: a selection by moves lays out the lines it moves over.
  cursor.setPosition(document()->characterCount() - 1, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  for (size_t index = 0; index < lines.size(); ++index) {
    if (index > 0) cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    ShowLine(cursor, lines[index]);
  }
  cursor.endEditBlock();
  Shown_ = std::move(lines);
  horizontalScrollBar()->setValue(horizontal);
  verticalScrollBar()->setValue(vertical);
}

// Replaces the cursor's selection, which lies within one block, by the line and its marks.
void TMemoView::ShowLine(QTextCursor& cursor, const TShownLine& line) {
  const TDisplayText shown = ToDisplayText(line.Text);
  cursor.insertText(shown.Text, QTextCharFormat());
  const int blockStart = cursor.block().position();
  const size_t count = std::min(line.Highlight.size(), line.Text.size());
  for (size_t start = 0; start < count;) {
    if (!line.Highlight[start]) {
      ++start;
      continue;
    }
    size_t end = start;
    while (end < count && line.Highlight[end]) ++end;
    SetFormat(blockStart + shown.Positions[start], blockStart + shown.Positions[end], MarkFormat());
    start = end;
  }
}

// Gives the characters whose mark came or went the format that a fresh line would have, and
// leaves the text and every other character alone.
void TMemoView::ShowMarkChanges(const QTextBlock& block, const std::string& text,
                                const std::vector<bool>& before, const std::vector<bool>& after) {
  const TDisplayText shown = ToDisplayText(text);
  const size_t count = text.size();
  const auto marked = [count](const std::vector<bool>& flags, size_t at) {
    return at < count && at < flags.size() && flags[at];
  };
  for (size_t start = 0; start < count;) {
    const bool now = marked(after, start);
    if (marked(before, start) == now) {
      ++start;
      continue;
    }
    size_t end = start;
    while (end < count && marked(before, end) != now && marked(after, end) == now) ++end;
    SetFormat(block.position() + shown.Positions[start], block.position() + shown.Positions[end],
              now ? MarkFormat() : QTextCharFormat());
    start = end;
  }
}

void TMemoView::SetFormat(int from, int to, const QTextCharFormat& format) {
  QTextCursor range(document());
  range.setPosition(from);
  range.setPosition(to, QTextCursor::KeepAnchor);
  range.setCharFormat(format);
}

void TMemoView::paintEvent(QPaintEvent* event) {
  const QRegion& region = event->region();
  if (region.rectCount() <= 1) {
    QPlainTextEdit::paintEvent(event);
    return;
  }
  for (const QRect& rect : region) {
    QPaintEvent part(rect);
    QPlainTextEdit::paintEvent(&part);
  }
}

namespace {
// Holds back the repaints of the widgets, and the pixel scrolls of a text view's viewport, for
// as long as it lives. The attribute is what QWidget::setUpdatesEnabled sets, without the full
// repaint that enabling updates again would ask for.
class TRepaintsHeldBack {
 public:
  explicit TRepaintsHeldBack(std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets)
      if (!widget->testAttribute(Qt::WA_UpdatesDisabled)) {
        widget->setAttribute(Qt::WA_UpdatesDisabled, true);
        Held_.push_back(widget);
      }
  }
  ~TRepaintsHeldBack() {
    for (QWidget* widget : Held_) widget->setAttribute(Qt::WA_UpdatesDisabled, false);
  }
  TRepaintsHeldBack(const TRepaintsHeldBack&) = delete;
  TRepaintsHeldBack& operator=(const TRepaintsHeldBack&) = delete;

 private:
  std::vector<QWidget*> Held_;
};
}  // namespace

void TMemoView::ScrollToPendingCarets() {
  if (PendingCarets_.empty()) return;
  const std::vector<TCaret> carets = std::move(PendingCarets_);
  PendingCarets_.clear();
  QScrollBar* across = horizontalScrollBar();
  QScrollBar* down = verticalScrollBar();
  const QTextCursor before = textCursor();
  const int startAcross = across->value();
  const int startDown = down->value();
  int endAcross = startAcross;
  int endDown = startDown;
  {
    // Without repaints the view only takes note of where it is scrolled to, so the walk costs
    // no pixels; it is then put back, to scroll to the end of the walk in one step.
    const TRepaintsHeldBack held({viewport(), across, down});
    for (size_t index = 0; index < carets.size(); ++index) {
      const QTextCursor cursor = CursorAt(carets[index]);
      if (cursor.isNull()) continue;
      if (index + 1 < carets.size())
        PassCaret(cursor);
      else
        PlaceCaret(cursor);
    }
    endAcross = across->value();
    endDown = down->value();
    across->setValue(startAcross);
    down->setValue(startDown);
  }
  across->setValue(endAcross);
  down->setValue(endDown);
  // What the caret's moves would have repainted: a selection it dropped, and the caret itself,
  // which is only drawn while the log has the focus.
  if (before.hasSelection())
    viewport()->update();
  else if (hasFocus() && before.position() != textCursor().position()) {
    viewport()->update(cursorRect(before));
    viewport()->update(cursorRect());
  }
}

QTextCursor TMemoView::CursorAt(const TCaret& caret) const {
  const QTextBlock block = document()->findBlockByNumber(caret.Line);
  if (!block.isValid()) return {};
  const TDisplayText shown = ToDisplayText(Memo_.GetLine(caret.Line));
  const size_t column =
      std::min(static_cast<size_t>(std::max(caret.Column, 0)), shown.Positions.size() - 1);
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + shown.Positions[column]);
  return cursor;
}

// Scrolls as placing the caret there and bringing it into view would, without placing it:
// placing a caret works out the places on screen of the old and the new one, for repaints
// that a caret passed over never needs. A caret below the view is placed, for the text view's
// own rule of how far to scroll.
void TMemoView::PassCaret(const QTextCursor& cursor) {
  const QRect caret = cursorRect(cursor);
  const QRect shown = viewport()->rect();
  if (caret.bottom() > shown.bottom() && caret.top() >= shown.top()) {
    PlaceCaret(cursor);
    return;
  }
  // A caret above the view brings its line to the top.
  if (caret.top() < shown.top()) {
    const QTextBlock block = cursor.block();
    const QTextLine line = block.layout()->lineForTextPosition(cursor.positionInBlock());
    verticalScrollBar()->setValue(block.firstLineNumber() +
                                  (line.isValid() ? line.lineNumber() : 0));
  }
  // Sideways, a caret out of view is centred.
  if (caret.left() < shown.left() || caret.right() > shown.right())
    horizontalScrollBar()->setValue(caret.center().x() + horizontalScrollBar()->value() -
                                    shown.width() / 2);
}

void TMemoView::PlaceCaret(const QTextCursor& cursor) {
  // The caret where it already is would only be worked out and repainted again.
  if (cursor.position() != textCursor().position() || textCursor().hasSelection())
    setTextCursor(cursor);
  ensureCursorVisible();
}
