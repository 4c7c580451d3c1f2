#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include "ProgramFixture.h"
#include "persistence/SettingsContainer.h"
#include "qt/MainWindow.h"
#include "shell/UnitMain.h"

namespace {

class NotesAndEndTest : public TProgramFixture {};

// The notes keep every character the user typed, no-break spaces included, and their line
// breaks reach the model as line feeds.
TEST_F(NotesAndEndTest, TypingInTheNotesKeepsNoBreakSpaces) {
  Form().MemoNotes.SetText(QStringLiteral("1\u00A0000"));
  auto& notes = dynamic_cast<QPlainTextEdit&>(Widget("MemoNotes"));
  Form().PageControlMemo.SetActivePageIndex(1);
  notes.setFocus();
  notes.moveCursor(QTextCursor::End);
  QTest::keyClick(&notes, Qt::Key_Return);
  QTest::keyClicks(&notes, QStringLiteral("km"));
  EXPECT_EQ(Form().MemoNotes.Text(), QStringLiteral("1\u00A0000\nkm"));
}

// A program whose event loop ends without the window closing still saves, with the window's
// own place and width.
TEST_F(NotesAndEndTest, EndingWithoutACloseSavesThroughTheWindow) {
  Window().resize(800, Window().height());
  Form().MemoNotes.SetText(QStringLiteral("kept"));
  EndProgram();
  QFile settings(DataFolder() + QStringLiteral("quorvel.ini"));
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  const TSettingsReadResult read = TSettingsContainer::Read(settings.readAll());
  ASSERT_TRUE(read.Ok);
  ASSERT_GT(read.Entries.size(), 3);
  EXPECT_EQ(read.Entries[3], QStringLiteral("808")) << "the outer width of an 800-wide client";
  QFile notes(DataFolder() + QStringLiteral("notes"));
  ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
  EXPECT_EQ(notes.readAll(), QByteArray("kept"));
}

}  // namespace
