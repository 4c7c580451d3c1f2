#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <string>

#include "ProgramHome.h"

namespace {

constexpr int WaitMilliseconds = 30000;

struct TRun {
  int ExitCode = -1;
  std::string Output;
  std::string Errors;
};

// The program with its input from the bytes given and its output to a pipe, without a display.
TRun Answer(const QStringList& arguments, const QByteArray& input) {
  const TProgramHome home;
  QProcessEnvironment environment = home.Environment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
  if (!program.waitForStarted(WaitMilliseconds)) return {};
  program.write(input);
  program.closeWriteChannel();
  if (!program.waitForFinished(WaitMilliseconds)) return {};
  return {program.exitCode(), program.readAllStandardOutput().toStdString(),
          program.readAllStandardError().toStdString()};
}

// One expression a line; the lines that fail are named on standard error, the others
// answered in turn; blank lines are passed over.
TEST(TerminalBatchTest, AnswersEachLineAndNamesTheLinesThatFail) {
  const TRun run = Answer({"--eval", "-", "--width", "8", "--value", "5"},
                          "1 + 1\n7 / 0\n\n  x << 3\r\n3.14\nx[3:0]");
  EXPECT_EQ(run.ExitCode, 1) << run.Errors;
  EXPECT_EQ(run.Output,
            "0b0000 0010\n0x02\n0o002\n2\n2\n"
            "0b0010 1000\n0x28\n0o050\n40\n40\n"
            "0b0000 0101\n0x05\n0o005\n5\n5\n");
  EXPECT_EQ(run.Errors,
            "quorvel: line 2: division by zero at column 3\n"
            "quorvel: line 5: 3.14 is not an integer at column 1\n");
}

TEST(TerminalBatchTest, EveryLineAnsweredIsExitStatusZero) {
  const TRun run = Answer({"--eval", "-", "--width", "16", "--signed"}, "-1\n0x7FFF + 1\n");
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(run.Output,
            "0b1111 1111 1111 1111\n0xFFFF\n0o177777\n65535\n-1\n"
            "half float quiet NaN (sign -, payload 0x1FF)\n"
            "0b1000 0000 0000 0000\n0x8000\n0o100000\n32768\n-32768\nhalf float -0\n");
  EXPECT_TRUE(run.Errors.empty()) << run.Errors;
}

// In JSON each line is one object: the value in each base, or the error; any text of the
// input, quotes, control characters and bytes that are not UTF-8 included, stays valid JSON.
TEST(TerminalBatchTest, JsonGivesOneObjectALine) {
  const TRun run = Answer({"--eval", "-", "--width", "8", "--format", "json"},
                          "0xF0 | 1\n\"\\\t\xff\n" + QByteArray(5000, '1') + "\n2");
  EXPECT_EQ(run.ExitCode, 1);
  EXPECT_EQ(run.Output,
            "{\"expression\":\"0xF0 | 1\",\"bin\":\"0b11110001\",\"hex\":\"0xF1\","
            "\"oct\":\"0o361\",\"unsigned\":\"241\",\"signed\":\"-15\"}\n"
            "{\"expression\":\"\\\"\\\\\\u0009\\ufffd\",\"error\":\"unexpected '\\\"' at column "
            "1\"}\n"
            "{\"line\":3,\"error\":\"the line is longer than 4096 bytes\"}\n"
            "{\"expression\":\"2\",\"bin\":\"0b00000010\",\"hex\":\"0x02\",\"oct\":\"0o002\","
            "\"unsigned\":\"2\",\"signed\":\"2\"}\n");
  EXPECT_TRUE(run.Errors.empty()) << run.Errors;
}

// Read through a pseudo-terminal, the lines are labelled and aligned; through a pipe they are
// exactly the lines scripts have read all along.
TEST(TerminalBatchTest, ATerminalGetsLabelledLinesAndAPipeThePlainOnes) {
  const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
  if (script.isEmpty()) GTEST_SKIP() << "no script command for a pseudo-terminal";
  QProcess terminal;
  terminal.start(script, {QStringLiteral("-qec"),
                          QStringLiteral("'" QUORVEL_PROGRAM "' --eval 0x2C --width 8"),
                          QStringLiteral("/dev/null")});
  ASSERT_TRUE(terminal.waitForFinished(WaitMilliseconds));
  std::string shown = terminal.readAllStandardOutput().toStdString();
  shown.erase(std::remove(shown.begin(), shown.end(), '\r'), shown.end());
  EXPECT_EQ(shown,
            "bin       0b0010 1100\nhex       0x2C\noct       0o054\nunsigned  44\n"
            "signed    44\n");
  EXPECT_EQ(Answer({"--eval", "0x2C", "--width", "8"}, {}).Output,
            "0b0010 1100\n0x2C\n0o054\n44\n44\n");
}

}  // namespace
