#include "qt/DecimalEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

#include "qt/HandlerGuard.h"
#include "qt/QtColors.h"
#include "qt/QtFonts.h"
#include "qt/UndoFallThrough.h"
#include "shell/Controls.h"
#include "shell/Platform.h"

TDecimalEdit::TDecimalEdit(TEditBox& edit, TPlatform& platform, QWidget* parent)
    : QLineEdit(parent),
      Edit_(edit),
      Platform_(platform),
      Observation_(edit, [this](TChange change) { EditChanged(change); }) {
  setObjectName(QString::fromStdString(edit.Name()));
  setFrame(false);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Every character has to pass the key filter, so none may arrive as an input method's text.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  // A number needs no text shaping: each value is laid out from the font's glyph widths alone.
  QFont digits = LayoutFont(QStringLiteral("Tahoma"), 19);
  digits.setStyleStrategy(QFont::PreferNoShaping);
  setFont(digits);
  setText(QString::fromStdString(edit.Text()));
  setEnabled(edit.Enabled());
  ShowColors();
  connect(this, &QLineEdit::textChanged, this, [this] { TextChangedHere(); });
}

void TDecimalEdit::ShowColors() {
  ShowRoleColour(*this, QPalette::Base, FillColour(clBtnFace));
  ShowRoleColour(*this, QPalette::Text, TextColour(Edit_.FontColor()));
}

void TDecimalEdit::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) ShowColors();
  QLineEdit::changeEvent(event);
}

void TDecimalEdit::EditChanged(TChange change) {
  if (change == TChange::Selection) {
    // The model selects (Copy > Decimal); the box shows it, so that typing replaces it.
    setSelection(Edit_.SelStart(), Edit_.SelLength());
    return;
  }
  if (change != TChange::Content) return;
  setEnabled(Edit_.Enabled());
  ShowColors();
  const QString written = QString::fromStdString(Edit_.Text());
  if (written == text()) return;
  const bool putBack = CaretBeforeKey_ >= 0 && written == TextBeforeKey_;
  // The change notice this raises finds the model holding the same text and goes no further.
  setText(written);
  if (putBack) setCursorPosition(CaretBeforeKey_);
}

// The box's current text, not the signal's: when the model puts a text back from inside the
// change, the box still reports the superseded text once more afterwards.
void TDecimalEdit::TextChangedHere() {
  const std::string shown = text().toStdString();
  if (shown == Edit_.Text()) return;
  RunHandler([&] { Edit_.SetText(shown); });
}

// The box's text is the value: with no typing of its own left to undo (redo), the key undoes
// (redoes) the value as it does elsewhere in the window.
bool TDecimalEdit::event(QEvent* event) {
  return LeaveUndoToWindow(*this, event) || QLineEdit::event(event);
}

void TDecimalEdit::keyPressEvent(QKeyEvent* event) {
  TextBeforeKey_ = text();
  CaretBeforeKey_ = cursorPosition();
  if (!TypeFiltered(event)) QLineEdit::keyPressEvent(event);
  CaretBeforeKey_ = -1;
}

bool TDecimalEdit::TypeFiltered(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) return false;
  if (modifiers & Qt::ControlModifier) {
    // A shortcut types its control character to the filter too, which keeps the model's note
    // of the text before the key (what a rejected paste is replaced with); the box then handles
    // the shortcut as usual, whatever the filter says of the character.
    if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) {
      const auto key = static_cast<char>(event->key() - Qt::Key_A + 1);
      RunHandler([&] { Edit_.KeyPress(key); });
    }
    return false;
  }
  if (event->key() == Qt::Key_Backspace) {
    char key = '\b';
    RunHandler([&] { key = Edit_.KeyPress(key); });
    if (key != 0) return false;
    event->accept();
    return true;
  }
  const QString typed = event->text();
  if (typed.isEmpty() ||
      !std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); }))
    return false;
  QString accepted;
  for (const QChar character : typed) {
    // The filter judges single-byte characters; any other reaches it as NUL, which it drops.
    char key = character.unicode() < 0x80 ? static_cast<char>(character.unicode()) : '\0';
    RunHandler([&] { key = Edit_.KeyPress(key); });
    if (key != 0) accepted += QChar::fromLatin1(key);
  }
  if (!accepted.isEmpty()) insert(accepted);
  event->accept();
  return true;
}

void TDecimalEdit::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  if (event->isAutoRepeat()) return;
  RunHandler([&] { Edit_.KeyUp(event->key(), Platform_.IsShiftDown()); });
}

void TDecimalEdit::enterEvent(QEnterEvent* event) {
  QLineEdit::enterEvent(event);
  RunHandler([&] { Edit_.MouseEnter(); });
}

void TDecimalEdit::leaveEvent(QEvent* event) {
  QLineEdit::leaveEvent(event);
  RunHandler([&] { Edit_.MouseLeave(); });
}

void TDecimalEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  RunHandler([&] { Edit_.Exit(); });
}

// Entering the box by keyboard keeps the caret where it was instead of selecting everything.
void TDecimalEdit::focusInEvent(QFocusEvent* event) {
  const bool hadSelection = hasSelectedText();
  const int caret = cursorPosition();
  Edit_.KeyboardFocus = true;
  QLineEdit::focusInEvent(event);
  if (!hadSelection && hasSelectedText()) {
    deselect();
    setCursorPosition(caret);
  }
}
