/*
 * Starts the program under test without a screen and later stops it by a signal, checking that it
 * shuts down in an orderly way.
 */
#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {
constexpr int WaitMilliseconds = 30000;
}

void StartOffscreen(QProcess& program, QProcessEnvironment environment) {
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(QUORVEL_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted(WaitMilliseconds));
}

void ExpectEndsBy(QProcess& program, int signal) {
  ::kill(static_cast<pid_t>(program.processId()), signal);
  // This ASSERT leaves only this helper, so the calling test goes on after a failure here.
  ASSERT_TRUE(program.waitForFinished(WaitMilliseconds)) << "the program goes on";
  const std::string errors = program.readAllStandardError().toStdString();
  // A process killed outright by the signal reports CrashExit, so this holds only when the program
  // handles the signal and exits by itself.
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors;
  EXPECT_EQ(program.exitCode(), 0) << errors;
}
