/*
 * Checks how the notes file's bytes become the memo's text and go back, and what happens when the
 * file cannot be read. Each case of the first test passes through three starts: one that changes
 * nothing, one that types a character, and one that reads the result. The second test blocks the
 * notes path with a folder and then with a dangling link, and follows the blocker to its set-aside
 * name. All of them work in the fixture's data folder, so what one session leaves is what the next
 * one finds.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "DataFolderFixture.h"

namespace {

using NotesFile = DataFolderFixture;

// The file's identity: a file that was written anew, by the rename of a save, has another.
ino_t Inode(const QString& path) {
  struct stat status = {};
  // Zero stands for a path that cannot be examined.
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// One file as found on disk, the text the memo shows for it, with every break a single line feed,
// and the bytes expected after an edit.
struct TNotesBytesCase {
  const char* Name;
  QByteArray File;
  QString Text;
  // The file after "+" is typed at the end: UTF-8, every break as CR LF.
  QByteArray Edited;
};

TEST_F(NotesFile, ComesBackUnchangedWhenUntouchedAndAsUtf8WithCrLfOnceEdited) {
  // Bytes that are not UTF-8 are taken one at a time: a stray FF becomes ÿ while its valid
  // neighbours keep their meaning, and 80 becomes the euro sign. CR LF, LF CR, a lone LF and a
  // lone CR each make one break, so CR CR makes two. Literals with zero bytes carry their sizes,
  // and some are split before an "e" that the hex escape would otherwise swallow.
  const TNotesBytesCase cases[] = {
      {"UTF-8 outside Latin-1, final break",
       "\xce\xa9mega \xe2\x82\xac\r\n\xe6\xbc\xa2\xe5\xad\x97 \xf0\x9f\x98\x80\r\n",
       QString::fromUtf8("Ωmega €\n漢字 😀\n"),
       "\xce\xa9mega \xe2\x82\xac\r\n\xe6\xbc\xa2\xe5\xad\x97 \xf0\x9f\x98\x80\r\n+"},
      {"no final break", "first\r\n\r\nthird", "first\n\nthird", "first\r\n\r\nthird+"},
      {"one break alone", "\r\n", "\n", "\r\n+"},
      {"empty", "", "", "+"},
      {"UTF-8 with one stray byte", "na\xc3\xafve \xe2\x80\x94 \xe6\x97\xa5\xe6\x9c\xac \xff",
       QString::fromUtf8("naïve — 日本 ÿ"),
       "na\xc3\xafve \xe2\x80\x94 \xe6\x97\xa5\xe6\x9c\xac \xc3\xbf+"},
      {"Windows-1252 with lone LF and CR",
       "Gr\xfc\xdf"
       "e \x80 5\nzwei\rdrei",
       QString::fromUtf8("Grüße € 5\nzwei\ndrei"),
       "Gr\xc3\xbc\xc3\x9f"
       "e \xe2\x82\xac 5\r\nzwei\r\ndrei+"},
      {"Latin-1", "caf\xe9\r\nna\xefve", QString::fromUtf8("café\nnaïve"),
       "caf\xc3\xa9\r\nna\xc3\xafve+"},
      {"CR-only line ends", "one\rtwo\r\rfour\r", "one\ntwo\n\nfour\n",
       "one\r\ntwo\r\n\r\nfour\r\n+"},
      {"LF CR pairs", "one\n\rtwo", "one\ntwo", "one\r\ntwo+"},
      {"NUL bytes", QByteArray("a\0b\r\n\0", 6), QString::fromUtf16(u"a\u0000b\n\u0000", 5),
       QByteArray("a\0b\r\n\0+", 7)},
      {"byte-order mark", "\xef\xbb\xbfhi", QString(QChar(0xFEFF)) + "hi", "\xef\xbb\xbfhi+"},
  };
  for (const TNotesBytesCase& row : cases) {
    SCOPED_TRACE(row.Name);
    WriteFile("notes", row.File);
    const ino_t written = Inode(FilePath("notes"));
    auto harness = Start();
    EXPECT_EQ(harness->Form.MemoNotes.Text(), row.Text);
    // The autosave gets its chance as well as the close, and neither may touch unedited notes.
    harness->Platform.FireTimer("Autosave");
    Close(*harness);
    EXPECT_EQ(ReadFile("notes"), row.File);
    // Equal bytes would not reveal a save that wrote the same content again; a changed inode does.
    EXPECT_EQ(Inode(FilePath("notes")), written) << "untouched notes were written";
    EXPECT_TRUE(harness->Platform.Warnings.empty());

    harness = Start();
    harness->Form.MemoNotes.SetText(row.Text + "+");
    Close(*harness);
    EXPECT_EQ(ReadFile("notes"), row.Edited);
    EXPECT_EQ(Start()->Form.MemoNotes.Text(), row.Text + "+");
  }
}

TEST_F(NotesFile, ThatCannotBeReadIsMovedAsideAndNewNotesTakeItsPlace) {
  ASSERT_TRUE(QDir().mkpath(FilePath("notes")));
  WriteFile("notes/inside", "kept");
  auto harness = Start();
  ASSERT_EQ(harness->Platform.Warnings.size(), 1u);
  const QString folder = SetAsidePath("notes");
  ExpectSetAsideWarning(harness->Platform.Warnings[0], "Unknown error loading notes.", folder);
  EXPECT_TRUE(harness->Form.MemoNotes.Text().isEmpty());
  EXPECT_TRUE(harness->Form.mm8BitWidth.Checked());
  harness->Form.MemoNotes.SetText("typed");
  Close(*harness);
  EXPECT_EQ(harness->Platform.Warnings.size(), 1u);
  EXPECT_EQ(ReadFile("notes"), "typed");
  EXPECT_TRUE(QFileInfo(folder).isDir());
  // ReadFile takes names relative to the data folder, so that part is cut from the full set-aside
  // path.
  EXPECT_EQ(ReadFile((folder.mid(DataPath().size()) + "/inside").toUtf8().constData()), "kept");
  // The settings are saved all the same.
  EXPECT_EQ(SavedEntries().size(), 100);

  // A link to a file that is not there cannot be read either: the link is moved aside as it
  // is, and what it points to is never made.
  ASSERT_TRUE(QFile::remove(FilePath("notes")));
  // The first set-aside folder goes, so that the link's set-aside name is the only one to be
  // found.
  ASSERT_TRUE(QDir(folder).removeRecursively());
  ASSERT_TRUE(QFile::link(FilePath("elsewhere"), FilePath("notes")));
  harness = Start();
  ASSERT_EQ(harness->Platform.Warnings.size(), 1u);
  const QString link = SetAsidePath("notes");
  ExpectSetAsideWarning(harness->Platform.Warnings[0], "Unknown error loading notes.", link);
  Close(*harness);
  // The target can be read from the moved name only if the link itself was renamed, not followed.
  EXPECT_EQ(QFileInfo(link).symLinkTarget(), FilePath("elsewhere"));
  EXPECT_FALSE(QFileInfo::exists(FilePath("elsewhere")));
  EXPECT_TRUE(QFileInfo(FilePath("notes")).isFile());
  EXPECT_FALSE(QFileInfo(FilePath("notes")).isSymLink());
}

}  // namespace
