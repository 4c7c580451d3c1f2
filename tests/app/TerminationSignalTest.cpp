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

// A program stopped by a signal (the session ending, a terminal closing, Ctrl+C) ends as it
// does by its window: it exits normally and saves its settings.
TEST(TerminationSignalTest, ASignalEndsTheProgramAndItSavesItsSettings) {
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    const TProgramHome home;
    ASSERT_TRUE(home.IsValid());
    const QString dataFolder = home.DataFolder();
    QProcessEnvironment environment = home.Environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVEL_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(30000));
    // The data folder is made while the window is built, before the event loop runs.
    QElapsedTimer waited;
    waited.start();
    while (!QDir(dataFolder + QStringLiteral("/Quorvel")).exists() && waited.elapsed() < 30000)
      QThread::msleep(20);
    ::kill(static_cast<pid_t>(program.processId()), signal);
    ASSERT_TRUE(program.waitForFinished(30000));

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(QFileInfo(dataFolder + QStringLiteral("/Quorvel/quorvel.ini")).isFile());
  }
}

}  // namespace
