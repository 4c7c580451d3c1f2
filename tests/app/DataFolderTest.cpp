#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>

#include "ProgramHome.h"
#include "ProgramRun.h"

namespace {

constexpr int WaitMilliseconds = 30000;

struct TDataHomeCase {
  const char* Name;
  // XDG_DATA_HOME, or empty for a file in its place.
  const char* DataHome;
  // HOME is a file too: no folder is left.
  bool NoHome;
};

std::ostream& operator<<(std::ostream& stream, const TDataHomeCase& dataHomeCase) {
  return stream << dataHomeCase.Name;
}

class DataFolderTest : public testing::TestWithParam<TDataHomeCase> {};

// An XDG_DATA_HOME that cannot be used is passed over for ~/.local/share, as the XDG rules
// say; with no folder left nothing is written anywhere, beside the program neither.
TEST_P(DataFolderTest, AnUnusableDataHomeFallsBackAndNothingLandsBesideTheProgram) {
  const TDataHomeCase& row = GetParam();
  const TProgramHome home;
  ASSERT_TRUE(home.IsValid());
  const QString root = QFileInfo(home.DataFolder()).path();
  const QString blocker = root + QStringLiteral("/blocker");
  {
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QString work = root + QStringLiteral("/work");
  ASSERT_TRUE(QDir().mkpath(work));
  QProcessEnvironment environment = home.Environment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"),
                     *row.DataHome ? QString::fromLatin1(row.DataHome) : blocker);
  if (row.NoHome) environment.insert(QStringLiteral("HOME"), blocker);

  QProcess program;
  program.setWorkingDirectory(work);
  StartOffscreen(program, environment);
  const QString fallback = root + QStringLiteral("/.local/share/Quorvel/");
  QElapsedTimer waited;
  waited.start();
  // With no folder the program shows a warning box; the signal closes it.
  const int wait = row.NoHome ? 2000 : WaitMilliseconds;
  while (!QFileInfo::exists(fallback) && waited.elapsed() < wait) QThread::msleep(20);
  ExpectEndsBy(program, SIGTERM);

  EXPECT_EQ(QFileInfo(fallback + QStringLiteral("quorvel.ini")).isFile(), !row.NoHome);
  EXPECT_EQ(QFileInfo(blocker).size(), 0);
  EXPECT_TRUE(QDir(work).isEmpty()) << "files beside the working folder";
  const QDir programFolder = QFileInfo(QStringLiteral(QUORVEL_PROGRAM)).dir();
  EXPECT_FALSE(programFolder.exists(QStringLiteral("quorvel.ini")));
  EXPECT_FALSE(programFolder.exists(QStringLiteral("notes")));
}

INSTANTIATE_TEST_SUITE_P(DataHomes, DataFolderTest,
                         testing::Values(TDataHomeCase{"a_file", "", false},
                                         TDataHomeCase{"a_relative_path", "relative/share", false},
                                         TDataHomeCase{"no_folder_left", "", true}),
                         [](const testing::TestParamInfo<TDataHomeCase>& info) {
                           return info.param.Name;
                         });

}  // namespace
