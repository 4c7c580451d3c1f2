#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <random>

#include "ContainerBytes.h"
#include "persistence/SettingsContainer.h"

// Random lists written and read back, and random or damaged bytes fed to the reader.

namespace {

constexpr int RandomLists = 300;
constexpr int RandomInputs = 20000;

class TRandomContainers : public ::testing::Test {
 protected:
  int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(Random_); }

  // Code units of every kind: ASCII, Latin-1, the rest of the basic plane, valid surrogate
  // pairs, and lone surrogates, which the format carries as they are.
  QString RandomText() {
    // Mostly short texts, some across the 127/128 boundary, a few across 32767/32768.
    const int lengthKind = Below(500);
    const int length = lengthKind < 400   ? Below(40)
                       : lengthKind < 498 ? 100 + Below(60)
                                          : 32700 + Below(100);
    QString text;
    while (text.size() < length) {
      switch (Below(5)) {
        case 0:
          text += QChar(static_cast<char16_t>(0x20 + Below(0x5F)));
          break;
        case 1:
          text += QChar(static_cast<char16_t>(Below(0x100)));
          break;
        case 2:
          text += QChar(static_cast<char16_t>(Below(0x10000)));
          break;
        case 3:
          text += QString::fromUcs4(U"\U0001D11E\U0001F600" + Below(2), 1);
          break;
        default:
          text += QChar(static_cast<char16_t>(0xD800 + Below(0x800)));
          break;
      }
    }
    return text;
  }

  QStringList RandomList() {
    QStringList entries;
    const int count = Below(4) == 0 ? 100 : Below(140);
    for (int index = 0; index < count; ++index) entries.append(RandomText());
    return entries;
  }

  QByteArray RandomBytes(int maximumSize) {
    QByteArray bytes(Below(maximumSize + 1), '\0');
    for (char& byte : bytes) byte = static_cast<char>(Below(256));
    return bytes;
  }

  // A valid file with a few bytes flipped, dropped, repeated or cut off.
  QByteArray Damaged(QByteArray bytes) {
    const int changes = 1 + Below(4);
    for (int change = 0; change < changes && !bytes.isEmpty(); ++change) {
      const int at = Below(static_cast<int>(bytes.size()));
      switch (Below(4)) {
        case 0:
          bytes[at] = static_cast<char>(Below(256));
          break;
        case 1:
          bytes.remove(at, 1 + Below(8));
          break;
        case 2:
          bytes.insert(at, RandomBytes(8));
          break;
        default:
          bytes.truncate(at);
          break;
      }
    }
    return bytes;
  }

  // Text type bytes, known and unknown, each followed by a few random bytes.
  QByteArray RandomEntries() {
    QByteArray bytes = HeaderWithCount(Below(12));
    const int entries = Below(12);
    for (int entry = 0; entry < entries; ++entry)
      bytes += static_cast<char>(0x1C + Below(12)) + RandomBytes(8);
    return bytes;
  }

  QByteArray RandomInput(const QByteArray& valid) {
    switch (Below(3)) {
      case 0:
        return RandomBytes(64);
      case 1:
        return RandomEntries();
      default:
        return Damaged(valid);
    }
  }

 private:
  std::mt19937 Random_{0x5e771265u};
};

TEST_F(TRandomContainers, ListsComeBackAsWritten) {
  for (int round = 0; round < RandomLists; ++round) {
    const QStringList entries = RandomList();
    const TSettingsReadResult read = TSettingsContainer::Read(TSettingsContainer::Write(entries));
    ASSERT_TRUE(read.Ok) << "round " << round;
    ASSERT_EQ(read.Entries, entries) << "round " << round;
  }
}

// A header takes 10 bytes and every entry at least one more, except the one that the bytes
// end in; no entry has more code units than it has bytes.
TEST_F(TRandomContainers, AnyInputGivesNoMoreEntriesOrCharactersThanItsBytesHold) {
  // Six UTF-16 entries and two of the 8-bit forms.
  const QByteArray wideEntries = TSettingsContainer::Write(
      {"False", "100", QString(130, 'x'), "", QString::fromUtf8("Grüße 𝄞"), "True"});
  const QByteArray valid = HeaderWithCount(8) + wideEntries.mid(HeaderWithCount(6).size()) +
                           Hex("1E 03 41 FC 42 1F 02 00 C3 A9");
  for (int round = 0; round < RandomInputs; ++round) {
    const QByteArray bytes = RandomInput(valid);
    const TSettingsReadResult read = TSettingsContainer::Read(bytes);
    ASSERT_LE(read.Entries.size(), qMax<qsizetype>(0, bytes.size() - 9)) << bytes.toHex(' ').data();
    qsizetype codeUnits = 0;
    for (const QString& entry : read.Entries) codeUnits += entry.size();
    ASSERT_LE(codeUnits, bytes.size()) << bytes.toHex(' ').data();
    if (read.Ok) {
      const TSettingsReadResult again =
          TSettingsContainer::Read(TSettingsContainer::Write(read.Entries));
      ASSERT_TRUE(again.Ok && again.Entries == read.Entries) << bytes.toHex(' ').data();
    }
  }
}

}  // namespace
