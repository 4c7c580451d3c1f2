#pragma once

#include <QDialog>
#include <QKeySequence>
#include <QString>
#include <QStyle>

class QAction;
class QTextBrowser;
class QUrl;

// The in-program help viewer: one non-modal window that shows the pages of the help folder,
// follows the links between them and goes Back, Forward and Home.
class THelpViewer : public QDialog {
  Q_OBJECT

 public:
  explicit THelpViewer(QWidget* parent);

  // Shows the page and brings the window to the front. The page's folder is the help folder
  // whose pages the links may open.
  void ShowPage(const QString& path);

 private:
  QAction* AddTool(const QString& name, const QString& text, QStyle::StandardPixmap icon,
                   const QKeySequence& keys);
  // Pages of the help folder open here, web and mail links on the desktop; every other link
  // is ignored, so a page cannot lead the viewer out of the help.
  void FollowLink(const QUrl& link);
  void ShowHome();

  QTextBrowser* Browser_;
  QString Folder_;
};
