#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QProgressDialog>

#include "qt/QtPlatform.h"

// The dialogs of an import: the file, the progress of its reading, a line of text; and the
// file chooser for saving.

namespace {
// A reading shorter than this shows no progress at all.
constexpr int ProgressDelayMilliseconds = 500;
}  // namespace

QString TQtPlatform::AskOpenFileName(const std::string& title, const std::string& filter) {
  return QFileDialog::getOpenFileName(Window_, QString::fromStdString(title), QString(),
                                      QString::fromStdString(filter));
}

QString TQtPlatform::AskSaveFileName(const std::string& title, const std::string& filter) {
  return QFileDialog::getSaveFileName(Window_, QString::fromStdString(title), QString(),
                                      QString::fromStdString(filter));
}

bool TQtPlatform::AskText(const std::string& title, const std::string& label, std::string& text) {
  bool confirmed = false;
  const QString answer =
      QInputDialog::getText(Window_, QString::fromStdString(title), QString::fromStdString(label),
                            QLineEdit::Normal, QString::fromStdString(text), &confirmed);
  if (confirmed) text = answer.toStdString();
  return confirmed;
}

bool TQtPlatform::ShowProgress(const std::string& caption, int percent) {
  if (Progress_ == nullptr) {
    Progress_ = new QProgressDialog(QString::fromStdString(caption), QApplication::tr("Cancel"), 0,
                                    100, Window_);
    Progress_->setWindowModality(Qt::WindowModal);
    Progress_->setMinimumDuration(ProgressDelayMilliseconds);
  }
  // A window-modal dialog handles the events that arrived meanwhile, Cancel among them.
  Progress_->setValue(percent);
  return !Progress_->wasCanceled();
}

void TQtPlatform::EndProgress() { delete Progress_; }
