#pragma once

#include <cstdint>
#include <string>

#include "number/FloatFormat.h"

// What a float's bit pattern holds, told without rounding. pattern: the low bits of the
// format's width; bits above them are ignored.
class TFloatBits {
 public:
  TFloatBits() = delete;

  // "normal", "subnormal", "zero", "infinity", "quiet NaN" or "signalling NaN".
  static std::string Classification(const TFloatFormat& format, std::uint64_t pattern);
  // Every digit of the value: "0.100000001490116119384765625", "-16777216", "-0"; no
  // trailing zeros after the point and no point for a whole number. "inf", "-inf", "nan" and
  // "-nan" for the others.
  static std::string ExactDecimal(const TFloatFormat& format, std::uint64_t pattern);
  // C's hexadecimal form, as printf's %a writes it: "0x1.99999ap-4", "0x1p+0", "-0x0p+0", a
  // subnormal as "0x0.004p-14"; "inf", "-inf", "nan", "-nan". Reads back to the same bits.
  static std::string CHexadecimal(const TFloatFormat& format, std::uint64_t pattern);

  // The adjacent float above (below), through the subnormals and zero to infinity, as
  // nextafter steps towards +infinity (-infinity); a NaN, and the infinity it heads for, stay.
  static std::uint64_t NextUp(const TFloatFormat& format, std::uint64_t pattern);
  static std::uint64_t NextDown(const TFloatFormat& format, std::uint64_t pattern);
};
