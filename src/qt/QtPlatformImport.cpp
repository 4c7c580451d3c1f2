#include <QApplication>
#include <QFileDialog>
#include <QProgressDialog>

#include "qt/QtPlatform.h"

// The dialogs of an import: the file and the progress of its reading; and the file chooser
// for saving.

namespace {
// A reading shorter than this shows no progress at all.
constexpr int ProgressDelayMilliseconds = 500;
}  // namespace

QString TQtPlatform::AskOpenFileName(const std::string& title, const std::string& filter,
                                     const QString& folder) {
  return QFileDialog::getOpenFileName(Window_, QString::fromStdString(title), folder,
                                      QString::fromStdString(filter));
}

QString TQtPlatform::AskSaveFileName(const std::string& title, const std::string& filter) {
  return QFileDialog::getSaveFileName(Window_, QString::fromStdString(title), QString(),
                                      QString::fromStdString(filter));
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
