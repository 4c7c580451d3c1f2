/*
 * Puts a question to the user in a modal dialog over the main window and waits for the answer, a
 * dismissed dialog counting as a refusal.
 */
#include <QInputDialog>
#include <QMessageBox>

#include "qt/QtPlatform.h"

// The questions a page asks: a line of text, Yes or No.

bool TQtPlatform::AskText(const std::string& title, const std::string& prompt, QString& text) {
  bool confirmed = false;
  const QString answer =
      QInputDialog::getText(Window_, QString::fromStdString(title), QString::fromStdString(prompt),
                            QLineEdit::Normal, text, &confirmed);
  // Cancel yields a null string, so the caller's text is replaced only on OK.
  if (confirmed) text = answer;
  return confirmed;
}

bool TQtPlatform::Confirm(const std::string& title, const std::string& question) {
  return QMessageBox::question(Window_, QString::fromStdString(title),
                               QString::fromStdString(question)) == QMessageBox::Yes;
}
