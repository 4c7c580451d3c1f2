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
  const QString path = TDataPath::Resolve(root.path() + "/share", ProgramFolder);
  EXPECT_EQ(path, ProgramFolder + "/") << "a data folder that does not exist is not used";

  QDir(root.path()).mkdir("share");
  const QString created = TDataPath::Resolve(root.path() + "/share", ProgramFolder);
  EXPECT_EQ(created, root.path() + "/share/Quorvel/");
  EXPECT_TRUE(QFileInfo(created).isDir());
  // An existing folder is simply taken.
  EXPECT_EQ(TDataPath::Resolve(root.path() + "/share", ProgramFolder), created);
}

TEST(DataPath, AddsNoSecondSeparator) {
  QTemporaryDir root;
  EXPECT_EQ(TDataPath::Resolve(root.path() + "/", ProgramFolder), root.path() + "/Quorvel/");
  EXPECT_EQ(TDataPath::Resolve(QString(), ProgramFolder + "/"), ProgramFolder + "/");
}

TEST(DataPath, FallsBackToTheProgramFolderWhenTheSubFolderCannotBeMade) {
  QTemporaryDir root;
  // A file where the folder should be stands in for a read-only location, also as root.
  QFile blocker(root.path() + "/Quorvel");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_EQ(TDataPath::Resolve(root.path(), ProgramFolder), ProgramFolder + "/");
}

TEST(DataPath, IsWorkedOutFromThePlatformAtStartUp) {
  THarness harness;
  EXPECT_EQ(harness.App.DataPath->Path(), harness.Folder.path() + "/Quorvel/");
}
