#pragma once

#include <cstdint>
#include <string>

#include "number/FloatFormat.h"

// A bit pattern read as an IEEE-754 binary floating-point number. A finite value that is not
// zero reads as the shortest decimal that converts back to the same pattern, laid out as
// std::to_chars lays out a float or double, then its parts: "1.5 (sign +, exponent 0,
// fraction 0x200)" with the exponent unbiased, or "6e-08 (subnormal, sign +, fraction 0x001)".
// The others are named: "+0", "-0", "+infinity", "-infinity",
// "quiet NaN (sign +, payload 0x000)", "signalling NaN (sign -, payload 0x100)". The
// fraction and the payload (the fraction below the quiet bit) show every hex digit of their
// field.
class TFloatReading {
 public:
  TFloatReading() = delete;

  static std::string Half(std::uint16_t pattern);
  static std::string Single(std::uint32_t pattern);
  static std::string Double(std::uint64_t pattern);

  // The shortest decimal alone, for a finite pattern of the format ("0.1", "1e-40", "-0").
  static std::string Shortest(const TFloatFormat& format, std::uint64_t pattern);
};
