/*
 * Turns integers and texts into tagged bytes appended to an array, and reads them back through a
 * cursor. The integer table drives only the writer; the readers work out width and sign from the
 * type byte, so the table and that arithmetic must stay in step. Each read moves the caller's
 * cursor on, so elements have to be read in the order they were written.
 */
#include "persistence/ContainerElements.h"

#include <QtEndian>

#include "persistence/EightBitText.h"

namespace {

// One row of the writer's table. The rows cover LowestInteger to HighestInteger without gap or
// overlap, so exactly one fits each permitted value.
struct TIntegerType {
  quint8 TypeByte;
  qint64 Lowest;
  qint64 Highest;
};

// The writer takes the first type whose range holds the value.
constexpr TIntegerType IntegerTypes[] = {
    {0x01, -128, -1},
    {0x02, 0, 127},
    {0x03, 128, 255},
    {0x04, -32768, -129},
    {0x05, 256, 32767},
    {0x06, 32768, 65535},
    {0x07, -8388608, -32769},
    {0x08, 65536, 8388607},
    {0x09, 8388608, 16777215},
    {0x0A, TContainerElements::LowestInteger, -8388609},
    {0x0B, 16777216, 2147483647},
    {0x0C, 2147483648LL, TContainerElements::HighestInteger},
};

// Types come in threes of the same width: 1 byte for 01 to 03, 2 for 04 to 06, and so on.
int ValueBytesOf(quint8 typeByte) { return (typeByte + 2) / 3; }
// The first type of each three holds negative values.
bool IsNegativeType(quint8 typeByte) { return typeByte % 3 == 1; }

// 0C is left out because its values start at 2147483648, above what a qint32 holds.
bool IsSignedIntegerType(quint8 typeByte) { return typeByte >= 0x01 && typeByte <= 0x0B; }
bool IsUnsignedIntegerType(quint8 typeByte) {
  return typeByte >= 0x02 && typeByte <= 0x0C && !IsNegativeType(typeByte);
}

// A text that is not empty adds the size of its length field to one of these codes. The 8-bit
// codes thus end at 21, just below the first UTF-16 code.
constexpr quint8 EmptyWideText = 0x22;
constexpr quint8 EmptyEightBitText = 0x1D;
constexpr int LongestLengthField = 4;

void AppendLittleEndian(QByteArray& bytes, quint32 value, int byteCount) {
  for (int index = 0; index < byteCount; ++index)
    bytes.append(static_cast<char>((value >> (8 * index)) & 0xFF));
}

// Runs from the last byte to the first, so 00 01 gives 256. The result holds four bytes at most.
quint32 LittleEndianOf(QByteArrayView bytes) {
  quint32 value = 0;
  for (qsizetype index = bytes.size(); index-- > 0;)
    value = (value << 8) | static_cast<unsigned char>(bytes[index]);
  return value;
}

// The two's complement reading of the value's byteCount bytes.
qint64 SignExtended(quint32 value, int byteCount) {
  // Needs 64 bits, since four bytes make the range 2^32. For the single byte FE, 254 has the top
  // bit 128 set, so the result is 254 - 256 = -2.
  const quint64 range = quint64(1) << (8 * byteCount);
  return (value & (range >> 1)) != 0 ? qint64(value) - qint64(range) : qint64(value);
}

struct TRawInteger {
  quint8 TypeByte;
  quint32 Value;
};

// Checks the type byte before working out a width from it. A rejected type or missing value bytes
// leave the cursor behind the type byte; it is not moved back.
std::optional<TRawInteger> ReadRawInteger(TByteCursor& cursor, bool (*accepts)(quint8)) {
  quint8 typeByte = 0;
  if (!cursor.ReadByte(typeByte) || !accepts(typeByte)) return std::nullopt;
  QByteArrayView valueBytes;
  if (!cursor.Read(ValueBytesOf(typeByte), valueBytes)) return std::nullopt;
  return TRawInteger{typeByte, LittleEndianOf(valueBytes)};
}

// 255 needs one byte and 256 two. The limit is tested before the shift, which therefore stays at
// 24 or less; shifting a quint32 by 32 would be undefined.
int LengthFieldSizeOf(quint32 length) {
  int size = 1;
  while (size < LongestLengthField && (length >> (8 * size)) != 0) ++size;
  return size;
}

// An odd last byte is half a code unit and is left out.
QString DecodeUtf16LittleEndian(QByteArrayView bytes) {
  if (bytes.size() < 2) return QString();
  QString text(bytes.size() / 2, Qt::Uninitialized);
  // The count is in code units, not bytes.
  qFromLittleEndian<quint16>(bytes.data(), text.size(), text.data());
  return text;
}

// Serves both text forms, which differ only in decode. With a UTF-16 length of 6 but 5 bytes left,
// text gets two code units and the result is false.
bool ReadTextPayload(TByteCursor& cursor, int lengthFieldSize, QString (*decode)(QByteArrayView),
                     QString& text) {
  QByteArrayView lengthField;
  // When the length field itself is cut short, text is not touched.
  if (!cursor.Read(lengthFieldSize, lengthField)) return false;
  QByteArrayView payload;
  if (!cursor.Read(LittleEndianOf(lengthField), payload)) {
    // A length beyond the end fails at once; the entry keeps what the bytes still hold of it.
    text = decode(cursor.ReadRest());
    return false;
  }
  text = decode(payload);
  return true;
}

}  // namespace

void TContainerElements::WriteInteger(QByteArray& bytes, qint64 value) {
  // Compiled out of release builds, where a value outside the range matches no row and appends
  // nothing.
  Q_ASSERT(value >= LowestInteger && value <= HighestInteger);
  for (const TIntegerType& type : IntegerTypes) {
    if (value < type.Lowest || value > type.Highest) continue;
    bytes.append(static_cast<char>(type.TypeByte));
    // The cast wraps negative values modulo 2^32, and the low bytes are kept: -200 becomes 04 38
    // FF, which SignExtended turns back into -200.
    AppendLittleEndian(bytes, static_cast<quint32>(value), ValueBytesOf(type.TypeByte));
    return;
  }
}

void TContainerElements::WriteText(QByteArray& bytes, const QString& text) {
  if (text.isEmpty()) {
    bytes.append(static_cast<char>(EmptyWideText));
    return;
  }
  // In bytes, two for each code unit, so "Hi" is written as 23 04 48 00 69 00.
  const auto length = static_cast<quint32>(text.size() * 2);
  const int lengthFieldSize = LengthFieldSizeOf(length);
  bytes.append(static_cast<char>(EmptyWideText + lengthFieldSize));
  AppendLittleEndian(bytes, length, lengthFieldSize);
  const qsizetype start = bytes.size();
  bytes.resize(start + length);
  // The pointer is taken after the resize, which may move the buffer.
  qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data() + start);
}

std::optional<qint32> TContainerElements::ReadSignedInteger(TByteCursor& cursor) {
  const std::optional<TRawInteger> raw = ReadRawInteger(cursor, IsSignedIntegerType);
  if (!raw) return std::nullopt;
  const int valueBytes = ValueBytesOf(raw->TypeByte);
  // Four bytes fill the 32 bits, so taking them as they are is the same as sign-extending.
  if (IsNegativeType(raw->TypeByte) || valueBytes == 4)
    return static_cast<qint32>(SignExtended(raw->Value, valueBytes));
  // Only types of one to three bytes that are not negative get here, so the value fits: FF is 255
  // under type 03 but -1 under type 01.
  return static_cast<qint32>(raw->Value);
}

std::optional<quint32> TContainerElements::ReadUnsignedInteger(TByteCursor& cursor) {
  const std::optional<TRawInteger> raw = ReadRawInteger(cursor, IsUnsignedIntegerType);
  if (!raw) return std::nullopt;
  return raw->Value;
}

bool TContainerElements::ReadText(TByteCursor& cursor, QString& text) {
  // Cleared first, so a failure before the payload leaves an empty text and not the caller's old
  // one.
  text.clear();
  quint8 typeByte = 0;
  if (!cursor.ReadByte(typeByte)) return false;
  if (typeByte == EmptyWideText || typeByte == EmptyEightBitText) return true;
  if (typeByte > EmptyWideText && typeByte <= EmptyWideText + LongestLengthField)
    return ReadTextPayload(cursor, typeByte - EmptyWideText, DecodeUtf16LittleEndian, text);
  if (typeByte > EmptyEightBitText && typeByte <= EmptyEightBitText + LongestLengthField)
    return ReadTextPayload(cursor, typeByte - EmptyEightBitText, TEightBitText::Decode, text);
  // An unknown type, an integer's included, has used up its type byte.
  return false;
}
