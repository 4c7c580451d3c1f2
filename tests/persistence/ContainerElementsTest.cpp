/*
 * Checks how integers and texts are turned into container bytes and read back. One integer table
 * holds the ends of each type's range, where the written bytes must match exactly; a second one
 * gives bytes straight to the readers. Texts are checked by their type byte and length field
 * first, then by their code units. Each read starts a fresh TByteCursor at the first byte, and an
 * empty optional stands for a refused integer.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <optional>

#include "ContainerBytes.h"
#include "persistence/ByteCursor.h"
#include "persistence/ContainerElements.h"

namespace {

using E = TContainerElements;

QByteArray WrittenInteger(qint64 value) {
  QByteArray bytes;
  E::WriteInteger(bytes, value);
  return bytes;
}

std::optional<qint32> SignedFrom(const QByteArray& bytes) {
  TByteCursor cursor(bytes);
  return E::ReadSignedInteger(cursor);
}

std::optional<quint32> UnsignedFrom(const QByteArray& bytes) {
  TByteCursor cursor(bytes);
  return E::ReadUnsignedInteger(cursor);
}

// Bytes holds a type byte and then the value, lowest byte first: 256 is 05 00 01. Each value size
// from one to four bytes has three types: negative, non-negative with the top bit clear, and
// non-negative with it set. For one byte these are 01, 02 and 03.
struct TIntegerCase {
  qint64 Value;
  const char* Bytes;
};

// Both ends of every type's range: one step further picks the next type.
constexpr TIntegerCase IntegerBoundaries[] = {
    {-128, "01 80"},
    {-1, "01 FF"},
    {0, "02 00"},
    {127, "02 7F"},
    {128, "03 80"},
    {255, "03 FF"},
    {-32768, "04 00 80"},
    {-129, "04 7F FF"},
    {256, "05 00 01"},
    {32767, "05 FF 7F"},
    {32768, "06 00 80"},
    {65535, "06 FF FF"},
    {-8388608, "07 00 00 80"},
    {-32769, "07 FF 7F FF"},
    {65536, "08 00 00 01"},
    {8388607, "08 FF FF 7F"},
    {8388608, "09 00 00 80"},
    {16777215, "09 FF FF FF"},
    {-2147483648LL, "0A 00 00 00 80"},
    {-8388609, "0A FF FF 7F FF"},
    {16777216, "0B 00 00 00 01"},
    {2147483647, "0B FF FF FF 7F"},
    {2147483648LL, "0C 00 00 00 80"},
    {4294967295LL, "0C FF FF FF FF"},
};

TEST(ContainerIntegers, EveryTypeIsWrittenAtBothEndsOfItsRangeAndReadBack) {
  for (const TIntegerCase& row : IntegerBoundaries) {
    const QByteArray bytes = Hex(row.Bytes);
    EXPECT_EQ(WrittenInteger(row.Value), bytes) << row.Value;
    // The signed reader takes the types of values up to 2^31 - 1, the unsigned reader those of
    // the values from 0 up.
    const std::optional<qint32> asSigned = SignedFrom(bytes);
    // Past this limit the writer picks type 0C, which the signed reader refuses: 2147483648 gives
    // no value rather than wrapping to a negative one.
    if (row.Value <= 2147483647)
      EXPECT_EQ(asSigned, std::optional<qint32>(static_cast<qint32>(row.Value))) << row.Value;
    else
      EXPECT_FALSE(asSigned.has_value()) << row.Value;
    const std::optional<quint32> asUnsigned = UnsignedFrom(bytes);
    if (row.Value >= 0)
      EXPECT_EQ(asUnsigned, std::optional<quint32>(static_cast<quint32>(row.Value))) << row.Value;
    else
      EXPECT_FALSE(asUnsigned.has_value()) << row.Value;
  }
}

// Both results are held as qint64, so that -1 and 4294967295, which the two readers give for the
// same bytes 0B FF FF FF FF, stay distinct.
struct TReadCase {
  const char* Name;
  const char* Bytes;
  std::optional<qint64> Signed;
  std::optional<qint64> Unsigned;
};

// Forms that the writer never picks, and bytes that are no integer.
const TReadCase IntegerReads[] = {
    {"small value in a wide type", "03 05", 5, 5},
    {"zero-extended byte", "02 FF", 255, 255},
    {"sign-extended two bytes", "04 FF FF", -1, std::nullopt},
    {"zero-extended two bytes", "05 FF FF", 65535, 65535},
    {"sign-extended three bytes", "07 00 00 00", 0, std::nullopt},
    {"zero-extended three bytes", "08 FF FF FF", 16777215, 16777215},
    {"four bytes as they are", "0B FF FF FF FF", -1, 4294967295LL},
    {"negative type with a positive value", "0A 01 00 00 00", 1, std::nullopt},
    {"unsigned type of one", "0C 01 00 00 00", std::nullopt, 1},
    {"type 00", "00 01", std::nullopt, std::nullopt},
    {"type 0D", "0D 01 00 00 00", std::nullopt, std::nullopt},
    {"a text type", "22", std::nullopt, std::nullopt},
    {"no bytes", "", std::nullopt, std::nullopt},
    {"value cut short", "05 01", std::nullopt, std::nullopt},
};

// The type byte decides, not the value: 0A 01 00 00 00 is 1, yet the unsigned reader refuses it,
// and the signed reader refuses the 1 in 0C 01 00 00 00.
TEST(ContainerIntegers, ReadingTakesTheLongerFormsAndRefusesUnknownTypes) {
  for (const TReadCase& row : IntegerReads) {
    const std::optional<qint32> asSigned = SignedFrom(Hex(row.Bytes));
    const std::optional<quint32> asUnsigned = UnsignedFrom(Hex(row.Bytes));
    EXPECT_EQ(asSigned ? std::optional<qint64>(*asSigned) : std::nullopt, row.Signed) << row.Name;
    EXPECT_EQ(asUnsigned ? std::optional<qint64>(*asUnsigned) : std::nullopt, row.Unsigned)
        << row.Name;
  }
}

// Prefix is the type byte and the length field, which holds twice the number of code units: 127
// gives 254, or FE, while 128 gives 256, or 00 01, and needs a second byte. An empty text has no
// length field.
struct TLengthCase {
  int CodeUnits;
  const char* Prefix;
};

// The type byte grows with the number of bytes that the length needs.
constexpr TLengthCase TextLengths[] = {
    {0, "22"},
    {1, "23 02"},
    {127, "23 FE"},
    {128, "24 00 01"},
    {32767, "24 FE FF"},
    {32768, "25 00 00 01"},
    {8388607, "25 FE FF FF"},
    {8388608, "26 00 00 00 01"},
};

TEST(ContainerTexts, TheLengthFieldIsAsShortAsTheLengthAllows) {
  for (const TLengthCase& row : TextLengths) {
    // The two bytes of this code unit differ, AC and 20, so a wrong byte order would show.
    const QString text(row.CodeUnits, QChar(0x20AC));
    QByteArray bytes;
    E::WriteText(bytes, text);
    const QByteArray prefix = Hex(row.Prefix);
    EXPECT_EQ(bytes.left(prefix.size()), prefix) << row.CodeUnits;
    // Compared inside EXPECT_TRUE so that a failure doesn't print the operands, which reach 16 MB
    // in the last row.
    EXPECT_TRUE(bytes.mid(prefix.size()) == Utf16(text)) << row.CodeUnits;

    TByteCursor cursor(bytes);
    QString read;
    EXPECT_TRUE(E::ReadText(cursor, read)) << row.CodeUnits;
    EXPECT_TRUE(read == text) << row.CodeUnits;
    EXPECT_EQ(cursor.Remaining(), 0) << row.CodeUnits;
  }
}

}  // namespace
