/*
 * Drives the autosave timer by hand and looks at the data folder between beats. A beat that finds
 * a change leaves it for the next one, which saves if nothing has changed since, so an edit
 * followed by two beats reaches the disk. Failures are made by putting a plain file where the data
 * folder belongs, and the harness's Warnings list, which keeps growing through a test, shows how
 * often the user was told.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "DataFolderFixture.h"
#include "persistence/NotesText.h"
#include "persistence/Persistence.h"

namespace {

class Autosave : public DataFolderFixture {
 protected:
  // One beat of the open window's timer.
  static void Beat(THarness& harness) { ASSERT_TRUE(harness.Platform.FireTimer("Autosave")); }
  // ReadFile fails the test when the file can't be opened, so the existence check has to come
  // first for notes that aren't saved yet.
  bool NotesOnDisk(const QByteArray& bytes) const {
    return QFileInfo::exists(FilePath("notes")) && ReadFile("notes") == bytes;
  }
};

TEST_F(Autosave, NotesAreSavedOnceTypingPausesAndEveryFewBeatsWhileItGoesOn) {
  auto harness = Start();
  EXPECT_EQ(harness->Platform.Timers.at("Autosave").first, 1000);
  harness->Form.MemoNotes.SetText("first");
  Beat(*harness);
  EXPECT_FALSE(NotesOnDisk("first")) << "saved while still typing";
  Beat(*harness);
  EXPECT_TRUE(NotesOnDisk("first"));

  // Typing that never pauses for a beat is saved all the same.
  QString typed = "first";
  // The text differs at every beat, so the wait for a pause never ends; the save has to come from
  // the limit of MostUnsavedBeats.
  for (int beat = 1; beat <= TPersistence::MostUnsavedBeats; ++beat) {
    typed += "\nmore";
    harness->Form.MemoNotes.SetText(typed);
    Beat(*harness);
  }
  EXPECT_TRUE(NotesOnDisk(TNotesText::ToFile(typed)));
  EXPECT_TRUE(harness->Platform.Warnings.empty());
}

TEST_F(Autosave, SettingsAreSavedOnceAChangeHasHeldStillForABeat) {
  auto harness = Start();
  Beat(*harness);
  EXPECT_FALSE(QFileInfo::exists(FilePath("quorvel.ini"))) << "saved with nothing changed";
  harness->App.Actions->SelectOutputHexadecimal(harness->Form.mmOutputHex);
  harness->Form.Left = 300;
  // This beat only sees the new settings; the next one finds them unchanged and writes the file.
  Beat(*harness);
  EXPECT_FALSE(QFileInfo::exists(FilePath("quorvel.ini")));
  Beat(*harness);
  ASSERT_TRUE(QFileInfo::exists(FilePath("quorvel.ini")));
  const QStringList saved = SavedEntries();
  EXPECT_EQ(saved[2], "300");
  EXPECT_EQ(saved[14], "True");
}

TEST_F(Autosave, AFailingSaveWarnsOnceRetriesQuietlyAndTheCloseReportsItAgain) {
  auto harness = Start();
  // A file in the folder's place: no save can succeed, also for root.
  ASSERT_TRUE(QDir(DataPath()).removeRecursively());
  {
    QFile blocker(Desktop.path() + "/Quorvel");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  harness->Form.MemoNotes.SetText("kept in the window");
  harness->Form.Left = 300;
  // The first beat notices the edits, the second tries to save them, and the later ones try again
  // without adding to Warnings.
  for (int beat = 0; beat < 5; ++beat) Beat(*harness);
  const std::vector<std::string> once = {"Unknown error saving notes.",
                                         "Unknown error saving settings."};
  EXPECT_EQ(harness->Platform.Warnings, once);

  // The folder is back: the next beat saves without a word.
  ASSERT_TRUE(QFile::remove(Desktop.path() + "/Quorvel"));
  ASSERT_TRUE(QDir().mkpath(DataPath()));
  Beat(*harness);
  EXPECT_EQ(harness->Platform.Warnings, once);
  EXPECT_TRUE(NotesOnDisk("kept in the window"));
  EXPECT_EQ(SavedEntries()[2], "300");

  // Failing again, after a success, warns again; the close reports it once more.
  ASSERT_TRUE(QDir(DataPath()).removeRecursively());
  {
    QFile blocker(Desktop.path() + "/Quorvel");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  harness->Form.MemoNotes.SetText("more");
  Beat(*harness);
  Beat(*harness);
  Beat(*harness);
  // Close expects FormCloseQuery to return true, so a failed save must not keep the window open.
  Close(*harness);
  EXPECT_EQ(
      harness->Platform.Warnings,
      (std::vector<std::string>{"Unknown error saving notes.", "Unknown error saving settings.",
                                "Unknown error saving notes.", "Unknown error saving settings.",
                                "Unknown error saving notes."}));
}

TEST_F(Autosave, NoBeatRunsOnceTheWindowHasClosed) {
  auto harness = Start();
  harness->Form.MemoNotes.SetText("typed");
  // The copied callback stands for a beat that was already due when the window closed. If it still
  // saved, it would put "typed" over the bytes written after the close.
  auto pending = harness->Platform.Timers.at("Autosave").second;
  Close(*harness);
  ASSERT_TRUE(NotesOnDisk("typed"));
  WriteFile("notes", "changed since");
  pending();
  EXPECT_TRUE(NotesOnDisk("changed since"));
}

}  // namespace
