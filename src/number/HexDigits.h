#pragma once

#include <cstdint>

// The upper-case digits of the bases up to 16, indexed by their value: the one alphabet of
// every digit text the number model writes.
inline constexpr char HexDigitChars[] = "0123456789ABCDEF";

// The hexadecimal digit of the value at that place, counted from the lowest.
constexpr char HexDigitOf(std::uint64_t value, int digit) {
  return HexDigitChars[(value >> (4 * digit)) & 0xF];
}

// The value of a digit character of the bases up to 16, either letter case; -1 for any other
// character. The one reading of digit characters: a caller checks the result against its base.
constexpr int DigitValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

// Whether the character is a digit of the base (2 to 16).
constexpr bool IsDigitOf(char digit, int base) {
  const int value = DigitValue(digit);
  return value >= 0 && value < base;
}
