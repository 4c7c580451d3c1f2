#pragma once

#include <cstdint>

// The upper-case digits of the bases up to 16, indexed by their value: the one alphabet of
// every digit text the number model writes.
inline constexpr char HexDigitChars[] = "0123456789ABCDEF";

// The hexadecimal digit of the value at that place, counted from the lowest.
constexpr char HexDigitOf(std::uint64_t value, int digit) {
  return HexDigitChars[(value >> (4 * digit)) & 0xF];
}
