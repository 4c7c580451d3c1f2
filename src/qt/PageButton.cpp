/*
 * Makes a button whose minimum width is its caption's width plus 12 pixels, whose height stays
 * fixed, and which Enter in a dialog never picks by default.
 */
#include "qt/PageButton.h"

#include <QPushButton>

QPushButton* PageButton(const QString& caption, const char* name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  button->setMinimumWidth(button->fontMetrics().horizontalAdvance(caption) + 12);
  button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  button->setStyleSheet(QStringLiteral("padding: 2px 4px"));
  return button;
}
