#include "qt/AboutDialog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

void ShowAboutDialog(QWidget* parent) {
  QDialog about(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
  about.setObjectName(QStringLiteral("FormAbout"));
  about.setWindowTitle(QStringLiteral("About Quorvel"));
  auto* column = new QVBoxLayout(&about);
  auto* name = new QLabel(
      QStringLiteral("<b>Quorvel</b> %1").arg(QApplication::applicationVersion()), &about);
  column->addWidget(name);
  column->addWidget(new QLabel(
      QStringLiteral("One integer of up to 64 bits in binary, hexadecimal, octal and decimal."),
      &about));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &about);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &about, &QDialog::accept);
  column->addWidget(buttons);
  column->setSizeConstraint(QLayout::SetFixedSize);
  about.adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    about.move(screen->geometry().center() - about.rect().center());
  about.exec();
}
