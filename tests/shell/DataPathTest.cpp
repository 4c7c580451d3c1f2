#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Harness.h"

namespace {
const QString ProgramFolder = QStringLiteral("/opt/quorvel/bin");
}

TEST(DataPath, IsTheQuorvelFolderInsideTheDataFolderAndIsCreated) {
  QTemporaryDir root;
  QDir(root.path()).mkdir("share");
  const QString created = TDataPath::Resolve(root.path() + "/share", ProgramFolder);
  EXPECT_EQ(created, root.path() + "/share/Quorvel/");
  EXPECT_TRUE(QFileInfo(created).isDir());
  // An existing folder is simply taken.
  EXPECT_EQ(TDataPath::Resolve(root.path() + "/share", ProgramFolder), created);
}

TEST(DataPath, AMissingDataFolderIsCreatedWithEveryParent) {
  // A fresh account without ~/.local/share: the program folder of an installed program is not
  // writable, so the data folder is made rather than passed over.
  QTemporaryDir home;
  const QString path = TDataPath::Resolve(home.path() + "/.local/share", ProgramFolder);
  EXPECT_EQ(path, home.path() + "/.local/share/Quorvel/");
  EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(DataPath, AddsNoSecondSeparator) {
  QTemporaryDir root;
  EXPECT_EQ(TDataPath::Resolve(root.path() + "/", ProgramFolder), root.path() + "/Quorvel/");
  EXPECT_EQ(TDataPath::Resolve(QString(), ProgramFolder + "/"), ProgramFolder + "/");
}

TEST(DataPath, FallsBackToTheProgramFolderOnlyWhenTheFolderCannotBeMade) {
  QTemporaryDir root;
  // A file where a folder should be stands in for a read-only location, also as root: in the
  // place of the sub-folder, and in the place of a missing parent.
  QFile blocker(root.path() + "/Quorvel");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_EQ(TDataPath::Resolve(root.path(), ProgramFolder), ProgramFolder + "/");
  EXPECT_EQ(TDataPath::Resolve(root.path() + "/Quorvel/share", ProgramFolder), ProgramFolder + "/");
}

TEST(DataPath, IsWorkedOutFromThePlatformAtStartUp) {
  THarness harness;
  EXPECT_EQ(harness.App.DataPath->Path(), harness.Folder.path() + "/Quorvel/");
}
