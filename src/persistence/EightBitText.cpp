#include "persistence/EightBitText.h"

namespace {
// Windows-1252 differs from Latin-1 only in the bytes 80 to 9F.
constexpr char16_t Windows1252From80To9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

QChar Windows1252Character(unsigned char code) {
  return (code >= 0x80 && code <= 0x9F) ? QChar(Windows1252From80To9F[code - 0x80])
                                        : QChar(static_cast<char16_t>(code));
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence that starts at the position, with its code
// point; 0 when the bytes there are no such sequence (a stray or cut sequence, an overlong
// form, a surrogate, a code point above 10FFFF).
int Utf8Sequence(QByteArrayView bytes, qsizetype at, char32_t& codePoint) {
  const auto byte = [&](qsizetype offset) {
    return static_cast<unsigned char>(bytes[at + offset]);
  };
  const unsigned char lead = byte(0);
  int length = 0;
  unsigned char low = 0x80;  // the range the second byte must lie in
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (int offset = 1; offset < length; ++offset) {
    if (!IsContinuation(byte(offset))) return 0;
    codePoint = (codePoint << 6) | (byte(offset) & 0x3F);
  }
  return length;
}
}  // namespace

QString TEightBitText::Decode(QByteArrayView bytes) {
  QString text;
  text.reserve(bytes.size());
  for (qsizetype at = 0; at < bytes.size();) {
    const auto code = static_cast<unsigned char>(bytes[at]);
    if (code < 0x80) {
      text += QChar(static_cast<char16_t>(code));
      ++at;
      continue;
    }
    char32_t codePoint = 0;
    const int length = Utf8Sequence(bytes, at, codePoint);
    if (length == 0) {
      text += Windows1252Character(code);
      ++at;
      continue;
    }
    text += QChar::fromUcs4(codePoint);
    at += length;
  }
  return text;
}

QString TEightBitText::DecodeWindows1252(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char byte : bytes) *out++ = Windows1252Character(static_cast<unsigned char>(byte));
  return text;
}
