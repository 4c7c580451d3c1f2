#pragma once

#include <QByteArrayView>
#include <QString>

// 8-bit text from files. This system's code page is UTF-8; bytes that are not valid UTF-8
// come from a Windows system and are read as Windows-1252, so no byte is dropped or replaced
// by a substitute character.
class TEightBitText {
 public:
  TEightBitText() = delete;

  // The bytes as UTF-8 when the whole run is valid UTF-8, else as Windows-1252. A leading
  // byte-order mark is kept as a character.
  static QString Decode(QByteArrayView bytes);

  // Every byte one character. The five bytes that Windows-1252 leaves unassigned (81, 8D, 8F,
  // 90, 9D) become the control characters of the same code, as Windows itself reads them.
  static QString DecodeWindows1252(QByteArrayView bytes);
};
