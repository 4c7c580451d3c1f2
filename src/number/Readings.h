#pragma once

#include <string>
#include <vector>

// One line of the readings: what it shows and the value shown, UTF-8.
struct TReading {
  std::string Label;
  std::string Value;
};

// The value at the current width read every way a programmer looks at it, one labelled line
// each, for the readings page.
class TReadings {
 public:
  TReadings() = delete;

  // bits: the value at the current width, most significant bit first, a bit being set exactly
  // when its character is '1'. The lines, in this order: "Unsigned", "Signed" (two's
  // complement), "Hexadecimal" (every digit of the width, a space between bytes),
  // "Bytes, little-endian", "Bytes, big-endian", "Characters" (the bytes most significant
  // first), "UTF-8" (the same bytes after the leading zero bytes), at 16, 32 and 64 bits
  // "Half float", "Single float" or "Double float" and after it the float's "Exact value"
  // (every digit), "C hexadecimal" and "Float class", then "Set bits", "Leading zeros",
  // "Trailing zeros", "Parity", "Power of two". A width that is not a multiple of eight is
  // zero-extended to whole bytes for the byte and character lines. Throws
  // std::invalid_argument for an empty text or one longer than 64 characters.
  static std::vector<TReading> Of(const std::string& bits);
};
