/*
 * Builds the About window anew on each call, runs it modally and returns once it is closed. One
 * column takes the centred text lines and the OK button; it fixes the window's size, and only then
 * can the window be centred on the screen. The dialog lives on the stack and is the parent of its
 * labels, layout and buttons, so they go with it.
 */
#include "qt/AboutDialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {
void AddLine(QDialog& about, QVBoxLayout& column, const QString& text) {
  auto* line = new QLabel(text, &about);
  line->setAlignment(Qt::AlignHCenter);
  column.addWidget(line);
}

// The screen that shows the main window, or the primary screen.
QRect ScreenArea(const QWidget* parent) {
  // With no screen at all the area is an empty rectangle, so the caller needs no null check.
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  return screen == nullptr ? QRect() : screen->geometry();
}
}  // namespace

void ShowAboutDialog(QWidget* parent) {
  QDialog about(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
  about.setObjectName(QStringLiteral("FormAbout"));
  about.setWindowTitle(QStringLiteral("About Quorvel"));
  auto* column = new QVBoxLayout(&about);
  column->setContentsMargins(24, 16, 24, 12);
  AddLine(about, *column,
          QStringLiteral("<span style=\"font-size: x-large\"><b>Quorvel</b></span>"));
  AddLine(about, *column, QStringLiteral("Version %1").arg(QApplication::applicationVersion()));
  column->addSpacing(8);
  AddLine(
      about, *column,
      QStringLiteral("One integer of up to 64 bits in binary, hexadecimal, octal and decimal."));
  column->addSpacing(8);
  AddLine(about, *column, QStringLiteral("Copyright 2026 The Quorvel developers"));
  AddLine(about, *column, QStringLiteral("Released under the MIT License."));
  column->addSpacing(8);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &about);
  buttons->setCenterButtons(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &about, &QDialog::accept);
  column->addWidget(buttons);
  column->setSizeConstraint(QLayout::SetFixedSize);
  // Sizes the dialog to its content now, as about.size() is read for the centring before the
  // dialog has been shown.
  about.adjustSize();
  // The window's own area is placed, as the frame the desktop adds is not known before it shows.
  about.setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, about.size(), ScreenArea(parent)));
  about.exec();
}
