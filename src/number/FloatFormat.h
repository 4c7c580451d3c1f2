#pragma once

#include <cstdint>
#include <string>

// One of the IEEE-754 binary interchange formats a programmer meets in registers: a sign bit,
// a biased exponent field and a fraction field, most significant first.
struct TFloatFormat {
  // "half", "single" or "double".
  const char* Name;
  int ExponentBits;
  int FractionBits;

  int Width() const { return 1 + ExponentBits + FractionBits; }
  int Bias() const { return (1 << (ExponentBits - 1)) - 1; }
  // The unbiased exponent of the smallest normal number, which subnormals share.
  int MinimumExponent() const { return 1 - Bias(); }
  int MaximumExponentField() const { return (1 << ExponentBits) - 1; }
  std::uint64_t FractionMask() const { return (1ULL << FractionBits) - 1; }
  std::uint64_t SignBit() const { return 1ULL << (Width() - 1); }
  // The bits of the format's width that hold the pattern.
  std::uint64_t WidthMask() const { return Width() == 64 ? ~0ULL : (1ULL << Width()) - 1; }
};

inline constexpr TFloatFormat HalfFloat{"half", 5, 10};
inline constexpr TFloatFormat SingleFloat{"single", 8, 23};
inline constexpr TFloatFormat DoubleFloat{"double", 11, 52};

// The format of a width's own size: half at 16, single at 32, double at 64; nullptr at others.
const TFloatFormat* FloatFormatOfWidth(int width);
// "half", "single" or "double"; nullptr for any other name.
const TFloatFormat* FloatFormatNamed(const std::string& name);
