/*
 * Puts the calculation bar on screen and keeps its expression field and the model's edit box in
 * step. Typing goes through TextChangedHere into the edit box; a content change there comes back
 * through EditChanged, which also sets the selection. Equal texts and the Handing_ flag stop a
 * change from circling between the two. Enter, Escape, Up and Down act on the bar, whose notices
 * make the view renew the preview and its own visibility.
 */
#include "qt/CalculateBarView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

#include "qt/HandlerGuard.h"
#include "qt/QtColors.h"
#include "qt/UndoFallThrough.h"
#include "shell/CalculateBar.h"

namespace {
constexpr int FieldWidth = 260;

// A byte offset of the model's UTF-8 text as a position in the field's text.
int FieldPosition(const std::string& text, int offset) {
  // Cuts the text at the byte offset and counts UTF-16 units: in "é+1" offset 2 gives position 1,
  // as é takes two bytes. An offset past the text's end would make substr throw.
  return static_cast<int>(
      QString::fromStdString(text.substr(0, static_cast<std::size_t>(offset))).size());
}
}  // namespace

TExpressionField::TExpressionField(TEditBox& edit, TCalculateBar& bar, QWidget* parent)
    : QLineEdit(parent), Edit_(edit), Bar_(bar), Observation_(edit, [this](TChange change) {
        if (change == TChange::Content) EditChanged();
      }) {
  setObjectName(QString::fromStdString(edit.Name()));
  setAccessibleName(QStringLiteral("Expression"));
  setToolTip(
      QStringLiteral("A C expression; x is the value. Enter applies it, Escape closes, "
                     "Up and Down recall earlier ones."));
  setText(QString::fromStdString(edit.Text()));
  connect(this, &QLineEdit::textChanged, this, [this] { TextChangedHere(); });
}

void TExpressionField::EditChanged() {
  if (Handing_) return;
  const QString written = QString::fromStdString(Edit_.Text());
  // setText drops the undo history, so it is called only for a text that differs. The textChanged
  // it sends finds equal texts in TextChangedHere and ends there.
  if (written != text()) setText(written);
  const std::string& modelText = Edit_.Text();
  const int start = FieldPosition(modelText, Edit_.SelStart());
  const int end = FieldPosition(modelText, Edit_.SelStart() + Edit_.SelLength());
  if (end > start)
    setSelection(start, end - start);
  else
    setCursorPosition(start);
}

void TExpressionField::TextChangedHere() {
  const std::string shown = text().toStdString();
  if (shown == Edit_.Text()) return;
  // If SetText notifies this field at once, EditChanged must not move the cursor to the model's
  // selection in the middle of typing.
  Handing_ = true;
  RunHandler([&] { Edit_.SetText(shown); });
  Handing_ = false;
}

// Once the field's typing has been applied or undone, Ctrl+Z takes the value back.
bool TExpressionField::event(QEvent* event) {
  return LeaveUndoToWindow(*this, event) || QLineEdit::event(event);
}

void TExpressionField::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is let through because the keypad's Enter carries it; with Ctrl, Alt or Meta a
  // key stays the line edit's.
  if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      RunHandler([this] { Bar_.Apply(); });
      // The expression was applied: its typing is no longer the field's to undo.
      if (!Bar_.PreviewIsReason()) {
        // Setting the same text again empties the line edit's undo history but moves the cursor to
        // the end, so EditChanged then takes the selection from the model.
        setText(text());
        EditChanged();
      }
      break;
    case Qt::Key_Escape:
      RunHandler([this] { Bar_.Close(); });
      break;
    case Qt::Key_Up:
      RunHandler([this] { Bar_.Older(); });
      break;
    case Qt::Key_Down:
      RunHandler([this] { Bar_.Newer(); });
      break;
    default:
      QLineEdit::keyPressEvent(event);
      return;
  }
  event->accept();
}

TCalculateBarView::TCalculateBarView(TCalculateBar& bar, TEditBox& edit, QWidget* parent)
    : QWidget(parent),
      Bar_(bar),
      Preview_(new QLabel(this)),
      Observation_(bar, [this](TChange) { BarChanged(); }) {
  setObjectName(QString::fromStdString(bar.Name()));
  setFixedHeight(BarHeight);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(6);
  auto* caption = new QLabel(QStringLiteral("&Calculate:"), this);
  auto* field = new TExpressionField(edit, bar, this);
  field->setFixedWidth(FieldWidth);
  caption->setBuddy(field);
  Preview_->setObjectName(QStringLiteral("BarCalculatePreview"));
  Preview_->setAccessibleName(QStringLiteral("Result"));
  Preview_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  row->addWidget(caption);
  row->addWidget(field);
  row->addWidget(Preview_, 1);
  setVisible(false);
  BarChanged();
}

void TCalculateBarView::BarChanged() {
  Preview_->setText(QString::fromStdString(Bar_.Preview()));
  ShowRoleColour(*Preview_, QPalette::WindowText,
                 Bar_.PreviewIsReason() ? ToQColor(clRed) : palette().color(QPalette::WindowText));
  // Asks whether the view would show if its parent did, so the comparison also holds before the
  // main window is on screen.
  if (Bar_.Shown() == isVisibleTo(parentWidget())) return;
  setVisible(Bar_.Shown());
  emit ShownChanged(Bar_.Shown());
}
