/*
 * Converts between machine integers and digit text by shifting and masking, with the most
 * significant digit first in both directions.
 */
#include "number/MachineBits.h"

#include "number/HexDigits.h"

std::string BitTextOf(std::uint64_t value, int width) {
  std::string bits(static_cast<std::size_t>(width), '0');
  for (int bit = 0; bit < width; ++bit)
    if (value >> bit & 1) bits[static_cast<std::size_t>(width - 1 - bit)] = '1';
  return bits;
}

std::uint64_t ValueOfBitText(const std::string& bits) {
  std::uint64_t value = 0;
  for (const char bit : bits) value = value << 1 | (bit == '1' ? 1 : 0);
  return value;
}

std::string DigitTextOf(std::uint64_t value, int width, int bitsPerDigit) {
  const std::uint64_t digitMask = (std::uint64_t{1} << bitsPerDigit) - 1;
  std::string text;
  // Starts at the highest multiple of bitsPerDigit inside the width: 8 bits in octal begin at
  // shift 6, so 0xFF gives "377".
  for (int shift = (width - 1) / bitsPerDigit * bitsPerDigit; shift >= 0; shift -= bitsPerDigit)
    text += HexDigitChars[value >> shift & digitMask];
  return text;
}
