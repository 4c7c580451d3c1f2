#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>

#include "ProgramHome.h"
#include "ProgramRun.h"

namespace {

constexpr int WaitMilliseconds = 30000;

bool SettingsSaved(const TProgramHome& home) {
  return QFileInfo(home.DataFolder() + QStringLiteral("/Quorvel/quorvel.ini")).isFile();
}

// A program stopped by a signal (the session ending, a terminal closing, Ctrl+C).
TEST(TerminationSignalTest, ASignalEndsTheProgramAndItSavesItsSettings) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    const TProgramHome home;
    ASSERT_TRUE(home.IsValid());
    QProcess program;
    StartOffscreen(program, home.Environment());
    // The data folder is made while the window is built, before the event loop runs.
    QElapsedTimer waited;
    waited.start();
    while (!QDir(home.DataFolder() + QStringLiteral("/Quorvel")).exists() &&
           waited.elapsed() < WaitMilliseconds)
      QThread::msleep(20);
    ExpectEndsBy(program, signal);
    EXPECT_TRUE(SettingsSaved(home));
  }
}

// A box that waits for its OK does not keep a stopped program alive: the box closes, and the
// program ends as its window's close ends it.
TEST(TerminationSignalTest, ASignalDuringAWarningBoxEndsTheProgramWithItsFilesWritten) {
  const TProgramHome home;
  ASSERT_TRUE(home.IsValid());
  // Notes that cannot be read: the start shows a warning box and waits for its OK.
  const QString notes = home.DataFolder() + QStringLiteral("/Quorvel/notes");
  ASSERT_TRUE(QDir().mkpath(notes));
  QProcess program;
  StartOffscreen(program, home.Environment());
  // Time for the program to reach its box; a signal that comes before it ends it the same way.
  QThread::msleep(3000);
  ExpectEndsBy(program, SIGTERM);
  EXPECT_TRUE(SettingsSaved(home));
  // The notes that could not be read were set aside whole, and new ones took their place.
  const QStringList aside = QDir(home.DataFolder() + QStringLiteral("/Quorvel"))
                                .entryList({QStringLiteral("notes.unread-*")}, QDir::Dirs);
  EXPECT_EQ(aside.size(), 1);
  EXPECT_TRUE(QFileInfo(notes).isFile());
}

}  // namespace
