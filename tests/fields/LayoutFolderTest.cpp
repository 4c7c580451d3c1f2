/*
 * Runs TLayoutFolder against a real temporary directory, so that file names, permissions and the
 * working directory count as they would in use. The fixture gives each test a fresh directory with
 * a folder object rooted in it. The first test walks one set of layouts through write, list, read,
 * rename and remove, where later expectations rest on the earlier steps. The others cover
 * refusals: bad names, an empty data path, an oversized file and a folder that cannot be written.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fields/LayoutFolder.h"

namespace {

class LayoutFolderTest : public ::testing::Test {
 protected:
  // Data must stand before Folder: members are initialised in order of declaration, and Folder's
  // path is taken from Data.
  QTemporaryDir Data;
  TLayoutFolder Folder{Data.path() + QStringLiteral("/")};
};

TEST_F(LayoutFolderTest, WritesReadsListsRenamesAndRemoves) {
  EXPECT_TRUE(Folder.Names().isEmpty());
  ASSERT_TRUE(Folder.Write(QStringLiteral("uart CR1"), "EN 0\n"));
  ASSERT_TRUE(Folder.Write(QStringLiteral("Timer 10"), "A 1\n"));
  ASSERT_TRUE(Folder.Write(QStringLiteral("Timer 9"), "B 2\n"));
  EXPECT_TRUE(QFile::exists(Data.path() + QStringLiteral("/fields/uart CR1.txt")));
  // The order is by character, not by number or time of writing: '1' sorts before '9', so "Timer
  // 10" precedes "Timer 9".
  EXPECT_EQ(Folder.Names(), (QStringList{"Timer 10", "Timer 9", "uart CR1"}));

  std::string text;
  ASSERT_TRUE(Folder.Read(QStringLiteral("uart CR1"), text));
  EXPECT_EQ(text, "EN 0\n");

  // A rename must not overwrite another layout, while a change of case alone, as on the next line,
  // must go through.
  EXPECT_FALSE(Folder.Rename(QStringLiteral("uart CR1"), QStringLiteral("Timer 9")));
  ASSERT_TRUE(Folder.Rename(QStringLiteral("uart CR1"), QStringLiteral("UART CR1")));
  EXPECT_TRUE(Folder.Contains(QStringLiteral("UART CR1")));
  EXPECT_FALSE(Folder.Contains(QStringLiteral("uart CR1")));

  ASSERT_TRUE(Folder.Remove(QStringLiteral("Timer 9")));
  EXPECT_EQ(Folder.Names(), (QStringList{"Timer 10", "UART CR1"}));
  EXPECT_FALSE(Folder.Remove(QStringLiteral("Timer 9")));
}

TEST_F(LayoutFolderTest, RefusesNamesThatAreNotPlainFileNames) {
  for (const char* name : {"", " ", " lead", "trail ", ".hidden", "a/b", "..\\x", "tab\there"}) {
    EXPECT_FALSE(TLayoutFolder::NameProblem(QString::fromUtf8(name)).isEmpty()) << name;
    EXPECT_FALSE(Folder.Write(QString::fromUtf8(name), "EN 0\n")) << name;
  }
  // 65 characters are too long, though each one is allowed; inner spaces and letters beyond ASCII
  // are fine.
  EXPECT_FALSE(TLayoutFolder::NameProblem(QString(65, QLatin1Char('n'))).isEmpty());
  EXPECT_TRUE(TLayoutFolder::NameProblem(QStringLiteral("Regler \u00fcber 9")).isEmpty());
}

// Without a usable data folder the path is empty, which must not mean the working folder.
TEST_F(LayoutFolderTest, WithoutADataFolderNothingIsListedReadOrWritten) {
  ASSERT_TRUE(Folder.Write(QStringLiteral("reg"), "EN 0\n"));
  const QString working = QDir::currentPath();
  // From here an empty data path taken as relative would reach the real fields/reg.txt, so the
  // failing Read below proves that it is not.
  ASSERT_TRUE(QDir::setCurrent(Data.path()));
  const TLayoutFolder none{QString()};
  std::string text;
  EXPECT_TRUE(none.Names().isEmpty());
  EXPECT_FALSE(none.Write(QStringLiteral("new"), "EN 0\n"));
  EXPECT_FALSE(none.Contains(QStringLiteral("new")));
  EXPECT_FALSE(QFile::exists(Data.path() + QStringLiteral("/fields/new.txt")));
  EXPECT_FALSE(none.Read(QStringLiteral("reg"), text));
  // The working directory belongs to the whole process, so it goes back before Data is deleted.
  QDir::setCurrent(working);
}

TEST_F(LayoutFolderTest, RefusesAFileLargerThanAnyLayout) {
  ASSERT_TRUE(
      Folder.Write(QStringLiteral("big"), std::string(TLayoutFolder::LargestFile + 1, '#')));
  // Marks the output, to show that a refused Read leaves the caller's text alone.
  std::string text = "kept";
  EXPECT_FALSE(Folder.Read(QStringLiteral("big"), text));
  EXPECT_EQ(text, "kept");
}

TEST_F(LayoutFolderTest, AnUnwritableFolderFailsAndKeepsTheOldText) {
  ASSERT_TRUE(Folder.Write(QStringLiteral("reg"), "EN 0\n"));
  // Without write permission on the folder, no file can be created or replaced in it.
  QFile::setPermissions(Folder.Path(), QFile::ReadOwner | QFile::ExeOwner);
  const bool written = Folder.Write(QStringLiteral("reg"), "EN 1\n");
  // Restored before the skip and the assertions, which may leave the test early, so that the
  // temporary directory can be removed.
  QFile::setPermissions(Folder.Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // A superuser is not held back by permission bits, so the write then succeeds and there is no
  // failure to look at.
  if (written) GTEST_SKIP() << "the folder stays writable for this user";
  std::string text;
  ASSERT_TRUE(Folder.Read(QStringLiteral("reg"), text));
  EXPECT_EQ(text, "EN 0\n");
}

}  // namespace
