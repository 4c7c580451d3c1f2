/*
 * Checks what the running program's window does when its platform object is asked for a help
 * topic, for staying on top and for closing. The tests call the platform directly through the
 * fixture and then look at the window, its native handle or the model.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWindow>

#include "ProgramFixture.h"
#include "qt/HelpViewer.h"
#include "qt/MainWindow.h"
#include "shell/UnitMain.h"

namespace {

class QtPlatformTest : public TProgramFixture {
 protected:
  // Null until a help topic with a page has been shown.
  THelpViewer* Viewer() { return Window().findChild<THelpViewer*>(); }
};

TEST_F(QtPlatformTest, HelpTopicOpensItsPageFromBesideTheHelpFile) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir("help"));
  QFile page(folder.filePath("help/welcome.htm"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<html><body>Welcome to the help</body></html>");
  page.close();

  // No donate page was written, so no viewer may appear. The .chm file does not exist either: its
  // path only tells where the help folder lies.
  Platform->ShowHelpTopic(folder.filePath("quorvel.chm"), "donate");
  EXPECT_EQ(Viewer(), nullptr);

  Platform->ShowHelpTopic(folder.filePath("quorvel.chm"), "welcome");
  ASSERT_NE(Viewer(), nullptr);
  EXPECT_TRUE(Viewer()->isVisible());
  EXPECT_TRUE(Viewer()->findChild<QTextBrowser*>()->toPlainText().contains("Welcome to the help"));
}

TEST_F(QtPlatformTest, StayOnTopChangesOnlyTheBandOfTheShownWindow) {
  const QRect place = Window().geometry();
  Platform->SetStayOnTop(true);
  // Read from the native window, since changing the flags through QWidget would hide the window.
  EXPECT_TRUE(Window().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(Window().geometry(), place);
  Platform->SetStayOnTop(false);
  EXPECT_FALSE(Window().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

// The close tears the model down, so it waits until the handler that asked for it is done.
TEST_F(QtPlatformTest, CloseRequestClosesOnceTheAskingHandlerHasReturned) {
  Platform->RequestClose();
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(Form().App().Created());
  // The pending close is carried out here.
  QApplication::processEvents();
  EXPECT_FALSE(Window().isVisible());
  EXPECT_FALSE(Form().App().Created());
}

}  // namespace
