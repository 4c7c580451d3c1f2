#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include "ProgramHome.h"

namespace {
struct TCommandLineCase {
  const char* Name;
  QStringList Arguments;
  // Without a display, a program that built its window's application object would fail.
  bool WithoutDisplay;
  int ExitCode;
  QStringList StandardOutput;  // texts the output must hold
  QStringList StandardError;
};

std::ostream& operator<<(std::ostream& stream, const TCommandLineCase& commandLineCase) {
  return stream << commandLineCase.Name;
}

class CommandLineTest : public testing::TestWithParam<TCommandLineCase> {};

TEST_P(CommandLineTest, AnswersWithoutTouchingTheDataFolder) {
  const TCommandLineCase& commandLineCase = GetParam();
  const TProgramHome home;
  ASSERT_TRUE(home.IsValid());
  const QString dataFolder = home.DataFolder();
  QProcessEnvironment environment = home.Environment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), commandLineCase.WithoutDisplay
                                                            ? QStringLiteral("xcb")
                                                            : QStringLiteral("offscreen"));

  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(QUORVEL_PROGRAM), commandLineCase.Arguments);
  ASSERT_TRUE(program.waitForFinished(30000));
  const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
  const QString error = QString::fromLocal8Bit(program.readAllStandardError());

  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << error.toStdString();
  EXPECT_EQ(program.exitCode(), commandLineCase.ExitCode) << error.toStdString();
  for (const QString& text : commandLineCase.StandardOutput)
    EXPECT_TRUE(output.contains(text)) << "no \"" << text.toStdString() << "\" in\n"
                                       << output.toStdString();
  for (const QString& text : commandLineCase.StandardError)
    EXPECT_TRUE(error.contains(text)) << "no \"" << text.toStdString() << "\" in\n"
                                      << error.toStdString();
  if (commandLineCase.ExitCode != 0) {
    EXPECT_TRUE(output.isEmpty()) << output.toStdString();
  }
  EXPECT_FALSE(QDir(dataFolder).exists()) << "the data folder was created";
}

const QString Version = QStringLiteral("quorvel " QUORVEL_VERSION "\n");

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineTest,
    testing::Values(
        TCommandLineCase{"version", {"--version"}, true, 0, {Version}, {}},
        TCommandLineCase{"short_version", {"-v"}, true, 0, {Version}, {}},
        TCommandLineCase{"help",
                         {"--help"},
                         true,
                         0,
                         {"Usage: ", "[options]", "-h, --help", "-v, --version", "64 bits"},
                         {}},
        TCommandLineCase{"short_help", {"-h"}, true, 0, {"-v, --version"}, {}},
        TCommandLineCase{"unknown_option", {"--frobnicate"}, false, 1, {}, {"frobnicate"}},
        TCommandLineCase{"argument", {"12345"}, false, 1, {}, {"unexpected argument '12345'"}}),
    [](const testing::TestParamInfo<TCommandLineCase>& info) { return info.param.Name; });
}  // namespace
