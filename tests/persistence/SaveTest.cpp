/*
 * Checks what a close writes, by starting again after a full session, and what it leaves when
 * writing fails. The failures are a file size limit, a folder in place of the settings file, a
 * data folder that is gone or replaced by a file, and one without write permission. Each is set up
 * after the start, so that the start itself succeeds and the trouble meets only the save. The
 * tests then compare the warnings, and where old files exist, their bytes.
 */
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>

#include "ContainerBytes.h"
#include "DataFolderFixture.h"

namespace {

// In the order the warnings are given, settings first; the tests compare the whole list.
const std::vector<std::string> BothSavesFailed = {"Unknown error saving settings.",
                                                  "Unknown error saving notes."};

using Save = DataFolderFixture;

// The first session ends with its block, so the second start can know the changes only from the
// files.
TEST_F(Save, WhatTheUserChangedIsFoundAsItWasAtTheNextStart) {
  const TFont outputFont{"DejaVu Sans Mono", 10, true, false, false, true, 0x00800000};
  const TFont notesFont{"Noto Sans 漢字", 12, false, true, true, false, 0x00123456};
  const QString notes = QString::fromUtf8("Ω first\n\nlast, ending with a break\n");
  std::string allBits;
  {
    auto harness = Start();
    TFormMain& form = harness->Form;
    form.mm16BitWidth.Click();
    form.mmSignedNumber.Click();
    form.mmOutputHex.Click();
    harness->Click(form.Bit(15));
    harness->Click(form.Bit(3));
    harness->Platform.FontDialogConfirms = true;
    harness->Platform.FontDialogChoice = outputFont;
    form.mmOutputFont.Click();
    // The dialog's answer is taken at each click, so the choice has to be replaced between the two
    // font commands.
    harness->Platform.FontDialogChoice = notesFont;
    form.mmNotesFont.Click();
    form.MemoNotes.SetText(notes);
    form.mmAutoScroll.Click();
    form.mmWordWrapNotes.Click();
    form.mmAlwaysOnTop.Click();
    form.PageControlMemo.SetActivePageIndex(1);
    // The frame's position and outer width, as the window leaves them at its close.
    form.Top = -20;
    form.Left = 1500;
    form.Width = 820;
    // All 64 captions are gathered, so the bits outside the 16-bit width are compared as well.
    for (int n = 63; n >= 0; --n) allBits += form.Bit(n).Caption();
    Close(*harness);
    EXPECT_TRUE(harness->Platform.Warnings.empty());
  }

  auto harness = Start();
  TFormMain& form = harness->Form;
  EXPECT_TRUE(harness->Platform.Warnings.empty());
  EXPECT_TRUE(form.mm16BitWidth.Checked());
  EXPECT_TRUE(form.mmSignedNumber.Checked());
  EXPECT_FALSE(form.mmUnSignedNumber.Checked());
  EXPECT_TRUE(form.mmOutputHex.Checked());
  EXPECT_FALSE(form.mmOutputDec.Checked());
  EXPECT_EQ(harness->Bits(), "1000000011110111");
  // The bits above are 0x80F7, or 33015; as a signed 16-bit number that is 33015 - 65536 = -32521,
  // so width, sign and bits must all have come back.
  EXPECT_EQ(form.EditDec.Text(), "-32521");
  std::string bits;
  for (int n = 63; n >= 0; --n) bits += form.Bit(n).Caption();
  EXPECT_EQ(bits, allBits);
  EXPECT_EQ(form.MemoOut.Font(), outputFont);
  EXPECT_EQ(form.MemoNotes.Font(), notesFont);
  EXPECT_EQ(form.MemoNotes.Text(), notes);
  EXPECT_TRUE(form.mmAutoScroll.Checked());
  EXPECT_FALSE(form.mmWordWrapNotes.Checked());
  EXPECT_FALSE(form.MemoNotes.WordWrap());
  EXPECT_TRUE(form.mmAlwaysOnTop.Checked());
  EXPECT_TRUE(harness->Platform.StayOnTop);
  EXPECT_EQ(form.PageControlMemo.ActivePageIndex(), 1);
  EXPECT_EQ(form.Top, -20);
  EXPECT_EQ(form.Left, 1500);
  EXPECT_EQ(form.Width, 820);
}

// Writes that would take a file past the limit fail, as on a full disk; the signal that
// would end the process is ignored for as long as the limit holds.
class TFileSizeLimit {
 public:
  // The signal is ignored before the limit is lowered, so no write can meet the limit while the
  // signal would still end the process; such a write then just returns an error.
  explicit TFileSizeLimit(rlim_t bytes) : PreviousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &Saved_);
    rlimit limit = Saved_;
    // Only the soft limit is lowered. The hard one stays, which lets the destructor raise the soft
    // limit again without special rights.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // A copy would restore the limit and the handler a second time, perhaps while another object
  // still relies on them.
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;
  ~TFileSizeLimit() {
    // The reverse of the constructor's order: the limit goes first, while the signal is still
    // ignored.
    setrlimit(RLIMIT_FSIZE, &Saved_);
    std::signal(SIGXFSZ, PreviousHandler_);
  }

 private:
  void (*PreviousHandler_)(int);
  rlimit Saved_{};
};

TEST_F(Save, ThatFailsHalfwayLeavesTheOldFilesWhole) {
  QStringList entries = FirstRunEntries();
  // Makes the old settings differ from a first run's, so that a file rewritten with defaults would
  // be noticed.
  entries[1] = "321";
  WriteSettings(entries);
  const QByteArray oldSettings = ReadFile("quorvel.ini");
  const QByteArray oldNotes = QByteArray("old notes\r\n").repeated(20);
  WriteFile("notes", oldNotes);

  auto harness = Start();
  harness->Form.Top = 50;
  harness->Form.MemoNotes.SetText(QString("new notes\n").repeated(30));
  {
    // Both files are longer than this, so each write stops partway.
    TFileSizeLimit fullDisk(64);
    // The limit holds for the whole process, so only the close runs under it. The bare lines
    // DeviceFile=, FieldLayout=, ImportFolder= and WindowHeight=0 take 12 + 13 + 14 + 15 = 54
    // bytes, so a quorvel.conf of just these fits under 64, but a few more bytes in it would not.
    Close(*harness);
  }
  EXPECT_EQ(harness->Platform.Warnings, BothSavesFailed);
  EXPECT_EQ(ReadFile("quorvel.ini"), oldSettings);
  EXPECT_EQ(ReadFile("notes"), oldNotes);
  EXPECT_EQ(QDir(DataPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"notes", "quorvel.conf", "quorvel.ini"}))
      << "no partial file is left behind";
}

TEST_F(Save, AFolderInPlaceOfTheSettingsFileWarnsAndTheNotesAreStillSaved) {
  auto harness = Start();
  // Made after the start read the settings, so that the start has nothing to set aside.
  ASSERT_TRUE(QDir().mkpath(FilePath("quorvel.ini")));
  harness->Form.MemoNotes.SetText("kept");
  Close(*harness);
  // One warning only: the failed settings save does not keep the notes from being written.
  EXPECT_EQ(harness->Platform.Warnings,
            (std::vector<std::string>{"Unknown error saving settings."}));
  EXPECT_TRUE(QFileInfo(FilePath("quorvel.ini")).isDir());
  EXPECT_EQ(ReadFile("notes"), "kept");
}

TEST_F(Save, IntoAFolderThatIsGoneWarnsTwiceAndStillCloses) {
  // The folder removed, and a file in its place: stand-ins for a folder that cannot be
  // written which hold for root too.
  for (const bool fileInItsPlace : {false, true}) {
    SCOPED_TRACE(fileInItsPlace ? "a file in its place" : "removed");
    auto harness = Start();
    // The save does not make the folder again, so both files fail in this round too.
    ASSERT_TRUE(QDir(DataPath()).removeRecursively());
    if (fileInItsPlace) {
      QFile blocker(Desktop.path() + "/Quorvel");
      ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    Close(*harness);
    EXPECT_EQ(harness->Platform.Warnings, BothSavesFailed);
    EXPECT_FALSE(harness->App.Created());
    // Clears the name for the next start. In the round without a blocking file there is nothing to
    // remove, and the result is ignored.
    QFile::remove(Desktop.path() + "/Quorvel");
  }
}

TEST_F(Save, IntoAReadOnlyFolderWarnsTwiceAndKeepsTheOldFiles) {
  WriteSettings(FirstRunEntries());
  WriteFile("notes", "old");
  auto harness = Start();
  harness->Form.MemoNotes.SetText("new");
  QFile::setPermissions(DataPath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  QFile probe(FilePath("probe"));
  // Root can write here despite the mode, and then the saves would succeed. The probe finds this
  // out, and the permissions are put back before the test is skipped.
  if (probe.open(QIODevice::WriteOnly)) {
    probe.remove();
    QFile::setPermissions(DataPath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    GTEST_SKIP() << "this user writes into read-only folders";
  }
  Close(*harness);
  // Write permission returns before the checks, so that the folder can be cleaned up whatever they
  // find.
  QFile::setPermissions(DataPath(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(harness->Platform.Warnings, BothSavesFailed);
  EXPECT_EQ(ReadFile("quorvel.ini"), SettingsFile("first-run.ini"));
  EXPECT_EQ(ReadFile("notes"), "old");
}

}  // namespace
