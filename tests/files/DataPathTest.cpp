#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "files/DataPath.h"

TEST(DataPath, IsTheQuorvelFolderInsideTheDataFolderAndIsCreated) {
  QTemporaryDir root;
  QDir(root.path()).mkdir("share");
  const QString created = TDataPath::Resolve({root.path() + "/share"});
  EXPECT_EQ(created, root.path() + "/share/Quorvel/");
  EXPECT_TRUE(QFileInfo(created).isDir());
  // An existing folder is simply taken.
  EXPECT_EQ(TDataPath::Resolve({root.path() + "/share"}), created);
}

TEST(DataPath, AMissingDataFolderIsCreatedWithEveryParent) {
  // A fresh account without ~/.local/share: the data folder is made rather than passed over.
  QTemporaryDir home;
  const QString path = TDataPath::Resolve({home.path() + "/.local/share"});
  EXPECT_EQ(path, home.path() + "/.local/share/Quorvel/");
  EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(DataPath, AddsNoSecondSeparator) {
  QTemporaryDir root;
  EXPECT_EQ(TDataPath::Resolve({root.path() + "/"}), root.path() + "/Quorvel/");
}

TEST(DataPath, PassesOverAFolderThatCannotBeUsedAndHasNoneWhenNoneCanBe) {
  QTemporaryDir root;
  // A file where a folder should be stands in for a read-only location, also as root: a data
  // folder that is a file, a file in the place of the sub-folder, and one in the place of a
  // missing parent.
  for (const char* name : {"/data-file", "/Quorvel"}) {
    QFile blocker(root.path() + name);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  const QString fallback = root.path() + "/home/.local/share";
  const QStringList unusable = {root.path() + "/data-file", root.path(),
                                root.path() + "/Quorvel/share", QString()};
  for (const QString& folder : unusable) {
    SCOPED_TRACE(folder.toStdString());
    EXPECT_EQ(TDataPath::Resolve({folder, fallback}), fallback + "/Quorvel/");
    EXPECT_EQ(TDataPath::Resolve({folder}), QString());
  }
  EXPECT_EQ(TDataPath::Resolve({}), QString());
}
