#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <csignal>

#include "ProgramHome.h"

namespace {

constexpr int WaitMilliseconds = 30000;

// The program, offscreen, on the home's data folder.
void Start(QProcess& program, const TProgramHome& home) {
  QProcessEnvironment environment = home.Environment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(QUORVEL_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted(WaitMilliseconds));
}

// Sent the signal, the program ends as it does by its window: normally, with its settings
// saved.
void ExpectEndsBy(QProcess& program, int signal, const TProgramHome& home) {
  ::kill(static_cast<pid_t>(program.processId()), signal);
  ASSERT_TRUE(program.waitForFinished(WaitMilliseconds)) << "the program goes on";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_TRUE(QFileInfo(home.DataFolder() + QStringLiteral("/Quorvel/quorvel.ini")).isFile());
}

// A program stopped by a signal (the session ending, a terminal closing, Ctrl+C).
TEST(TerminationSignalTest, ASignalEndsTheProgramAndItSavesItsSettings) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    const TProgramHome home;
    ASSERT_TRUE(home.IsValid());
    QProcess program;
    Start(program, home);
    // The data folder is made while the window is built, before the event loop runs.
    QElapsedTimer waited;
    waited.start();
    while (!QDir(home.DataFolder() + QStringLiteral("/Quorvel")).exists() &&
           waited.elapsed() < WaitMilliseconds)
      QThread::msleep(20);
    ExpectEndsBy(program, signal, home);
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
  Start(program, home);
  // Time for the program to reach its box; a signal that comes before it ends it the same way.
  QThread::msleep(3000);
  ExpectEndsBy(program, SIGTERM, home);
  EXPECT_TRUE(QFileInfo(notes).isDir());
}

}  // namespace
