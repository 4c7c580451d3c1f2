#include "persistence/EightBitText.h"

#include <QStringDecoder>

namespace {
// Windows-1252 differs from Latin-1 only in the bytes 80 to 9F.
constexpr char16_t Windows1252From80To9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};
}  // namespace

QString TEightBitText::Decode(QByteArrayView bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8,
                      QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) return DecodeWindows1252(bytes);
  return text;
}

QString TEightBitText::DecodeWindows1252(QByteArrayView bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    *out++ = (code >= 0x80 && code <= 0x9F) ? QChar(Windows1252From80To9F[code - 0x80])
                                            : QChar(static_cast<char16_t>(code));
  }
  return text;
}
