/*
 * Lets tests read and click the help viewer's page: PageOf finds the browser inside the viewer,
 * and the other two work through it.
 */
#include "HelpBrowsing.h"

#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <stdexcept>

#include "qt/HelpViewer.h"

QTextBrowser& PageOf(THelpViewer& viewer) {
  auto* page = viewer.findChild<QTextBrowser*>();
  if (page == nullptr) throw std::runtime_error("the help viewer shows no page");
  return *page;
}

std::string ShownFile(THelpViewer& viewer) {
  return PageOf(viewer).source().toLocalFile().toStdString();
}

bool ClickLink(THelpViewer& viewer, const QString& text) {
  QTextBrowser& page = PageOf(viewer);
  const QTextCursor found = page.document()->find(text);
  if (found.isNull() || text.size() < 3) return false;
  QTextCursor before(page.document());
  // The two cursors stand on either side of the second character, so the midpoint of their
  // rectangles falls inside it. Scrolling comes first, because cursorRect depends on the scroll
  // position.
  before.setPosition(found.selectionStart() + 1);
  page.setTextCursor(before);
  page.ensureCursorVisible();
  QTextCursor after(before);
  after.setPosition(found.selectionStart() + 2);
  const QPoint middle = (page.cursorRect(before).center() + page.cursorRect(after).center()) / 2;
  QTest::mouseClick(page.viewport(), Qt::LeftButton, {}, middle);
  return true;
}
