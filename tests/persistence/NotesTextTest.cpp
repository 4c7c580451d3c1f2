/*
 * Tests the conversion between the bytes of a notes file and the memo's text, without files or a
 * form. Reading turns each kind of line break into one LF and falls back to Windows-1252 for bytes
 * that are not UTF-8; writing gives UTF-8 with CR LF.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "persistence/NotesText.h"

namespace {

struct TNotesCase {
  const char* Name;
  QByteArray File;
  QString Text;
};

// Files that read back to the same bytes when written again.
const TNotesCase ExactCases[] = {
    {"empty", "", ""},
    {"one paragraph without a final break", "abc", "abc"},
    {"final break kept", "abc\r\n", "abc\n"},
    {"empty paragraphs", "\r\n\r\na\r\n\r\n", "\n\na\n\n"},
    {"outside Latin-1", "\xce\xa9 \xe6\xbc\xa2\xe5\xad\x97 \xf0\x9f\x98\x80\r\n\xe2\x82\xac",
     QString::fromUtf8("Ω 漢字 😀\n€")},
    {"byte-order mark kept as a character",
     "\xef\xbb\xbf"
     "a",
     QChar(0xFEFF) + QString("a")},
    {"tab and other control characters kept", "a\tb\x01", "a\tb\x01"},
};

TEST(NotesText, ReadsAndWritesTheSameBytes) {
  for (const TNotesCase& row : ExactCases) {
    EXPECT_EQ(TNotesText::FromFile(row.File), row.Text) << row.Name;
    EXPECT_EQ(TNotesText::ToFile(row.Text), row.File) << row.Name;
  }
}

TEST(NotesText, EveryKindOfLineBreakEndsOneParagraph) {
  // LF CR counts as one break, just as CR LF does. In CR LF CR two of the three characters pair up
  // and one is left over, which makes two breaks.
  const TNotesCase cases[] = {
      {"lone LF", "a\nb", "a\nb"},        {"lone CR", "a\rb", "a\nb"},
      {"LF CR", "a\n\rb", "a\nb"},        {"CR LF CR", "a\r\n\rb", "a\n\nb"},
      {"LF LF", "a\n\nb", "a\n\nb"},      {"CR CR", "a\r\rb", "a\n\nb"},
      {"LF CR LF", "a\n\r\nb", "a\n\nb"}, {"final lone CR", "a\r", "a\n"},
  };
  for (const TNotesCase& row : cases)
    EXPECT_EQ(TNotesText::FromFile(row.File), row.Text) << row.Name;
}

TEST(NotesText, WritesEveryBreakAsCrLf) {
  // A CR that reached the memo's text by some other way is a break when read back, so it is
  // written as one.
  EXPECT_EQ(TNotesText::ToFile("a\nb\rc\r\nd\n\re"), "a\r\nb\r\nc\r\nd\r\ne");
}

TEST(NotesText, ReadsAWindowsFileAsWindows1252AndWritesItAsUtf8) {
  // \xfc cannot begin a UTF-8 character, so the bytes are read as Windows-1252, where \x80 is the
  // euro sign and \x93 and \x94 are curly quotes.
  const QByteArray windowsFile(
      "Gr\xfc\xdf"
      "e \x80\r\n\x93quoted\x94");
  const QString text = TNotesText::FromFile(windowsFile);
  EXPECT_EQ(text, QString::fromUtf8("Grüße €\n“quoted”"));
  EXPECT_EQ(TNotesText::ToFile(text), text.toUtf8().replace("\n", "\r\n"));
}

}  // namespace
