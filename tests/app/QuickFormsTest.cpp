#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

namespace {
struct TAnswer {
  int ExitCode;
  QString Output;
  QString Error;
};

TAnswer Answer(const QStringList& arguments) {
  QProcess program;
  program.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
  EXPECT_TRUE(program.waitForFinished(30000));
  return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
          QString::fromLocal8Bit(program.readAllStandardError())};
}

// main() answers --eval given first itself; given after another option, the same question
// goes to the whole command line in the window's module. Both must answer alike, reasons too
// (the quick reading leaves every reason to the module).
TEST(QuickForms, EvalGivesTheSameAnswerWithAndWithoutTheWindowsModule) {
  const struct {
    const char* Expression;
    const char* Width;
    bool Signed;
  } cases[] = {
      {"1+1", "64", false},       {"-1", "8", false},
      {"-1", "8", true},          {"0x7F + 1", "8", true},
      {"1'000 * 3", "16", false}, {"rol(0b1001, 1)", "4", false},
      {"~0 >> 1", "32", true},    {"'A' | 0x20", "8", false},
      {"1 / 0", "32", false},     {"0x1FF", "8", false},
      {"017", "16", false},       {"12.5", "32", false},
      {"1,000", "32", false},     {"x + ", "64", false},
      {"\xC2\xB2", "8", false},   {"-9223372036854775808", "64", true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Expression);
    QStringList quick{QStringLiteral("--eval"), QString::fromUtf8(test.Expression),
                      QStringLiteral("--width"), QString::fromLatin1(test.Width)};
    QStringList whole{QStringLiteral("--width"), QString::fromLatin1(test.Width),
                      QStringLiteral("--eval"), QString::fromUtf8(test.Expression)};
    if (test.Signed) {
      quick << QStringLiteral("--signed");
      whole << QStringLiteral("--signed");
    }
    const TAnswer fast = Answer(quick);
    const TAnswer full = Answer(whole);
    EXPECT_EQ(fast.ExitCode, full.ExitCode);
    EXPECT_EQ(fast.Output.toStdString(), full.Output.toStdString());
    EXPECT_EQ(fast.Error.toStdString(), full.Error.toStdString());
  }
}

// The program that answers in the terminal names no toolkit library: it cannot load one
// before it loads the window's module.
TEST(QuickForms, TheProgramItselfNeedsNoToolkitLibrary) {
  QProcess reader;
  reader.start(QStringLiteral("readelf"), {QStringLiteral("-d"), QStringLiteral(QUORVEL_PROGRAM)});
  ASSERT_TRUE(reader.waitForFinished(30000));
  const QString dynamic = QString::fromLocal8Bit(reader.readAllStandardOutput());
  ASSERT_TRUE(dynamic.contains(QStringLiteral("NEEDED")));
  EXPECT_FALSE(dynamic.contains(QStringLiteral("libQt"))) << dynamic.toStdString();
  EXPECT_FALSE(dynamic.contains(QStringLiteral("libstdc++"))) << dynamic.toStdString();
}
}  // namespace
