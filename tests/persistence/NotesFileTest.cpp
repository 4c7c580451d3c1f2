#include <QDir>

#include "DataFolderFixture.h"

namespace {

using NotesFile = DataFolderFixture;

TEST_F(NotesFile, ComesBackByteForByte) {
  struct TNotesCase {
    const char* Name;
    QByteArray File;
    QString Text;
  };
  const TNotesCase cases[] = {
      {"outside Latin-1, final break",
       "\xce\xa9mega \xe2\x82\xac\r\n\xe6\xbc\xa2\xe5\xad\x97 \xf0\x9f\x98\x80\r\n",
       QString::fromUtf8("Ωmega €\n漢字 😀\n")},
      {"no final break", "first\r\n\r\nthird", "first\n\nthird"},
      {"one break alone", "\r\n", "\n"},
  };
  for (const TNotesCase& row : cases) {
    SCOPED_TRACE(row.Name);
    WriteFile("notes", row.File);
    auto harness = Start();
    EXPECT_EQ(harness->Form.MemoNotes.Text(), row.Text);
    Close(*harness);
    EXPECT_EQ(ReadFile("notes"), row.File);
    EXPECT_TRUE(harness->Platform.Warnings.empty());
  }
}

TEST_F(NotesFile, FromAnotherSystemKeepsEveryCharacterAndIsSavedAsUtf8) {
  // Windows-1252 with lone LF and lone CR breaks.
  WriteFile("notes", QByteArray("Gr\xfc\xdf"
                                "e \x80 5\nzwei\rdrei"));
  auto harness = Start();
  const QString text = QString::fromUtf8("Grüße € 5\nzwei\ndrei");
  EXPECT_EQ(harness->Form.MemoNotes.Text(), text);
  Close(*harness);
  EXPECT_EQ(ReadFile("notes"), QByteArray("Gr\xc3\xbc\xc3\x9f"
                                          "e \xe2\x82\xac 5\r\nzwei\r\ndrei"));
  EXPECT_EQ(Start()->Form.MemoNotes.Text(), text);
}

TEST_F(NotesFile, ThatCannotBeReadWarnsAtTheStartAndAtTheClose) {
  ASSERT_TRUE(QDir().mkpath(FilePath("notes")));
  auto harness = Start();
  EXPECT_EQ(harness->Platform.Warnings, std::vector<std::string>{"Unknown error loading notes."});
  EXPECT_TRUE(harness->Form.MemoNotes.Text().isEmpty());
  EXPECT_TRUE(harness->Form.mm8BitWidth.Checked());

  Close(*harness);
  EXPECT_EQ(harness->Platform.Warnings, (std::vector<std::string>{"Unknown error loading notes.",
                                                                  "Unknown error saving notes."}));
  // The settings are saved all the same.
  EXPECT_EQ(SavedEntries().size(), 100);
}

}  // namespace
