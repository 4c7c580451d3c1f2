/*
 * Shows a float entry box as widgets and turns typing, choices and steps into calls of the box's
 * handlers. The field, chooser, buttons and shortcuts call those handlers through RunHandler; a
 * change the box announces brings Refresh, which rewrites the chooser, buttons and message from
 * it. Refresh leaves the text field alone: after Enter the field settles its own text by asking
 * the box whether its message is a reason. Both widgets hold the box by reference, so it must
 * outlive them.
 */
#include "qt/FloatEntryView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "qt/HandlerGuard.h"
#include "qt/QtColors.h"
#include "qt/UndoFallThrough.h"
#include "shell/FloatEntryBox.h"

namespace {
constexpr int FieldWidth = 120;
// The order is the chooser's item order, and the bounds of 3 below must match the length. Refresh
// compares addresses, so the box's format has to be one of these very objects.
const TFloatFormat* const Formats[] = {&HalfFloat, &SingleFloat, &DoubleFloat};
}  // namespace

TFloatField::TFloatField(TFloatEntryBox& box, QWidget* parent) : QLineEdit(parent), Box_(box) {
  setObjectName(QStringLiteral("EditFloat"));
  setAccessibleName(QStringLiteral("Float"));
  setPlaceholderText(QStringLiteral("1.5, -0.1, 0x1.8p3, inf"));
  setToolTip(
      QStringLiteral("A float in decimal or C hexadecimal; Enter sets the value to its bits."));
}

bool TFloatField::event(QEvent* event) {
  return LeaveUndoToWindow(*this, event) || QLineEdit::event(event);
}

void TFloatField::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const std::string text = this->text().toStdString();
  RunHandler([&] {
    if (Box_.OnEnter) Box_.OnEnter(text);
  });
  // Reached even when the handler threw, as RunHandler catches standard exceptions. A reason
  // leaves the typing and its undo history untouched, to be corrected.
  if (!Box_.MessageIsReason()) {
    // Entered: the typing is no longer the field's to undo, and the next float replaces it.
    setText(this->text());
    selectAll();
  }
  event->accept();
}

// Observation_ is declared last, so its callback is made after the widgets Refresh writes to and
// destroyed before them.
TFloatEntryView::TFloatEntryView(TFloatEntryBox& box, QWidget* page)
    : QWidget(page),
      Box_(box),
      Format_(new QComboBox(this)),
      NextUp_(new QPushButton(QStringLiteral("Next &Up"), this)),
      NextDown_(new QPushButton(QStringLiteral("Next &Down"), this)),
      Message_(new QLabel(this)),
      Observation_(box, [this](TChange) { Refresh(); }) {
  setObjectName(QString::fromStdString(box.Name()));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 4);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(2);
  auto* caption = new QLabel(QStringLiteral("&Float:"), this);
  auto* field = new TFloatField(box, this);
  field->setMinimumWidth(FieldWidth);
  caption->setBuddy(field);
  Format_->setObjectName(QStringLiteral("FloatFormat"));
  Format_->setAccessibleName(QStringLiteral("Float format"));
  for (const TFloatFormat* format : Formats) {
    QString name = QString::fromLatin1(format->Name);
    name[0] = name[0].toUpper();
    Format_->addItem(name);
  }
  NextUp_->setObjectName(QStringLiteral("BtnNextUp"));
  NextDown_->setObjectName(QStringLiteral("BtnNextDown"));
  const QKeySequence upKeys(QString::fromLatin1(TFloatEntryBox::NextUpShortcut));
  const QKeySequence downKeys(QString::fromLatin1(TFloatEntryBox::NextDownShortcut));
  NextUp_->setToolTip(QStringLiteral("The adjacent float above (%1)")
                          .arg(upKeys.toString(QKeySequence::NativeText)));
  NextDown_->setToolTip(QStringLiteral("The adjacent float below (%1)")
                            .arg(downKeys.toString(QKeySequence::NativeText)));
  Message_->setObjectName(QStringLiteral("FloatMessage"));
  Message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Message_->setWordWrap(true);
  // Narrow enough for the page at the window's least width.
  auto* steps = new QHBoxLayout;
  steps->addWidget(NextUp_);
  steps->addWidget(NextDown_);
  steps->addStretch(1);
  grid->addWidget(caption, 0, 0);
  grid->addWidget(field, 0, 1);
  grid->addWidget(Format_, 0, 2);
  grid->addLayout(steps, 1, 1, 1, 2);
  grid->addWidget(Message_, 2, 1, 1, 2);
  grid->setColumnStretch(1, 1);

  // Qt sends activated only for the user's choice, so setCurrentIndex in Refresh does not call
  // back into the box.
  connect(Format_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    if (index < 0 || index >= 3) return;
    RunHandler([&] {
      if (Box_.OnChooseFormat) Box_.OnChooseFormat(*Formats[index]);
    });
  });
  const auto up = [this] {
    RunHandler([&] {
      if (Box_.OnNextUp) Box_.OnNextUp();
    });
  };
  const auto down = [this] {
    RunHandler([&] {
      if (Box_.OnNextDown) Box_.OnNextDown();
    });
  };
  connect(NextUp_, &QPushButton::clicked, this, up);
  connect(NextDown_, &QPushButton::clicked, this, down);
  // The page is the parent, so the keys work with the focus anywhere inside it, not just in this
  // view.
  auto* upShortcut = new QShortcut(upKeys, page, up, Qt::WidgetWithChildrenShortcut);
  auto* downShortcut = new QShortcut(downKeys, page, down, Qt::WidgetWithChildrenShortcut);
  // The page would keep the shortcuts after this view is gone, and their lambdas capture this
  // view.
  connect(this, &QObject::destroyed, upShortcut, &QObject::deleteLater);
  connect(this, &QObject::destroyed, downShortcut, &QObject::deleteLater);
  Refresh();
}

void TFloatEntryView::Refresh() {
  for (int index = 0; index < 3; ++index)
    if (Formats[index] == &Box_.Format()) Format_->setCurrentIndex(index);
  NextUp_->setEnabled(Box_.CanStep());
  NextDown_->setEnabled(Box_.CanStep());
  Message_->setText(QString::fromStdString(Box_.Message()));
  Message_->setVisible(!Box_.Message().empty());
  // The normal colour comes from the view's own palette, since the label's may still hold the red
  // of an earlier reason.
  ShowRoleColour(*Message_, QPalette::WindowText,
                 Box_.MessageIsReason() ? ToQColor(clRed) : palette().color(QPalette::WindowText));
}
