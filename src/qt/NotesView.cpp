/*
 * Keeps a text editor and the notes memo in step in both directions. A notice from the memo runs
 * Refresh, which rewrites the editor's text only if it differs; typing runs TextEdited, which
 * passes the text to the memo. Shown_ holds the text last passed either way, and ShowingModel_ is
 * set while the memo's text is being written, so that neither direction echoes back.
 */
#include "qt/NotesView.h"

#include <QScrollBar>
#include <QTextDocument>

#include "qt/HandlerGuard.h"
#include "qt/NumberHighlighter.h"
#include "qt/QtColors.h"
#include "qt/QtFonts.h"
#include "shell/Controls.h"

namespace {
constexpr int NotesFontPixels = 11;
}

TNotesView::TNotesView(TNotesMemo& memo, QWidget* parent)
    : QPlainTextEdit(parent),
      Memo_(memo),
      LayoutFont_(LayoutFont(QStringLiteral("Tahoma"), NotesFontPixels)),
      Observation_(memo, [this](TChange) { Refresh(); }) {
  setObjectName(QString::fromStdString(memo.Name()));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Highlighter_ = new TNumberHighlighter(document());
  NumberColour_ = TNumberHighlighter::NumberColor();
  connect(this, &QPlainTextEdit::textChanged, this, &TNotesView::TextEdited);
  // This signal reports scroll actions such as dragging or paging, not a value set by code, so
  // setValue alone does not call the handler.
  connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this] {
    if (Memo_.OnHorizontalScroll) RunHandler([this] { Memo_.OnHorizontalScroll(Memo_); });
  });
  Refresh();
}

void TNotesView::Refresh() {
  const QFont font = ToQFont(Memo_.Font(), LayoutFont_);
  if (font != this->font()) setFont(font);
  ShowRoleColour(*this, QPalette::Text, TextColour(Memo_.Font().Color));
  setLineWrapMode(Memo_.WordWrap() ? WidgetWidth : NoWrap);
  // setPlainText would reset the caret and the undo history, so it is skipped when the editor
  // already has this text.
  if (Memo_.Text() != Shown_) {
    Shown_ = Memo_.Text();
    // setPlainText emits textChanged before it returns, and TextEdited must not take that for
    // typing.
    ShowingModel_ = true;
    setPlainText(Shown_);
    ShowingModel_ = false;
  }
  // The editor fills its page, so the layout gives it back its own width at once.
  if (Memo_.Width() != width()) Memo_.SetWidth(width());
}

// The notes as typed. The plain-text form would turn no-break spaces into spaces, so the
// raw text is taken, with its block and line breaks as line feeds.
QString TNotesView::TypedText() const {
  QString text = document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

void TNotesView::TextEdited() {
  if (ShowingModel_) return;
  // Recorded before the memo is told, so that a Refresh that follows finds the same text and
  // leaves the caret alone.
  Shown_ = TypedText();
  RunHandler([this] { Memo_.SetText(Shown_); });
}

void TNotesView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) {
    ShowRoleColour(*this, QPalette::Text, TextColour(Memo_.Font().Color));
    if (NumberColour_ != TNumberHighlighter::NumberColor()) {
      NumberColour_ = TNumberHighlighter::NumberColor();
      Highlighter_->rehighlight();
    }
  }
  QPlainTextEdit::changeEvent(event);
}

void TNotesView::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  Memo_.SetWidth(width());
}
