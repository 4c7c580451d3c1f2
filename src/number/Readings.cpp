/*
 * Turns a text of bits into labelled lines. The text is checked for length, then converted once to
 * an integer and to big-endian bytes, from which the number, byte, character and float lines are
 * built. The counts of set bits and of zeros at either end come from the text itself, so its
 * length serves as the width throughout.
 */
#include "number/Readings.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "number/ByteText.h"
#include "number/FixedWidth.h"
#include "number/FloatBits.h"
#include "number/FloatReading.h"
#include "number/HexDigits.h"
#include "number/MachineBits.h"

namespace {

// Every digit of the width, a space between bytes counted from the right.
std::string GroupedHex(std::uint64_t value, int width) {
  // Rounds up, so that a width that is not a multiple of four keeps its top bits: 5 bits give 2
  // digits.
  const int digitCount = (width + 3) / 4;
  std::string text = "0x";
  for (int digit = digitCount - 1; digit >= 0; --digit) {
    text += HexDigitOf(value, digit);
    // digit counts from the right, so an even one ends a byte: 0xABC at 12 bits becomes "0xA BC".
    if (digit % 2 == 0 && digit > 0) text += ' ';
  }
  return text;
}

// The value in whole bytes, the most significant first.
std::vector<std::uint8_t> BigEndianBytes(std::uint64_t value, int width) {
  std::vector<std::uint8_t> bytes;
  // Starts at the highest byte, rounded up: 12 bits give two bytes, and 0xABC becomes 0A BC.
  for (int byte = (width + 7) / 8 - 1; byte >= 0; --byte)
    bytes.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
  return bytes;
}

std::string SpacedHexBytes(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) {
    if (!text.empty()) text += ' ';
    text += HexDigitOf(byte, 1);
    text += HexDigitOf(byte, 0);
  }
  return text;
}

std::string Utf8Reading(std::vector<std::uint8_t> bytes) {
  // Zero bytes after the first nonzero one stay. A value of 0 leaves no bytes at all.
  bytes.erase(bytes.begin(), std::find_if(bytes.begin(), bytes.end(),
                                          [](std::uint8_t byte) { return byte != 0; }));
  return TByteText::Utf8(bytes);
}

}  // namespace

std::vector<TReading> TReadings::Of(const std::string& bits) {
  // Must precede the conversion, since a longer text would not fit the 64-bit value.
  if (bits.empty() || bits.size() > 64)
    throw std::invalid_argument("Readings need 1 to 64 bits, not " + std::to_string(bits.size()));
  const int width = static_cast<int>(bits.size());
  const std::uint64_t value = ValueOfBitText(bits);
  const std::vector<std::uint8_t> bigEndian = BigEndianBytes(value, width);

  std::vector<TReading> readings{
      {"Unsigned", std::to_string(value)},
      {"Signed", TFixedWidth(width, true).Decimal(value)},
      {"Hexadecimal", GroupedHex(value, width)},
      {"Bytes, little-endian",
       SpacedHexBytes(std::vector<std::uint8_t>(bigEndian.rbegin(), bigEndian.rend()))},
      {"Bytes, big-endian", SpacedHexBytes(bigEndian)},
      {"Characters", TByteText::Characters(bigEndian)},
      {"UTF-8", Utf8Reading(bigEndian)},
  };
  if (width == 16)
    readings.push_back({"Half float", TFloatReading::Half(static_cast<std::uint16_t>(value))});
  if (width == 32)
    readings.push_back({"Single float", TFloatReading::Single(static_cast<std::uint32_t>(value))});
  if (width == 64) readings.push_back({"Double float", TFloatReading::Double(value)});
  if (const TFloatFormat* format = FloatFormatOfWidth(width)) {
    readings.push_back({"Exact value", TFloatBits::ExactDecimal(*format, value)});
    readings.push_back({"C hexadecimal", TFloatBits::CHexadecimal(*format, value)});
    readings.push_back({"Float class", TFloatBits::Classification(*format, value)});
  }

  const auto setBits = static_cast<int>(std::count(bits.begin(), bits.end(), '1'));
  const std::size_t firstSet = bits.find('1');
  // Without a '1' the value is zero, and both zero counts equal the width.
  const int leadingZeros = firstSet == std::string::npos ? width : static_cast<int>(firstSet);
  const std::size_t lastSet = bits.rfind('1');
  // Positions count from the left: in "0100" the last '1' is at 1, which leaves 4 - 1 - 1 = 2
  // trailing zeros.
  const int trailingZeros =
      lastSet == std::string::npos ? width : width - 1 - static_cast<int>(lastSet);
  readings.push_back({"Set bits", std::to_string(setBits) + " of " + std::to_string(width)});
  readings.push_back({"Leading zeros", std::to_string(leadingZeros)});
  readings.push_back({"Trailing zeros", std::to_string(trailingZeros)});
  readings.push_back({"Parity", setBits % 2 == 0 ? "even" : "odd"});
  // With a single set bit the exponent is the number of zeros below it: "0100" is 2^2. Zero has no
  // set bit and gives "no".
  readings.push_back(
      {"Power of two", setBits == 1 ? "yes, 2^" + std::to_string(trailingZeros) : "no"});
  return readings;
}
