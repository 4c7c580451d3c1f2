/*
 * Shows local help pages in a text browser and decides itself where each clicked link may lead.
 * ShowPage sets the folder that counts as the help, and FollowLink and ShowHome test their targets
 * against it before loading them. Back and Forward go straight to the browser's own history,
 * without that test.
 */
#include "qt/HelpViewer.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr QSize ViewerSize(760, 600);
constexpr char HomePage[] = "welcome.htm";

bool OpensOnTheDesktop(const QUrl& link) {
  const QString scheme = link.scheme();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
         scheme == QLatin1String("mailto");
}

// Canonical paths, so that neither ".." nor a symbolic link leads out of the folder.
bool IsPageInFolder(const QString& path, const QString& folder) {
  const QFileInfo page(path);
  const QString root = QDir(folder).canonicalPath();
  // The added slash keeps sibling folders out: with root /a/help, the page /a/help2/x.htm does not
  // match /a/help/. A missing folder gives an empty root, which would otherwise match every path
  // that begins with a slash.
  return page.isFile() && !root.isEmpty() &&
         page.canonicalFilePath().startsWith(root + QLatin1Char('/'));
}
}  // namespace

THelpViewer::THelpViewer(QWidget* parent) : QDialog(parent), Browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  // Qt adds the program's name to a title that does not end with it: "Quorvel Help" would
  // read "Quorvel Help — Quorvel". Ending with it, the title is shown as written.
  setWindowTitle(QStringLiteral("Help — Quorvel"));
  // With this off, a click only emits anchorClicked, and FollowLink alone decides what is loaded.
  Browser_->setOpenLinks(false);
  connect(Browser_, &QTextBrowser::anchorClicked, this, &THelpViewer::FollowLink);

  auto* tools = new QToolBar(this);
  tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QAction* back = AddTool(QStringLiteral("HelpBack"), QStringLiteral("Back"), QStyle::SP_ArrowBack,
                          QKeySequence::Back);
  QAction* forward = AddTool(QStringLiteral("HelpForward"), QStringLiteral("Forward"),
                             QStyle::SP_ArrowForward, QKeySequence::Forward);
  QAction* home = AddTool(QStringLiteral("HelpHome"), QStringLiteral("Home"),
                          QStyle::SP_DirHomeIcon, QKeySequence(Qt::ALT | Qt::Key_Home));
  // A shortcut works only once its action sits in a widget, so this also brings the three keys to
  // life.
  tools->addActions({back, forward, home});
  // The history starts empty; the browser's availability signals switch both buttons from here on.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(back, &QAction::triggered, Browser_, &QTextBrowser::backward);
  connect(forward, &QAction::triggered, Browser_, &QTextBrowser::forward);
  connect(home, &QAction::triggered, this, &THelpViewer::ShowHome);
  connect(Browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(Browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(tools);
  column->addWidget(Browser_);
  QSize size = ViewerSize;
  // A screen smaller than the preferred size shrinks the window to the space it has.
  if (const QScreen* screen = this->screen()) size = size.boundedTo(screen->availableSize());
  resize(size);
}

QAction* THelpViewer::AddTool(const QString& name, const QString& text, QStyle::StandardPixmap icon,
                              const QKeySequence& keys) {
  auto* action = new QAction(style()->standardIcon(icon), text, this);
  action->setObjectName(name);
  action->setShortcut(keys);
  action->setToolTip(QStringLiteral("%1 (%2)").arg(text, keys.toString(QKeySequence::NativeText)));
  return action;
}

void THelpViewer::ShowPage(const QString& path) {
  // Set before the page loads and left alone by FollowLink, so Home still leads to this folder
  // after a link into a subfolder.
  Folder_ = QFileInfo(path).absolutePath();
  Browser_->setSource(QUrl::fromLocalFile(path));
  show();
  raise();
  activateWindow();
}

void THelpViewer::FollowLink(const QUrl& link) {
  // A relative link counts from the page on show: on /h/a.htm, b.htm#x becomes /h/b.htm#x. The
  // folder test sees the path without #x, while the browser gets the whole link.
  const QUrl target = Browser_->source().resolved(link);
  if (OpensOnTheDesktop(target))
    QDesktopServices::openUrl(target);
  else if (target.isLocalFile() && IsPageInFolder(target.toLocalFile(), Folder_))
    Browser_->setSource(target);
}

void THelpViewer::ShowHome() {
  const QString home = Folder_ + QLatin1Char('/') + QLatin1String(HomePage);
  // Without a home page in the folder the current page stays.
  if (IsPageInFolder(home, Folder_)) Browser_->setSource(QUrl::fromLocalFile(home));
}
