#pragma once

#include <QDialog>

class QTextBrowser;

// The in-program help viewer: one window that shows a help page and follows its links.
class THelpViewer : public QDialog {
  Q_OBJECT

 public:
  explicit THelpViewer(QWidget* parent);

  void ShowPage(const QString& path);

 private:
  QTextBrowser* Browser_;
};
