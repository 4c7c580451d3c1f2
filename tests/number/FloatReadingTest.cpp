#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "number/FloatReading.h"

// Bit patterns read as IEEE-754 numbers, checked against the machine's own float, double and,
// where the compiler has it, half.

namespace {

// The number before the parts, or the whole text of a named special.
std::string NumberOf(const std::string& reading) { return reading.substr(0, reading.find(" (")); }

// The parts of a finite reading that is not zero, as the text gives them.
struct TParts {
  bool Subnormal = false;
  bool Negative = false;
  int Exponent = 0;
  unsigned long long Fraction = 0;
};

TParts PartsOf(const std::string& reading) {
  const std::string parts = reading.substr(reading.find(" (") + 1);
  TParts result;
  char sign = '?';
  if (std::sscanf(parts.c_str(), "(subnormal, sign %c, fraction 0x%llx)", &sign,
                  &result.Fraction) == 2) {
    result.Subnormal = true;
  } else {
    EXPECT_EQ(std::sscanf(parts.c_str(), "(sign %c, exponent %d, fraction 0x%llx)", &sign,
                          &result.Exponent, &result.Fraction),
              3)
        << reading;
  }
  EXPECT_TRUE(sign == '+' || sign == '-') << reading;
  result.Negative = sign == '-';
  return result;
}

// The value the parts stand for, rebuilt with the machine's arithmetic.
double ValueOfParts(const TParts& parts, int fractionBits, int lowestExponent) {
  const double magnitude =
      parts.Subnormal
          ? std::ldexp(static_cast<double>(parts.Fraction), lowestExponent - fractionBits)
          : std::ldexp(1 + std::ldexp(static_cast<double>(parts.Fraction), -fractionBits),
                       parts.Exponent);
  return parts.Negative ? -magnitude : magnitude;
}

// Whether arithmetic on the NaN raises the invalid-operation flag, which only a signalling NaN
// does.
template <typename TFloat>
bool Signals(TFloat nan) {
  std::feclearexcept(FE_INVALID);
  volatile TFloat operand = nan;
  volatile TFloat sum = operand + 1;
  static_cast<void>(sum);
  return std::fetestexcept(FE_INVALID) != 0;
}

// Zeros, the edges between subnormal, normal, infinity and NaN with either sign, then random
// patterns: plain, with the exponent field cleared (subnormal) and with it all ones (NaN).
template <typename TBits>
std::vector<TBits> PatternsOf(int fractionBits) {
  const TBits signBit = TBits{1} << (8 * sizeof(TBits) - 1);
  const TBits fractionMask = (TBits{1} << fractionBits) - 1;
  const TBits exponentMask = static_cast<TBits>(~(signBit | fractionMask));
  const TBits quietBit = TBits{1} << (fractionBits - 1);
  std::vector<TBits> patterns;
  for (const TBits edge :
       {TBits{0}, TBits{1}, fractionMask, static_cast<TBits>(fractionMask + 1),
        static_cast<TBits>(exponentMask - 1), exponentMask, static_cast<TBits>(exponentMask | 1),
        static_cast<TBits>(exponentMask | quietBit),
        static_cast<TBits>(exponentMask | fractionMask)}) {
    patterns.push_back(edge);
    patterns.push_back(edge | signBit);
  }
  std::mt19937_64 random(0xf10a7u + sizeof(TBits));
  for (int i = 0; i < 20000; ++i) {
    const auto pattern = static_cast<TBits>(random());
    patterns.push_back(pattern);
    patterns.push_back(pattern & ~exponentMask);
    patterns.push_back(pattern | exponentMask);
  }
  return patterns;
}

template <typename TFloat, typename TBits>
void CheckAgainstMachine(std::string (*reading)(TBits), TFloat (*read)(const char*, char**)) {
  constexpr int FractionBits = std::numeric_limits<TFloat>::digits - 1;
  constexpr int LowestExponent = std::numeric_limits<TFloat>::min_exponent - 1;
  const TBits quietBit = TBits{1} << (FractionBits - 1);
  for (const TBits pattern : PatternsOf<TBits>(FractionBits)) {
    const std::string text = reading(pattern);
    TFloat value;
    std::memcpy(&value, &pattern, sizeof value);
    const std::string sign = std::signbit(value) ? "-" : "+";
    if (std::isnan(value)) {
      const unsigned long long payload = pattern & (quietBit - 1);
      char expected[64];
      std::snprintf(expected, sizeof expected, "%s NaN (sign %s, payload 0x%0*llX)",
                    Signals(value) ? "signalling" : "quiet", sign.c_str(), (FractionBits + 2) / 4,
                    payload);
      EXPECT_EQ(text, expected);
      continue;
    }
    // Every other reading, the named zeros and infinities too, reads back to the same bits.
    const TFloat readBack = read(NumberOf(text).c_str(), nullptr);
    EXPECT_EQ(std::memcmp(&readBack, &value, sizeof value), 0) << text;
    if (value == 0 || std::isinf(value)) {
      EXPECT_EQ(text, NumberOf(text)) << "no parts for a special";
      continue;
    }
    const TParts parts = PartsOf(text);
    EXPECT_EQ(parts.Subnormal, std::fpclassify(value) == FP_SUBNORMAL) << text;
    if (!parts.Subnormal) {
      EXPECT_EQ(parts.Exponent, std::ilogb(value)) << text;
    }
    EXPECT_EQ(ValueOfParts(parts, FractionBits, LowestExponent), static_cast<double>(value))
        << text;
  }
}

TEST(FloatReadingAgainstMachine, Single) {
  CheckAgainstMachine<float, std::uint32_t>(TFloatReading::Single, std::strtof);
}

TEST(FloatReadingAgainstMachine, Double) {
  CheckAgainstMachine<double, std::uint64_t>(TFloatReading::Double, std::strtod);
}

TEST(FloatReading, SingleAndDoubleTexts) {
  const struct {
    const char* Name;
    std::string Actual;
    const char* Expected;
  } cases[] = {
      {"single one and a half", TFloatReading::Single(0x3FC00000),
       "1.5 (sign +, exponent 0, fraction 0x400000)"},
      {"single negative", TFloatReading::Single(0xC0200000),
       "-2.5 (sign -, exponent 1, fraction 0x200000)"},
      {"single tenth is shortest", TFloatReading::Single(0x3DCCCCCD),
       "0.1 (sign +, exponent -4, fraction 0x4CCCCD)"},
      {"single largest", TFloatReading::Single(0x7F7FFFFF),
       "3.4028235e+38 (sign +, exponent 127, fraction 0x7FFFFF)"},
      {"single smallest subnormal", TFloatReading::Single(0x00000001),
       "1e-45 (subnormal, sign +, fraction 0x000001)"},
      {"single -0", TFloatReading::Single(0x80000000), "-0"},
      {"single +infinity", TFloatReading::Single(0x7F800000), "+infinity"},
      {"single default NaN", TFloatReading::Single(0xFFC00000),
       "quiet NaN (sign -, payload 0x000000)"},
      {"single signalling NaN", TFloatReading::Single(0x7FA00001),
       "signalling NaN (sign +, payload 0x200001)"},
      {"double one", TFloatReading::Double(0x3FF0000000000000),
       "1 (sign +, exponent 0, fraction 0x0000000000000)"},
      {"double tenth", TFloatReading::Double(0x3FB999999999999A),
       "0.1 (sign +, exponent -4, fraction 0x999999999999A)"},
      {"double smallest subnormal", TFloatReading::Double(0x0000000000000001),
       "5e-324 (subnormal, sign +, fraction 0x0000000000001)"},
      {"double +0", TFloatReading::Double(0), "+0"},
      {"double -infinity", TFloatReading::Double(0xFFF0000000000000), "-infinity"},
      {"double quiet NaN with payload", TFloatReading::Double(0x7FF800000000ABCD),
       "quiet NaN (sign +, payload 0x000000000ABCD)"},
  };
  for (const auto& row : cases) EXPECT_EQ(row.Actual, row.Expected) << row.Name;
}

TEST(FloatReading, HalfTexts) {
  const struct {
    std::uint16_t Pattern;
    const char* Expected;
  } cases[] = {
      {0x3C00, "1 (sign +, exponent 0, fraction 0x000)"},
      {0xC000, "-2 (sign -, exponent 1, fraction 0x000)"},
      {0x3E00, "1.5 (sign +, exponent 0, fraction 0x200)"},
      // 65504 itself takes two digits more than a decimal that reads back as it.
      {0x7BFF, "65500 (sign +, exponent 15, fraction 0x3FF)"},
      {0x7BFE, "65470 (sign +, exponent 15, fraction 0x3FE)"},
      {0x3555, "0.3333 (sign +, exponent -2, fraction 0x155)"},
      {0x0001, "6e-08 (subnormal, sign +, fraction 0x001)"},
      {0x03FF, "6.1e-05 (subnormal, sign +, fraction 0x3FF)"},
      // The smallest normal: the neighbour below is as near as the one above.
      {0x0400, "6.104e-05 (sign +, exponent -14, fraction 0x000)"},
      // Above a power of two the neighbour below is half as far as the one above.
      {0x6400, "1024 (sign +, exponent 10, fraction 0x000)"},
      {0x5640, "100 (sign +, exponent 6, fraction 0x240)"},
      // Exactly between two shortest candidates: the even one.
      {0x2000, "0.007812 (sign +, exponent -7, fraction 0x000)"},
      {0x5FF7, "509.8 (sign +, exponent 8, fraction 0x3F7)"},
      {0x0000, "+0"},
      {0x8000, "-0"},
      {0x7C00, "+infinity"},
      {0xFC00, "-infinity"},
      {0x7E00, "quiet NaN (sign +, payload 0x000)"},
      {0x7D00, "signalling NaN (sign +, payload 0x100)"},
      {0x7C01, "signalling NaN (sign +, payload 0x001)"},
      {0xFFFF, "quiet NaN (sign -, payload 0x1FF)"},
  };
  for (const auto& row : cases)
    EXPECT_EQ(TFloatReading::Half(row.Pattern), row.Expected) << std::hex << row.Pattern;
}

#ifdef __FLT16_MAX__
__extension__ using THalf = _Float16;

std::uint16_t HalfPatternOf(double value) {
  const auto half = static_cast<THalf>(value);
  std::uint16_t pattern;
  std::memcpy(&pattern, &half, sizeof pattern);
  return pattern;
}

// How many significant digits a decimal text has: no sign, point, exponent, or leading or
// trailing zeros ("65500" has three).
int SignificantDigitCount(const std::string& decimal) {
  std::string digits;
  for (const char c : decimal.substr(0, decimal.find('e')))
    if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
  return static_cast<int>(digits.find_last_not_of('0') + 1);
}

// The decimals of `digits` significant digits nearest to the value: the one it rounds to
// first, then those a unit of the last digit either side. When the rounding carries into the
// next power of ten (999.7 to 1.00e+03 at three digits), the one below is 999.
std::vector<double> DecimalsNear(double value, int digits) {
  char text[40];
  std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
  long long mantissa = 0;
  for (const char* c = text; *c != 'e'; ++c)
    if (*c >= '0' && *c <= '9') mantissa = mantissa * 10 + (*c - '0');
  const int exponent = std::atoi(std::strchr(text, 'e') + 1) - (digits - 1);
  long long lowestMantissa = 1;
  for (int k = 1; k < digits; ++k) lowestMantissa *= 10;

  std::vector<double> decimals;
  const auto add = [&](long long candidate, int candidateExponent) {
    std::snprintf(text, sizeof text, "%llde%d", candidate, candidateExponent);
    decimals.push_back(std::strtod(text, nullptr));
  };
  add(mantissa, exponent);
  add(mantissa - 1, exponent);
  add(mantissa + 1, exponent);
  if (mantissa == lowestMantissa) add(10 * mantissa - 1, exponent - 1);
  return decimals;
}

// Every half: the number reads back to the same half, no decimal with a digit fewer does, and
// of the decimals with as many digits that read back it is the nearest to the exact value.
TEST(FloatReadingAgainstMachine, EveryHalf) {
  for (unsigned pattern = 0; pattern <= 0xFFFF; ++pattern) {
    const std::string text = TFloatReading::Half(static_cast<std::uint16_t>(pattern));
    THalf half;
    std::memcpy(&half, &pattern, sizeof half);
    const double exact = static_cast<double>(half);
    if (std::isnan(exact)) {
      EXPECT_NE(text.find(" NaN (sign "), std::string::npos) << text;
      continue;
    }
    const double number = std::strtod(NumberOf(text).c_str(), nullptr);
    ASSERT_EQ(HalfPatternOf(number), pattern) << text;
    if (exact == 0 || std::isinf(exact)) continue;

    const TParts parts = PartsOf(text);
    EXPECT_EQ(ValueOfParts(parts, 10, -14), exact) << text;
    EXPECT_EQ(parts.Subnormal, std::fabs(exact) < 0x1p-14) << text;

    const int digits = SignificantDigitCount(NumberOf(text));
    if (digits > 1) {
      for (const double shorter : DecimalsNear(std::fabs(exact), digits - 1))
        EXPECT_NE(HalfPatternOf(shorter), pattern & 0x7FFF) << text << " against " << shorter;
    }
    const double nearest = DecimalsNear(std::fabs(exact), digits).front();
    if (HalfPatternOf(nearest) == (pattern & 0x7FFF)) {
      EXPECT_EQ(std::fabs(number), nearest) << text;
    }
  }
}
#endif

}  // namespace
