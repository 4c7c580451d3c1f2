/*
 * Checks that notes which may not be replaced are left alone while the user is told and can still
 * save or copy them elsewhere. One test makes the file read-only and later writable again; the
 * other makes both reading and moving aside fail. Both type into the form, let the autosave timer
 * run until a save is due, and then compare the warnings and the files. The warnings gather in the
 * harness's platform, so their count shows whether a message was repeated.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "DataFolderFixture.h"
#include "persistence/Persistence.h"

namespace {

class ProtectedNotes : public DataFolderFixture {
 protected:
  // Beats enough for any typing to be saved.
  static void Settle(THarness& harness) {
    // The bound is included, so the timer fires once more than MostUnsavedBeats. A failed
    // assertion here leaves only this helper, and the calling test goes on.
    for (int beat = 0; beat <= TPersistence::MostUnsavedBeats; ++beat)
      ASSERT_TRUE(harness.Platform.FireTimer("Autosave"));
  }
  static void SetMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
  }
  static struct stat Status(const QString& path) {
    struct stat status = {};
    // lstat looks at a link itself, not at its target. The check is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value.
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
  }
};

// A save by rename needs write permission on the folder, not on the file it replaces, so the
// file's own mode has to be respected separately. The inode is noted to tell a replaced file from
// an untouched one.
TEST_F(ProtectedNotes, AReadOnlyFileIsNeverReplacedTheUserIsToldOnceAndCanCopyTheNotes) {
  const QByteArray kept = "kept\r\nsafe";
  WriteFile("notes", kept);
  SetMode(FilePath("notes"), 0444);
  const ino_t inode = Status(FilePath("notes")).st_ino;
  auto harness = Start();
  EXPECT_EQ(harness->Form.MemoNotes.Text(), "kept\nsafe");
  EXPECT_TRUE(harness->Platform.Warnings.empty()) << "told before anything was typed";

  harness->Form.MemoNotes.SetText("kept\nsafe and typed");
  Settle(*harness);
  harness->Form.MemoNotes.SetText("kept\nsafe and typed again");
  Settle(*harness);
  // Two rounds of typing and saving give one warning.
  ASSERT_EQ(harness->Platform.Warnings.size(), 1u);
  EXPECT_EQ(harness->Platform.Warnings[0],
            "The notes file \"" + FilePath("notes").toStdString() +
                "\" is read-only: the notes will not be saved. File > Save Notes As… or Edit > "
                "Copy > Notes keeps them elsewhere.");
  harness->Form.mmCopyNotes.Click();
  EXPECT_EQ(harness->Platform.Clipboard, "kept\nsafe and typed again");
  // Saved elsewhere as the notes file holds them; a read-only file there is kept as well.
  harness->Form.mmSaveNotesAs.Click();
  harness->Platform.SaveFileName = FilePath("elsewhere.txt");
  harness->Form.mmSaveNotesAs.Click();
  EXPECT_EQ(ReadFile("elsewhere.txt"), "kept\r\nsafe and typed again");
  WriteFile("other.txt", "other");
  SetMode(FilePath("other.txt"), 0444);
  harness->Platform.SaveFileName = FilePath("other.txt");
  harness->Form.mmSaveNotesAs.Click();
  EXPECT_EQ(ReadFile("other.txt"), "other");
  ASSERT_EQ(harness->Platform.Warnings.size(), 2u);
  EXPECT_EQ(harness->Platform.Warnings[1], "\"" + FilePath("other.txt").toStdString() +
                                               "\" is read-only: the notes were not saved in it.");
  // The warning about other.txt is dropped, so that the count after the close shows whether
  // closing repeated the one about the notes.
  harness->Platform.Warnings.pop_back();
  Close(*harness);
  EXPECT_EQ(harness->Platform.Warnings.size(), 1u);
  EXPECT_EQ(ReadFile("notes"), kept);
  EXPECT_EQ(Status(FilePath("notes")).st_ino, inode);
  EXPECT_EQ(Status(FilePath("notes")).st_mode & 07777, 0444u);
  // Neither a partial file nor a set-aside copy may lie beside the notes.
  EXPECT_TRUE(QDir(DataPath()).entryList({"notes.*"}, QDir::AllEntries).isEmpty());
  ASSERT_TRUE(QFile::remove(FilePath("elsewhere.txt")));
  ASSERT_TRUE(QFile::remove(FilePath("other.txt")));

  // Made writable again while the window is open, the file takes the notes at the next save.
  harness = Start();
  harness->Form.MemoNotes.SetText("typed while read-only");
  Settle(*harness);
  SetMode(FilePath("notes"), 0644);
  // Nothing is typed after the mode changes: the text that could not be saved earlier must still
  // be waiting for a save.
  Settle(*harness);
  EXPECT_EQ(ReadFile("notes"), "typed while read-only");
  Close(*harness);
  EXPECT_EQ(harness->Platform.Warnings.size(), 1u);
}

// A data folder whose path is so long that the notes' set-aside name would pass the system's
// limit on a path, while every save's own partial files still fit: nothing can be moved
// aside, as in a folder the user may write files in but not rename them.
TEST_F(ProtectedNotes, FilesThatCannotBeReadNorMovedAsideAreNeverWrittenOver) {
  constexpr int PathLimit = 4095;  // PATH_MAX less its terminating byte
  const int setAsideNameLength = QStringLiteral(".unread-20270101-000000").size();
  // The suffix has 23 characters and "notes" has 5, so this gives 4095 - 5 - 23 + 1 = 4068, and
  // the set-aside path comes to 4096, one past the limit. The longer name quorvel.ini passes it by
  // more.
  const int dataPathLength = PathLimit - int(sizeof "notes" - 1) - setAsideNameLength + 1;
  QString desktop = Desktop.path();
  const int tail = dataPathLength - int(sizeof "/Quorvel/" - 1);
  while (desktop.size() < tail) {
    // Each folder name stays well under the usual limit of 255 bytes. With 60 characters to go, a
    // slash and 59 letters fit exactly; with 1 to go, a slash and one letter overshoot, and the
    // assertion below ends the test.
    const int part = std::min(200, tail - int(desktop.size()) - 1);
    desktop += '/' + QString(part > 0 ? part : 1, QLatin1Char('d'));
  }
  ASSERT_EQ(desktop.size(), tail);
  const QString data = desktop + "/Quorvel/";
  ASSERT_TRUE(QDir().mkpath(data + "notes"));
  QFile damaged(data + "quorvel.ini");
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("not settings");
  damaged.close();

  auto harness = std::make_unique<THarness>(desktop, true);
  const std::vector<std::string> told = {
      "Unknown error loading notes. It cannot be moved aside, so nothing is written over it: "
      "the notes will not be saved. File > Save Notes As… or Edit > Copy > Notes keeps "
      "them elsewhere.",
      "Unknown error loading settings. \"" + (data + "quorvel.ini").toStdString() +
          "\" cannot be moved aside, so nothing is written over it: those settings will not "
          "be saved."};
  // The order counts too: the notes are reported before the settings.
  EXPECT_EQ(harness->Platform.Warnings, told);
  harness->Form.MemoNotes.SetText("typed");
  harness->Form.mmSignedNumber.Click();
  Settle(*harness);
  // The window may close even though neither file can be saved.
  EXPECT_TRUE(harness->Form.FormCloseQuery());
  EXPECT_EQ(harness->Platform.Warnings, told) << "a save was tried and failed";
  EXPECT_TRUE(QFileInfo(data + "notes").isDir());
  ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
  EXPECT_EQ(damaged.readAll(), "not settings");
  // Only quorvel.conf is new. The listing includes hidden files, so a partial file left by a
  // failed save would show.
  EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{"notes", "quorvel.conf", "quorvel.ini"}));
}

}  // namespace
