/*
 * Checks the decoding of 8-bit text that may be UTF-8, Windows-1252 or a mix of both. Decode takes
 * each valid UTF-8 sequence as one code point and reads a byte that starts none as a Windows-1252
 * character. DecodeWindows1252 skips the UTF-8 step, and the last test ties the two together.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "ContainerBytes.h"
#include "persistence/EightBitText.h"

namespace {

struct TDecodeCase {
  const char* Name;
  QByteArray Bytes;
  QString Text;
};

// The fallback takes one byte and then tries UTF-8 again. In E6 97 E6 97 A5 the first sequence
// lacks its third byte, so E6 and 97 become two characters, and the remaining three bytes still
// decode as one.
const TDecodeCase DecodeCases[] = {
    {"nothing", {}, {}},
    {"ASCII", "Tahoma, 8", "Tahoma, 8"},
    {"UTF-8", "Gr" + Hex("C3 BC C3 9F") + "e " + Hex("E2 82 AC"), QString::fromUtf8("Grüße €")},
    {"UTF-8 outside the basic plane", Hex("F0 9D 84 9E"), QString::fromUtf8("𝄞")},
    {"byte-order mark kept", Hex("EF BB BF 61"), QString(QChar(0xFEFF)) + "a"},
    {"UTF-8 that Windows-1252 would read otherwise", Hex("C3 A9"), QString::fromUtf8("é")},
    {"Windows-1252", "Gr" + Hex("FC DF") + "e " + Hex("80"), QString::fromUtf8("Grüße €")},
    {"UTF-8 cut in a sequence", "caf" + Hex("C3"), QString::fromUtf8("cafÃ")},
    {"UTF-8 and one stray byte", Hex("C3 A9 20 99"), QString::fromUtf8("é ™")},
    {"stray bytes between UTF-8 sequences",
     "na" + Hex("C3 AF") + "ve " + Hex("97 E2 80 94 E9 20 E6 97 A5 E6 9C AC"),
     QString::fromUtf8("naïve ——é 日本")},
    {"a sequence cut short by the next one", Hex("E6 97 E6 97 A5"), QString::fromUtf8("æ—日")},
    {"largest code point and one above", Hex("F4 8F BF BF F4 90 80 80"),
     QString::fromUcs4(U"\U0010FFFF") + QString::fromUtf8("ô\u0090€€")},
    {"overlong UTF-8", Hex("C0 AF"), QString::fromUtf8("À¯")},
    {"UTF-8 of a surrogate", Hex("ED A0 80"), QString::fromUtf8("í\u00A0€")},
    {"lone continuation byte", Hex("85") + "abc", QString::fromUtf8("…abc")},
    {"unassigned bytes keep their code", Hex("81 8D 8F 90 9D"),
     QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D")},
    {"edges of the Windows range", Hex("7F 80 9F A0 FF"),
     QString::fromUtf16(u"\u007F\u20AC\u0178\u00A0\u00FF")},
    {"NUL", Hex("61 00 62"), QString::fromUtf16(u"a\u0000b", 3)},
};

TEST(EightBitText, DecodesUtf8AndFallsBackToWindows1252ByteByByte) {
  for (const TDecodeCase& row : DecodeCases)
    EXPECT_EQ(TEightBitText::Decode(row.Bytes), row.Text) << row.Name;
}

TEST(EightBitText, Windows1252KeepsEveryByteAsOneCharacter) {
  QByteArray everyByte(256, '\0');
  for (int code = 0; code < 256; ++code) everyByte[code] = static_cast<char>(code);
  const QString text = TEightBitText::DecodeWindows1252(everyByte);
  ASSERT_EQ(text.size(), 256);
  EXPECT_FALSE(text.contains(QChar::ReplacementCharacter));
  // In ascending order no lead byte is followed by a continuation byte, so each byte from 80 up
  // falls back, and those below 80 are the same in both encodings.
  EXPECT_EQ(TEightBitText::Decode(everyByte), text) << "the bytes are not valid UTF-8";
}

}  // namespace
