#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "persistence/ByteCursor.h"

// The elements of the settings container: integers and texts, each a type byte followed by
// its payload, least significant byte first. The writers pick the shortest form; the readers
// also take the longer forms, and fail on a type byte that the element does not know or when
// the bytes run out.
class TContainerElements {
 public:
  TContainerElements() = delete;

  static constexpr qint64 LowestInteger = -2147483648LL;
  static constexpr qint64 HighestInteger = 4294967295LL;

  // The value, which lies in LowestInteger..HighestInteger, in the smallest type that holds it:
  // a type byte from 01 to 0C and 1 to 4 value bytes.
  static void WriteInteger(QByteArray& bytes, qint64 value);

  // An empty text is the single byte 22. Any other is 22 + n, its length in bytes in n bytes
  // (the fewest of 1 to 4 that hold it), then its UTF-16 code units. Texts are shorter than
  // 2^31 code units.
  static void WriteText(QByteArray& bytes, const QString& text);

  // Integer types 01 to 0B; 01, 04 and 07 are sign-extended, 0A and 0B taken as they are.
  static std::optional<qint32> ReadSignedInteger(TByteCursor& cursor);
  // Integer types 02, 03, 05, 06, 08, 09, 0B and 0C, zero-extended.
  static std::optional<quint32> ReadUnsignedInteger(TByteCursor& cursor);

  // A text in its UTF-16 form or in an 8-bit form (1D empty; 1E to 21 with 1 to 4 length
  // bytes, then that many bytes of 8-bit text, see TEightBitText). A UTF-16 text of an odd
  // byte length leaves out its last byte. When the bytes end inside the text, it holds what
  // arrived: the whole code units of a UTF-16 text, the decoded bytes of an 8-bit one.
  static bool ReadText(TByteCursor& cursor, QString& text);
};
