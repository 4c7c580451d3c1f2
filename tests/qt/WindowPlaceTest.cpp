#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include "ProgramFixture.h"
#include "qt/MainWindow.h"
#include "qt/QtProgram.h"
#include "shell/FormMain.h"

namespace {

using WindowPlaceTest = TProgramFixture;

// The settings saved while the window is open hold where the user put it.
TEST_F(WindowPlaceTest, TheModelFollowsTheWindowAsItIsMovedAndSized) {
  Window().move(120, 80);
  Window().resize(Window().width() + 100, Window().height());
  QApplication::processEvents();
  EXPECT_EQ(Form().Left, 120);
  EXPECT_EQ(Form().Top, 80);
  EXPECT_EQ(Form().Width, Window().width() + 2 * TMainWindow::FrameBorder);
}

// A box before the window is shown must not make the window's native window: a window made
// early takes its first move for its client area, and under a window manager it would come
// up a frame's width away from where it was saved, a little further at every start.
TEST(StartUpBoxTest, AWarningAtTheStartLeavesTheWindowUnmadeUntilItIsPlaced) {
  QTemporaryDir dataHome;
  const bool hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
  const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  // Notes that cannot be read: the start shows a warning.
  ASSERT_TRUE(QDir().mkpath(dataHome.path() + QStringLiteral("/Quorvel/notes")));

  TQtProgram program;
  bool boxShown = false;
  bool windowMade = true;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible()) return;
    poll.stop();
    boxShown = true;
    windowMade = program.Window().testAttribute(Qt::WA_WState_Created);
    box->close();
  });
  poll.start(10);
  program.Start();
  if (hadDataHome)
    qputenv("XDG_DATA_HOME", savedDataHome);
  else
    qunsetenv("XDG_DATA_HOME");

  EXPECT_TRUE(boxShown);
  EXPECT_FALSE(windowMade);
  EXPECT_EQ(program.Window().pos(), QPoint(program.Form().Left, program.Form().Top));
}

}  // namespace
