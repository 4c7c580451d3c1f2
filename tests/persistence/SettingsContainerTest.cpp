/*
 * Pins down the byte format of the numbered settings list, in both directions. The writer is
 * compared with spelled-out bytes and with files encoded by hand, so a mistake shared by writer
 * and reader would still show. The reader gets valid, damaged and shortened input, and each result
 * is judged by its Ok flag together with its entries. Failed reads are not simply empty: they keep
 * the entries read so far, plus whatever could be had of the one where reading stopped.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "ContainerBytes.h"
#include "persistence/SettingsContainer.h"

namespace {

using C = TSettingsContainer;

// The entries are null strings, which compare equal to the empty ones that the reader gives.
QStringList EmptyEntries(int count) { return QStringList(count, QString()); }

// The list that a first run saves, the entries 17 to 99 empty.
QStringList FirstRunEntries() {
  QStringList entries = {"False",
                         "100",
                         "100",
                         "700",
                         "False",
                         "False",
                         "True",
                         QString(56, '0') + QString(8, '1'),
                         "8",
                         "\"Courier New\", 8, [], [clWindowText]",
                         "\"Tahoma\", 8, [], [clWindowText]",
                         "False",
                         "0",
                         "True",
                         "False",
                         "False",
                         "True"};
  // The 17 entries above and 83 empty ones make the 100 of a saved list.
  return entries + EmptyEntries(83);
}

TEST(SettingsContainerWrite, OneHundredEmptyEntriesTakeOneHundredAndTenBytes) {
  const QByteArray bytes = C::Write(EmptyEntries(100));
  EXPECT_EQ(bytes.size(), 110);
  // The header takes ten bytes, the last of them the count, hex 64 for 100. An empty text is the
  // single byte 22, so the whole is 10 + 100 = 110.
  EXPECT_EQ(bytes, Hex("44 49 56 43 02 01 02 04 02 64") + QByteArray(100, '\x22'));
}

TEST(SettingsContainerWrite, AFirstRunListBeginsWithFalseInUtf16) {
  // Type 23 has a length of one byte, counted in bytes and not in characters: False has five
  // UTF-16 units, hence 0A.
  EXPECT_TRUE(C::Write(FirstRunEntries())
                  .startsWith(Hex("44 49 56 43 02 01 02 04 02 64 23 0A") + Utf16("False")));
}

TEST(SettingsContainerWrite, TheCountTakesTheSmallestIntegerType) {
  EXPECT_EQ(C::Write({}), HeaderBytes() + Hex("02 00"));
  // 128 no longer fits a signed byte and moves from type 02 to 03 80. 256 needs two bytes, written
  // low byte first as 05 00 01.
  EXPECT_TRUE(C::Write(EmptyEntries(128)).startsWith(HeaderBytes() + Hex("03 80 22")));
  EXPECT_TRUE(C::Write(EmptyEntries(256)).startsWith(HeaderBytes() + Hex("05 00 01 22")));
}

// One file and what reading it must give. For a damaged file, Entries holds the partial list that
// the failed read still returns.
struct TGoldenFile {
  const char* Name;
  QStringList Entries;
  bool Ok;
  // The writer gives back the very same bytes; false for forms that it never writes.
  bool Rewrites;
};

// The cut file ends inside its eighth entry, a text of 64 digits: seven entries come back whole
// and the eighth with its first 20 digits. Both constants stand above the table because globals in
// one source file are initialized in order.
const QString Value20Of64 = QString(20, '0');
const QStringList FirstSevenEntries = FirstRunEntries().mid(0, 7);

// tests/data/settings holds files encoded by hand, independently of the writer.
const TGoldenFile GoldenFiles[] = {
    {"empty-100.ini", EmptyEntries(100), true, true},
    {"first-run.ini", FirstRunEntries(), true, true},
    {"wide-texts.ini",
     {"", QString(127, 'a'), QString(128, 'b'), QString::fromUtf8("Grüße, €uro — Ωμέγα"),
      QString::fromUtf8("😀 𝄞"), QString::fromUtf8("漢字"),
      QString(QChar(0xDC00)) + " lone " + QChar(0xD800)},
     true,
     true},
    {"eight-bit.ini",
     {"", "Hello", QString::fromUtf8("Grüße €"), QString::fromUtf8("Grüße €"), "abc", "xy", "z",
      "ok"},
     true,
     false},
    {"damaged-text-file.ini", {}, false, false},
    {"damaged-signed-version.ini", {}, false, false},
    {"damaged-cut-in-entry.ini", FirstSevenEntries + QStringList{Value20Of64}, false, false},
    {"damaged-unknown-element.ini", {"A", ""}, false, false},
};

TEST(SettingsContainerRead, GoldenFiles) {
  for (const TGoldenFile& golden : GoldenFiles) {
    const QByteArray bytes = SettingsFile(golden.Name);
    // An empty result would fail to read with no entries, just as some damaged files are meant to,
    // and so pass for a good outcome.
    ASSERT_FALSE(bytes.isEmpty()) << golden.Name;
    const TSettingsReadResult read = C::Read(bytes);
    EXPECT_EQ(read.Ok, golden.Ok) << golden.Name;
    EXPECT_EQ(read.Entries, golden.Entries) << golden.Name;
    // Forms that can be read but are never written, such as 8-bit texts, would come back as other
    // bytes.
    if (golden.Rewrites) {
      EXPECT_EQ(C::Write(golden.Entries), bytes) << golden.Name;
    }
  }
}

struct TReadCase {
  const char* Name;
  QByteArray Bytes;
  QStringList Entries;
  bool Ok;
};

// Has to be defined before the table, whose rows use its value while they are being initialized.
const QByteArray OneEntry = HeaderWithCount(1);

// An entry that fails is still added, with what could be read of it. With a count of 2 and a
// single 22, the second entry comes back empty and Ok is false. A length of 3 over 41 00 7A gives
// A and drops the odd byte without failing. A length far past the end yields the text that is
// there, and a count of zero or below is a valid empty list.
const TReadCase ReadCases[] = {
    {"no bytes", {}, {}, false},
    {"signature cut short", Hex("44 49 56"), {}, false},
    {"another signature", Hex("44 49 56 44 02 01 02 04 02 00"), {}, false},
    {"version -1 of a signed type", Hex("44 49 56 43 01 FF 02 04 02 00"), {}, false},
    {"version 1 of a signed type", Hex("44 49 56 43 01 01 02 04 02 00"), {}, false},
    {"version 2", Hex("44 49 56 43 02 02 02 04 02 00"), {}, false},
    {"version 1 as four unsigned bytes", Hex("44 49 56 43 0C 01 00 00 00 02 04 02 00"), {}, true},
    {"entry size 8", Hex("44 49 56 43 02 01 02 08 02 00"), {}, false},
    {"entry size of an unsigned-only type",
     Hex("44 49 56 43 02 01 0C 04 00 00 00 02 00"),
     {},
     false},
    {"count of an unsigned-only type", HeaderBytes() + Hex("0C 01 00 00 00 22"), {}, false},
    {"count of an unknown type", HeaderBytes() + Hex("0D 01"), {}, false},
    {"count cut short", HeaderBytes() + Hex("05 01"), {}, false},
    {"count of zero", HeaderWithCount(0) + Hex("22 22"), {}, true},
    {"negative count", HeaderBytes() + Hex("01 FF 22"), {}, true},
    {"count in a wide type", HeaderBytes() + Hex("05 02 00 22 22"), {"", ""}, true},
    {"bytes after the last entry",
     OneEntry + Hex("23 02") + Utf16("A") + Hex("FF FF 00"),
     {"A"},
     true},
    {"empty entry of the 8-bit form", OneEntry + Hex("1D"), {""}, true},
    {"odd length leaves out the half code unit",
     HeaderWithCount(2) + Hex("23 03 41 00 7A 22"),
     {"A", ""},
     true},
    {"ends before an entry", HeaderWithCount(2) + Hex("22"), {"", ""}, false},
    {"ends in a length field", OneEntry + Hex("24 00"), {""}, false},
    {"ends in a text", OneEntry + Hex("23 0A") + Utf16("Fal"), {"Fal"}, false},
    {"ends in a code unit", OneEntry + Hex("23 0A") + Utf16("Fa") + Hex("6C"), {"Fa"}, false},
    {"length far beyond the end", OneEntry + Hex("26 FF FF FF FF") + Utf16("ab"), {"ab"}, false},
    {"8-bit text cut short", OneEntry + Hex("1E 05") + "Hel", {"Hel"}, false},
    {"text type 27", HeaderWithCount(2) + Hex("22 27 01 00 00 00 00 41"), {"", ""}, false},
    {"text type 1C", OneEntry + Hex("1C"), {""}, false},
    {"an integer where a text belongs", OneEntry + Hex("02 05"), {""}, false},
};

TEST(SettingsContainerRead, ChecksAndPartialLists) {
  for (const TReadCase& row : ReadCases) {
    const TSettingsReadResult read = C::Read(row.Bytes);
    EXPECT_EQ(read.Ok, row.Ok) << row.Name;
    EXPECT_EQ(read.Entries, row.Entries) << row.Name;
  }
}

TEST(SettingsContainerRead, EveryCutOfAFileFailsWithTheEntriesBeforeTheCut) {
  // The 130 letters take 260 bytes, too many for a length of one byte, so some cuts also fall
  // inside a longer length field.
  const QStringList entries = {"False", "", QString::fromUtf8("€ and 𝄞"), QString(130, 'x'), "1"};
  const QByteArray bytes = C::Write(entries);
  // Stops short of the full size, since the uncut bytes would read without failure.
  for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
    const TSettingsReadResult read = C::Read(bytes.left(cut));
    ASSERT_FALSE(read.Ok) << "cut at " << cut;
    ASSERT_LE(read.Entries.size(), entries.size()) << "cut at " << cut;
    // The last entry is left out here, as the cut may have gone through it; those before it must
    // be whole.
    for (qsizetype index = 0; index + 1 < read.Entries.size(); ++index)
      ASSERT_EQ(read.Entries[index], entries[index]) << "cut at " << cut;
    if (!read.Entries.isEmpty()) {
      const qsizetype last = read.Entries.size() - 1;
      // A cut entry must be a beginning of the real one, as Fa is of False. An empty text passes
      // as well, for a cut before the first whole character. The size check above keeps the index
      // within the list.
      EXPECT_TRUE(entries[last].startsWith(read.Entries[last])) << "cut at " << cut;
    }
  }
}

}  // namespace
