/*
 * Runs two harnesses on one data folder and checks that neither window loses notes the other has
 * saved. SetUp writes the notes and starts both windows, so they begin with the same text. The
 * tests then type, fire the autosave timer or close the windows in a chosen order, and read the
 * files left behind. That order decides the outcome: the window that saves first gets the notes
 * file.
 */
#include <QDir>
#include <QFileInfo>

#include "DataFolderFixture.h"

namespace {

// Two windows of the program on one data folder, as two starts on one account give.
class TwoWindows : public DataFolderFixture {
 protected:
  void SetUp() override {
    WriteFile("notes", "shared\r\n");
    First = Start();
    Second = Start();
  }
  // A failed ASSERT leaves just this function; the calling test goes on.
  static void Beat(THarness& harness) { ASSERT_TRUE(harness.Platform.FireTimer("Autosave")); }
  static void Type(THarness& harness, const QString& text) {
    harness.Form.MemoNotes.SetText(harness.Form.MemoNotes.Text() + text);
  }
  // Files beside the notes that hold a window's notes kept aside.
  QStringList KeptAside() const {
    return QDir(DataPath()).entryList({"notes.conflict-*"}, QDir::Files, QDir::Name);
  }

  std::unique_ptr<THarness> First;
  std::unique_ptr<THarness> Second;
};

TEST_F(TwoWindows, AnUntouchedWindowNeverOverwritesNotesTheOtherSaved) {
  Type(*First, "first\n");
  Close(*First);
  Close(*Second);
  // The notes use \n in the window and \r\n in the file.
  EXPECT_EQ(ReadFile("notes"), "shared\r\nfirst\r\n");
  EXPECT_TRUE(Second->Platform.Warnings.empty());
  EXPECT_TRUE(KeptAside().isEmpty());
}

TEST_F(TwoWindows, AnUntouchedWindowShowsTheNotesTheOtherSaved) {
  Type(*First, "first\n");
  Beat(*First);
  Beat(*First);
  // The second window has to beat after the first has saved, or there is nothing new for it to
  // show.
  Beat(*Second);
  EXPECT_EQ(Second->Form.MemoNotes.Text(), "shared\nfirst\n");

  // Typing on from there keeps both.
  Type(*Second, "second\n");
  Close(*Second);
  Close(*First);
  EXPECT_EQ(ReadFile("notes"), "shared\r\nfirst\r\nsecond\r\n");
  EXPECT_TRUE(First->Platform.Warnings.empty());
  EXPECT_TRUE(Second->Platform.Warnings.empty());
}

TEST_F(TwoWindows, WhenBothEditedTheSecondToSaveKeepsItsNotesAsideAndSaysWhere) {
  Type(*First, "first\n");
  Type(*Second, "second\n");
  Beat(*First);
  Beat(*First);
  Beat(*Second);
  Beat(*Second);

  EXPECT_EQ(ReadFile("notes"), "shared\r\nfirst\r\n");
  const QStringList aside = KeptAside();
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(ReadFile(aside[0].toUtf8().constData()), "shared\r\nsecond\r\n");
  ASSERT_EQ(Second->Platform.Warnings.size(), 1u);
  // The warning must contain the full path, so that the user can find the notes kept aside.
  EXPECT_NE(Second->Platform.Warnings[0].find((DataPath() + aside[0]).toStdString()),
            std::string::npos)
      << Second->Platform.Warnings[0];
  // The second window now shows the saved notes, and saves over them from here on.
  EXPECT_EQ(Second->Form.MemoNotes.Text(), "shared\nfirst\n");
  Type(*Second, "again\n");
  Close(*Second);
  Close(*First);
  EXPECT_EQ(ReadFile("notes"), "shared\r\nfirst\r\nagain\r\n");
  EXPECT_EQ(KeptAside().size(), 1);
}

TEST_F(TwoWindows, BothEditingAtTheCloseLoseNothingEither) {
  Type(*First, "first\n");
  Type(*Second, "second\n");
  Close(*First);
  // The second window meets a file changed since its start, so its own notes go aside and the
  // first window's stay.
  Close(*Second);
  EXPECT_EQ(ReadFile("notes"), "shared\r\nfirst\r\n");
  const QStringList aside = KeptAside();
  ASSERT_EQ(aside.size(), 1);
  EXPECT_EQ(ReadFile(aside[0].toUtf8().constData()), "shared\r\nsecond\r\n");
  EXPECT_EQ(Second->Platform.Warnings.size(), 1u);
}

TEST_F(TwoWindows, TheSettingsOfTheLastWindowClosedWin) {
  First->Form.Left = 111;
  Second->Form.Left = 222;
  Close(*Second);
  Close(*First);
  // Entry 2 is the left position. The first window closes last, so its 111 replaces the 222 saved
  // before.
  EXPECT_EQ(SavedEntries()[2], "111");
}

}  // namespace
