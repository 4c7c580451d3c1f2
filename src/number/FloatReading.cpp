#include "number/FloatReading.h"

#include <charconv>
#include <cstring>

#include "number/HexDigits.h"

namespace {

__extension__ using TUint128 = unsigned __int128;

struct TFormat {
  int FractionBits;
  int ExponentBits;
};

constexpr TFormat HalfFormat{10, 5};
constexpr TFormat SingleFormat{23, 8};
constexpr TFormat DoubleFormat{52, 11};

// Every hex digit of a field of fieldBits bits, so that the field's size shows.
std::string HexField(std::uint64_t value, int fieldBits) {
  std::string text = "0x";
  for (int digit = (fieldBits + 3) / 4 - 1; digit >= 0; --digit) text += HexDigitOf(value, digit);
  return text;
}

template <typename TFloat>
std::string ShortestText(TFloat value) {
  char text[32];
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

int DigitCount(TUint128 value) {
  int count = 1;
  for (; value >= 10; value /= 10) ++count;
  return count;
}

TUint128 PowerOfTen(int exponent) {
  TUint128 power = 1;
  for (int k = 0; k < exponent; ++k) power *= 10;
  return power;
}

// No library prints a half, so its shortest decimal is found here with exact integers. Every
// half and every midpoint between neighbouring halves is a whole multiple of 2^-25, and so of
// 10^-25 once multiplied by 5^25: a candidate reads back when it lies between the midpoints.
std::string HalfDecimal(std::uint64_t pattern) {
  const std::uint64_t fraction = pattern & 0x3FF;
  const int exponentField = static_cast<int>((pattern >> 10) & 0x1F);
  const std::uint64_t significand = exponentField == 0 ? fraction : fraction | 0x400;
  const int scale = exponentField == 0 ? -24 : exponentField - 25;  // value = significand * 2^scale
  const std::uint64_t units = significand << (scale + 25);
  const std::uint64_t halfStepAbove = 1ULL << (scale + 24);
  // Just above a power of two the next half down lies half as far away.
  const std::uint64_t halfStepBelow =
      fraction == 0 && exponentField > 1 ? halfStepAbove / 2 : halfStepAbove;

  constexpr TUint128 FiveToThe25 = 298023223876953125ULL;
  const TUint128 exact = units * FiveToThe25;
  const TUint128 lowest = (units - halfStepBelow) * FiveToThe25;
  const TUint128 highest = (units + halfStepAbove) * FiveToThe25;
  // A midpoint rounds to the neighbour with the even fraction.
  const bool midpointsReadBack = fraction % 2 == 0;
  const auto readsBack = [&](TUint128 candidate) {
    return midpointsReadBack ? lowest <= candidate && candidate <= highest
                             : lowest < candidate && candidate < highest;
  };

  // Keeping every digit gives the exact value, so the search ends.
  const int digitCount = DigitCount(exact);
  int kept = 1;
  TUint128 step = PowerOfTen(digitCount - kept);
  TUint128 below = exact / step * step;
  while (!readsBack(below) && !readsBack(below + step)) {
    ++kept;
    step = PowerOfTen(digitCount - kept);
    below = exact / step * step;
  }
  // Between two that read back the nearer wins, and on a tie the even one, as to_chars chooses.
  const TUint128 above = below + step;
  bool takeAbove = !readsBack(below);
  if (readsBack(below) && readsBack(above)) {
    const TUint128 distanceBelow = exact - below;
    const TUint128 distanceAbove = above - exact;
    takeAbove = distanceAbove < distanceBelow ||
                (distanceAbove == distanceBelow && (below / step) % 2 == 1);
  }
  const TUint128 digits = (takeAbove ? above : below) / step;

  // The double nearest to these few digits prints back as exactly them, so to_chars lays the
  // half out as it lays out a float or a double.
  const std::string scientific = std::to_string(static_cast<unsigned long long>(digits)) + "e" +
                                 std::to_string(digitCount - kept - 25);
  double value = 0;
  std::from_chars(scientific.data(), scientific.data() + scientific.size(), value);
  return ShortestText((pattern & 0x8000) != 0 ? -value : value);
}

std::string Described(std::uint64_t pattern, TFormat format,
                      std::string (*decimalOf)(std::uint64_t pattern)) {
  const int fractionBits = format.FractionBits;
  const std::uint64_t fractionMask = (1ULL << fractionBits) - 1;
  const std::uint64_t fraction = pattern & fractionMask;
  const int exponentAllOnes = (1 << format.ExponentBits) - 1;
  const int exponentField = static_cast<int>((pattern >> fractionBits) & exponentAllOnes);
  const std::string sign = (pattern >> (fractionBits + format.ExponentBits)) & 1 ? "-" : "+";

  if (exponentField == exponentAllOnes) {
    if (fraction == 0) return sign + "infinity";
    const bool quiet = (fraction >> (fractionBits - 1)) & 1;
    return std::string(quiet ? "quiet" : "signalling") + " NaN (sign " + sign + ", payload " +
           HexField(fraction & (fractionMask >> 1), fractionBits - 1) + ")";
  }
  if (exponentField == 0 && fraction == 0) return sign + "0";
  const std::string fractionPart = "fraction " + HexField(fraction, fractionBits) + ")";
  if (exponentField == 0)
    return decimalOf(pattern) + " (subnormal, sign " + sign + ", " + fractionPart;
  const int bias = (1 << (format.ExponentBits - 1)) - 1;
  return decimalOf(pattern) + " (sign " + sign + ", exponent " +
         std::to_string(exponentField - bias) + ", " + fractionPart;
}

std::string SingleDecimal(std::uint64_t pattern) {
  const auto single = static_cast<std::uint32_t>(pattern);
  float value = 0;
  std::memcpy(&value, &single, sizeof value);
  return ShortestText(value);
}

std::string DoubleDecimal(std::uint64_t pattern) {
  double value = 0;
  std::memcpy(&value, &pattern, sizeof value);
  return ShortestText(value);
}

}  // namespace

std::string TFloatReading::Half(std::uint16_t pattern) {
  return Described(pattern, HalfFormat, HalfDecimal);
}

std::string TFloatReading::Single(std::uint32_t pattern) {
  return Described(pattern, SingleFormat, SingleDecimal);
}

std::string TFloatReading::Double(std::uint64_t pattern) {
  return Described(pattern, DoubleFormat, DoubleDecimal);
}

std::string TFloatReading::Shortest(const TFloatFormat& format, std::uint64_t pattern) {
  pattern &= format.WidthMask();
  if (format.Width() == 16) {
    // The half reader does not take a zero; its sign is all there is to say.
    if ((pattern & 0x7FFF) == 0) return pattern != 0 ? "-0" : "0";
    return HalfDecimal(pattern);
  }
  return format.Width() == 32 ? SingleDecimal(pattern) : DoubleDecimal(pattern);
}
