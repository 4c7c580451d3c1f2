#pragma once

#include <QByteArrayView>
#include <QString>

// 8-bit text from files. This system's code page is UTF-8; bytes that are not valid UTF-8
// come from a Windows system and are read as Windows-1252, so no byte is dropped or replaced
// by a substitute character. One stray byte in a UTF-8 file changes that byte alone.
class TEightBitText {
 public:
  TEightBitText() = delete;

  // Every well-formed UTF-8 sequence as its character, every other byte on its own as
  // Windows-1252. A byte-order mark and NUL bytes are kept as characters.
  static QString Decode(QByteArrayView bytes);

  // Every byte one character. The five bytes that Windows-1252 leaves unassigned (81, 8D, 8F,
  // 90, 9D) become the control characters of the same code, as Windows itself reads them.
  static QString DecodeWindows1252(QByteArrayView bytes);
};
