#include "qt/HelpViewer.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr QSize ViewerSize(640, 480);
}

THelpViewer::THelpViewer(QWidget* parent) : QDialog(parent), Browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpViewer"));
  setWindowTitle(QStringLiteral("Quorvel Help"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(Browser_);
  Browser_->setOpenExternalLinks(true);
  resize(ViewerSize);
}

void THelpViewer::ShowPage(const QString& path) {
  Browser_->setSource(QUrl::fromLocalFile(path));
  show();
  raise();
  activateWindow();
}
