/*
 * Checks how the program starts from its settings file and what it writes back at the close. A
 * test puts a settings file into the data folder, or none, calls Start() to load it into a form,
 * then compares the form, the platform's warnings and, after Close(), the saved data. Settings are
 * a list of texts found by position, so most tests change a few positions of FirstRunEntries() and
 * write the list out. A file that cannot be read whole is set aside with one warning, whereas an
 * odd entry in a readable file falls back without one.
 */
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <utility>
#include <vector>

#include "ContainerBytes.h"
#include "DataFolderFixture.h"
#include "persistence/SettingsContainer.h"

namespace {

// Expected both for a file whose mode denies reading and for one that ends too early.
const std::string LoadingSettingsFailed = "Unknown error loading settings.";
const TFont CourierNew{"Courier New", 8};
const TFont Tahoma{"Tahoma", 8};

// Shared by the true first run and the start after a damaged file was set aside, so both must end
// in the same state.
void ExpectFirstRunState(THarness& harness) {
  TFormMain& form = harness.Form;
  EXPECT_EQ(form.Top, 100);
  EXPECT_EQ(form.Left, 100);
  EXPECT_EQ(form.Width, 700);
  EXPECT_TRUE(form.mmUnSignedNumber.Checked());
  EXPECT_FALSE(form.mmSignedNumber.Checked());
  EXPECT_TRUE(form.mm8BitWidth.Checked());
  EXPECT_EQ(harness.Bits(), "11111111");
  // Bit 8 lies just above the 8-bit width; 255 fills bits 0 to 7, so its cell shows 0.
  EXPECT_EQ(form.Bit(8).Caption(), "0");
  EXPECT_EQ(form.EditDec.Text(), "255");
  EXPECT_TRUE(form.mmOutputDec.Checked());
  EXPECT_FALSE(form.mmOutputHex.Checked());
  EXPECT_FALSE(form.mmOutputOct.Checked());
  // An empty log still counts one line, so a written one has to count more than 1.
  EXPECT_GT(form.MemoOut.LineCount(), 1) << "the decimal log is written";
  EXPECT_FALSE(form.mmAutoScroll.Checked());
  EXPECT_FALSE(form.mmAlwaysOnTop.Checked());
  EXPECT_FALSE(harness.Platform.StayOnTop);
  EXPECT_TRUE(form.mmWordWrapNotes.Checked());
  EXPECT_TRUE(form.MemoNotes.WordWrap());
  EXPECT_EQ(form.PageControlMemo.ActivePageIndex(), 0);
  EXPECT_EQ(form.MemoOut.Font(), CourierNew);
  EXPECT_EQ(form.MemoNotes.Font(), Tahoma);
  EXPECT_TRUE(form.MemoNotes.Text().isEmpty());
  EXPECT_TRUE(form.SettingsLoaded);
}

using SettingsLoad = DataFolderFixture;

TEST_F(SettingsLoad, AFirstRunStartsWithTheDefaultsAndCreatesBothFilesAtTheClose) {
  auto harness = Start();
  ExpectFirstRunState(*harness);
  EXPECT_TRUE(harness->Platform.Warnings.empty());

  Close(*harness);
  // 100 entries, 17 to 99 empty: the hand-made file of a first run, byte for byte.
  EXPECT_EQ(ReadFile("quorvel.ini"), SettingsFile("first-run.ini"));
  // An empty read is not enough here: the notes file must exist even though nothing was typed.
  EXPECT_TRUE(QFileInfo(FilePath("notes")).isFile());
  EXPECT_EQ(ReadFile("notes"), QByteArray());
  EXPECT_TRUE(harness->Platform.Warnings.empty());
}

TEST_F(SettingsLoad, ATextFileInPlaceOfTheSettingsWarnsOnceIsMovedAsideAndIsReplaced) {
  WriteFile("quorvel.ini", SettingsFile("damaged-text-file.ini"));
  ::chmod(QFile::encodeName(FilePath("quorvel.ini")).constData(), 0);
  // The file has mode 0 by now, so an ordinary user's read is refused before its content matters.
  auto harness = Start();
  // Stops the test here when no warning came, since the next check indexes the first one.
  ASSERT_EQ(harness->Platform.Warnings.size(), 1u);
  const QString aside = SetAsidePath("quorvel.ini");
  ExpectSetAsideWarning(harness->Platform.Warnings[0], LoadingSettingsFailed, aside);
  ExpectFirstRunState(*harness);

  Close(*harness);
  // The close writes a fresh file under the old name, equal to that of a first run.
  EXPECT_EQ(ReadFile("quorvel.ini"), SettingsFile("first-run.ini"));
  // Still one: neither writing the replacement nor closing adds a second warning.
  EXPECT_EQ(harness->Platform.Warnings.size(), 1u);
  // ReadFile takes a name within the data folder, so the folder's part is cut off the full path
  // first.
  EXPECT_EQ(ReadFile(aside.mid(DataPath().size()).toUtf8().constData()),
            SettingsFile("damaged-text-file.ini"));
  // The user can open what was set aside; a file that could not be read keeps no mode 0.
  EXPECT_EQ(QFile::permissions(aside) & (QFile::ReadOwner | QFile::WriteOwner),
            QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(SettingsLoad, AFileCutShortKeepsTheEntriesBeforeTheCutAndIsCompleted) {
  QStringList entries = FirstRunEntries();
  // Positions 1, 5, 6 and 7 hold the top, the signed and unsigned marks and the bit string. They
  // differ from the first run's, so an entry that survived can be told from a default.
  entries[1] = "321";
  entries[5] = "True";
  entries[6] = "False";
  // 56 zeros and 8 digits make the 64 characters of a full value. Its low byte, 10000001, would
  // show in the cells if the cut value were wrongly accepted.
  const QString value = QString(56, '0') + "10000001";
  entries[7] = value;
  QByteArray bytes = TSettingsContainer::Write(entries);
  // Cut after 20 characters of the value.
  bytes.truncate(bytes.indexOf(Utf16(value)) + 40);
  WriteFile("quorvel.ini", bytes);

  auto harness = Start();
  ASSERT_EQ(harness->Platform.Warnings.size(), 1u);
  ExpectSetAsideWarning(harness->Platform.Warnings[0], LoadingSettingsFailed,
                        SetAsidePath("quorvel.ini"));
  // The set-aside copy keeps the cut bytes exactly, so nothing the user had is lost.
  EXPECT_EQ(ReadFile(SetAsidePath("quorvel.ini").mid(DataPath().size()).toUtf8().constData()),
            bytes);
  EXPECT_EQ(harness->Form.Top, 321);
  // Entry 5 stands before the cut and is kept, although the first run starts unsigned.
  EXPECT_TRUE(harness->Form.mmSignedNumber.Checked());
  // 20 characters are no value; the width and the rest take their defaults.
  EXPECT_EQ(harness->Bits(), "00000000");
  EXPECT_TRUE(harness->Form.mm8BitWidth.Checked());
  EXPECT_TRUE(harness->Form.mmOutputDec.Checked());

  Close(*harness);
  const QStringList saved = SavedEntries();
  // The entries lost behind the cut are filled up again to the usual 100.
  EXPECT_EQ(saved.size(), 100);
  EXPECT_EQ(saved[1], "321");
  EXPECT_EQ(saved[5], "True");
}

// One row of the table: the entries to change, by position, and what the form must show after
// loading them.
struct TEntryCase {
  const char* Name;
  std::vector<std::pair<int, QString>> Entries;  // in place of the first run's
  std::function<void(THarness&)> Check;
};

// Positions as the rows use them: 1 top, 2 left, 3 width, 4 always on top, 5 signed, 6 unsigned, 7
// bits, 8 bit width, 9 and 10 the log's and the notes' font, 11 auto scroll, 12 page, 13 to 15
// decimal, hexadecimal and octal output, 16 word wrap. The remaining entries of a row are those of
// a first run, so the value is 255 at 8 bits unless the row says otherwise.
const TEntryCase EntryCases[] = {
    {"width 12 becomes 8",
     {{8, "12"}},
     [](THarness& h) {
       EXPECT_TRUE(h.Form.mm8BitWidth.Checked());
       EXPECT_EQ(h.Bits(), "11111111");
     }},
    {"width 16 stays",
     {{8, "16"}},
     [](THarness& h) {
       EXPECT_TRUE(h.Form.mm16BitWidth.Checked());
       // The stored value is still 255; the wider view adds eight zeros in front.
       EXPECT_EQ(h.Bits(), "0000000011111111");
       EXPECT_TRUE(h.Form.mmOutputDec.Checked());
     }},
    {"width that is no integer becomes 8",
     {{8, "sixteen"}},
     [](THarness& h) { EXPECT_TRUE(h.Form.mm8BitWidth.Checked()); }},
    {"page 2 shows Readings",
     {{12, "2"}},
     [](THarness& h) { EXPECT_EQ(h.Form.PageControlMemo.ActivePageIndex(), 2); }},
    {"page 3 shows Fields",
     {{12, "3"}},
     [](THarness& h) { EXPECT_EQ(h.Form.PageControlMemo.ActivePageIndex(), 3); }},
    {"page 4 shows Peripherals",
     {{12, "4"}},
     [](THarness& h) { EXPECT_EQ(h.Form.PageControlMemo.ActivePageIndex(), 4); }},
    {"page 5 shows Output",
     {{12, "5"}},
     [](THarness& h) { EXPECT_EQ(h.Form.PageControlMemo.ActivePageIndex(), 0); }},
    {"page -1 shows Output",
     {{12, "-1"}},
     [](THarness& h) { EXPECT_EQ(h.Form.PageControlMemo.ActivePageIndex(), 0); }},
    {"page 1 shows Notes",
     {{12, "1"}},
     [](THarness& h) { EXPECT_EQ(h.Form.PageControlMemo.ActivePageIndex(), 1); }},
    {"no output base: the log stays empty",
     {{13, "False"}, {14, "False"}, {15, "False"}},
     [](THarness& h) {
       EXPECT_FALSE(h.Form.mmOutputDec.Checked() || h.Form.mmOutputHex.Checked() ||
                    h.Form.mmOutputOct.Checked());
       EXPECT_EQ(h.Form.MemoOut.LineCount(), 1);
       // The one line that is counted is an empty one, so nothing was logged.
       EXPECT_EQ(h.Form.MemoOut.GetLine(0), "");
     }},
    {"decimal and hexadecimal: hexadecimal wins",
     {{13, "True"}, {14, "True"}},
     [](THarness& h) {
       EXPECT_FALSE(h.Form.mmOutputDec.Checked());
       EXPECT_TRUE(h.Form.mmOutputHex.Checked());
     }},
    {"all three bases: octal wins",
     {{13, "True"}, {14, "True"}, {15, "True"}},
     [](THarness& h) {
       EXPECT_FALSE(h.Form.mmOutputHex.Checked());
       EXPECT_TRUE(h.Form.mmOutputOct.Checked());
     }},
    {"neither sign: the value reads unsigned",
     {{5, "False"}, {6, "False"}},
     [](THarness& h) {
       EXPECT_FALSE(h.Form.mmSignedNumber.Checked() || h.Form.mmUnSignedNumber.Checked());
       EXPECT_EQ(h.Form.EditDec.Text(), "255");
     }},
    {"both signs: unsigned wins",
     {{5, "True"}, {6, "True"}},
     [](THarness& h) {
       EXPECT_FALSE(h.Form.mmSignedNumber.Checked());
       EXPECT_TRUE(h.Form.mmUnSignedNumber.Checked());
       EXPECT_EQ(h.Form.EditDec.Text(), "255");
     }},
    {"signed",
     {{5, "True"}, {6, "False"}},
     [](THarness& h) {
       EXPECT_TRUE(h.Form.mmSignedNumber.Checked());
       // The default 11111111 at 8 bits has its top bit set and reads as -1 when signed.
       EXPECT_EQ(h.Form.EditDec.Text(), "-1");
     }},
    {"blank value: 255", {{7, " \t "}}, [](THarness& h) { EXPECT_EQ(h.Bits(), "11111111"); }},
    {"value of 63 characters: 0",
     {{7, QString(63, '1')}},
     [](THarness& h) {
       EXPECT_EQ(h.Bits(), "00000000");
       // Bit 40 is hidden at width 8; its 0 shows that the whole value was dropped, not just the
       // visible byte.
       EXPECT_EQ(h.Form.Bit(40).Caption(), "0");
     }},
    {"value with a 2: 0",
     {{7, QString(63, '1') + "2"}},
     [](THarness& h) { EXPECT_EQ(h.Bits(), "00000000"); }},
    {"booleans in any case and as numbers",
     {{4, "TRUE"}, {11, "1"}, {16, "0"}},
     [](THarness& h) {
       EXPECT_TRUE(h.Form.mmAlwaysOnTop.Checked());
       // The loaded mark must also reach the window itself, which the platform object records.
       EXPECT_TRUE(h.Platform.StayOnTop);
       EXPECT_TRUE(h.Form.mmAutoScroll.Checked());
       EXPECT_FALSE(h.Form.mmWordWrapNotes.Checked());
       EXPECT_FALSE(h.Form.MemoNotes.WordWrap());
     }},
    {"unreadable booleans: their defaults",
     {{4, "yes"}, {6, "yes"}, {11, "yes"}, {13, "yes"}, {16, "yes"}},
     [](THarness& h) {
       // "yes" is no boolean here. Positions 6, 13 and 16 fall back to true, 4 and 11 to false, so
       // the default belongs to the entry and is not one common value.
       EXPECT_FALSE(h.Form.mmAlwaysOnTop.Checked());
       EXPECT_TRUE(h.Form.mmUnSignedNumber.Checked());
       EXPECT_FALSE(h.Form.mmAutoScroll.Checked());
       EXPECT_TRUE(h.Form.mmOutputDec.Checked());
       EXPECT_TRUE(h.Form.mmWordWrapNotes.Checked());
     }},
    {"top: the caption bar may be above the screen",
     {{1, "-23"}},
     [](THarness& h) { EXPECT_EQ(h.Form.Top, -23); }},
    {"top: more than the caption bar above",
     {{1, "-24"}},
     [](THarness& h) { EXPECT_EQ(h.Form.Top, 100); }},
    {"top: at the screen's height",
     {{1, "1080"}},
     [](THarness& h) { EXPECT_EQ(h.Form.Top, 1080); }},
    {"top: below the screen", {{1, "1081"}}, [](THarness& h) { EXPECT_EQ(h.Form.Top, 100); }},
    {"top: no integer", {{1, "12px"}}, [](THarness& h) { EXPECT_EQ(h.Form.Top, 100); }},
    {"left: the window's right edge at the screen's left edge",
     {{2, "-700"}},
     [](THarness& h) { EXPECT_EQ(h.Form.Left, -700); }},
    {"left: all of it left of the screen",
     {{2, "-701"}},
     [](THarness& h) { EXPECT_EQ(h.Form.Left, 100); }},
    {"left: at the screen's width",
     {{2, "1920"}},
     [](THarness& h) { EXPECT_EQ(h.Form.Left, 1920); }},
    {"left: right of the screen", {{2, "1921"}}, [](THarness& h) { EXPECT_EQ(h.Form.Left, 100); }},
    {"left: held against the width before the stored one",
     {{2, "-650"}, {3, "600"}},
     [](THarness& h) {
       // With the stored width of 600 the window would end at -50, off the screen, and left would
       // fall back to 100. It is held against the width of 700 in force before, which ends at 50,
       // so -650 stays.
       EXPECT_EQ(h.Form.Left, -650);
       EXPECT_EQ(h.Form.Width, 600);
     }},
    {"width beyond the screen", {{3, "2500"}}, [](THarness& h) { EXPECT_EQ(h.Form.Width, 1920); }},
    {"width: no integer", {{3, "wide"}}, [](THarness& h) { EXPECT_EQ(h.Form.Width, 700); }},
    {"output font in full",
     {{9, "\"DejaVu Sans Mono\", 11, [Bold|Italic], [$00123456]"}},
     [](THarness& h) {
       // The two true flags are Bold and Italic from the style list, and $00123456 is read as a
       // hexadecimal colour.
       TFont expected{"DejaVu Sans Mono", 11, true, true, false, false, 0x00123456};
       EXPECT_EQ(h.Form.MemoOut.Font(), expected);
       EXPECT_EQ(h.Form.MemoNotes.Font(), Tahoma);
     }},
    {"font with a bad size: the name alone",
     {{9, "\"Lucida Console\", x, [Bold], [clRed]"}},
     [](THarness& h) {
       // The unreadable size also discards the style and the colour behind it; size 8 takes its
       // place.
       EXPECT_EQ(h.Form.MemoOut.Font(), (TFont{"Lucida Console", 8}));
     }},
    {"font name with a comma",
     {{10, "\"DejaVu, Sans\", 10, [], [clRed]"}},
     [](THarness& h) {
       EXPECT_EQ(h.Form.MemoNotes.Font(), (TFont{"DejaV", 8}));
     }},
    {"blank font: the form's",
     {{10, "  "}},
     [](THarness& h) { EXPECT_EQ(h.Form.MemoNotes.Font(), Tahoma); }},
};

TEST_F(SettingsLoad, EachEntryReadsAsItsTableSays) {
  // A row gets its own file and its own program start, so no form state passes from one row to the
  // next.
  for (const TEntryCase& row : EntryCases) {
    SCOPED_TRACE(row.Name);
    QStringList entries = FirstRunEntries();
    for (const auto& [index, text] : row.Entries) entries[index] = text;
    WriteSettings(entries);
    auto harness = Start();
    row.Check(*harness);
    // An entry that makes no sense is no damaged file: it takes its fallback without a warning and
    // loading still counts as done.
    EXPECT_TRUE(harness->Platform.Warnings.empty());
    EXPECT_TRUE(harness->Form.SettingsLoaded);
  }
}

TEST_F(SettingsLoad, BitsAboveTheWidthStayHiddenAcrossWidthChangesAndRestarts) {
  // 28 times "10" is 56 characters, and the eight ones make 64. Each hidden byte is 10101010,
  // which tells it from zeros and from the visible byte.
  const QString value = QString("10").repeated(28) + "11111111";
  QStringList entries = FirstRunEntries();
  entries[7] = value;
  WriteSettings(entries);

  auto first = Start();
  EXPECT_EQ(first->Bits(), "11111111");
  EXPECT_EQ(first->Form.EditDec.Text(), "255");
  first->Form.mm16BitWidth.Click();
  // The new upper byte comes from the stored value: bits 15 to 8 are 10101010.
  EXPECT_EQ(first->Bits(), "1010101011111111");
  first->Form.mm8BitWidth.Click();
  EXPECT_EQ(first->Bits(), "11111111");
  Close(*first);
  // Closed at width 8, yet the 64 characters are saved whole, not cut to the visible byte.
  EXPECT_EQ(SavedEntries()[7], value);

  auto second = Start();
  second->Form.mm64BitWidth.Click();
  EXPECT_EQ(QString::fromStdString(second->Bits()), value);
}

TEST_F(SettingsLoad, EntriesTheProgramDoesNotUseAreCarriedUnchanged) {
  QStringList entries = FirstRunEntries();
  entries[17] = "spare";
  // The last character lies outside the 16-bit range and takes two UTF-16 units, so a writer or
  // reader that counts units wrongly would show here.
  entries[50] = QString::fromUtf8("Grüße 漢字 😀");
  entries[99] = "last";
  WriteSettings(entries);
  // The started program is a temporary that lives to the end of this statement, so Close() still
  // works on a living one.
  Close(*Start());
  EXPECT_EQ(SavedEntries(), entries);
}

TEST_F(SettingsLoad, AListOfAnotherLengthIsCompletedToOneHundredOrKeptWhole) {
  struct TLengthCase {
    int Length;
    int SavedLength;
  };
  // The first element names its type because the loop deduces the list's type from it. The lengths
  // stand for no entries, a cut among the used ones, just the 17 used ones, one short of the full
  // list, and more than it.
  for (const TLengthCase& row : {TLengthCase{0, 100}, {5, 100}, {17, 100}, {99, 100}, {120, 120}}) {
    SCOPED_TRACE(row.Length);
    QStringList entries = FirstRunEntries();
    while (entries.size() < row.Length) entries.append(QString());
    // Lists longer than 100 were padded above, shorter ones are cut here; length 0 leaves an empty
    // list.
    entries = entries.mid(0, row.Length);
    if (row.Length > 100) entries[119] = "beyond";
    if (row.Length > 1) entries[1] = "222";
    WriteSettings(entries);

    auto harness = Start();
    EXPECT_TRUE(harness->Platform.Warnings.empty());
    // With length 0 there is no entry 1 to read, so the top takes its default of 100.
    EXPECT_EQ(harness->Form.Top, row.Length > 1 ? 222 : 100);
    EXPECT_TRUE(harness->Form.mm8BitWidth.Checked());
    Close(*harness);

    const QStringList saved = SavedEntries();
    ASSERT_EQ(saved.size(), row.SavedLength);
    // Entries 0 to 16 are those the program uses. For length 5, entries 5 to 16 were absent and
    // must be saved with their defaults.
    QStringList expected = FirstRunEntries().mid(0, 17);
    expected[1] = row.Length > 1 ? "222" : "100";
    EXPECT_EQ(saved.mid(0, 17), expected);
    for (int index = 17; index < 100; ++index) EXPECT_EQ(saved[index], "") << index;
    if (row.Length > 100) {
      // Position 119 is the last of 120; a longer list is neither cut to 100 nor blanked at its
      // end.
      EXPECT_EQ(saved[119], "beyond");
    }
  }
}

}  // namespace
