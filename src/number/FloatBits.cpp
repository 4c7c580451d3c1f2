/*
 * Splits a float pattern into sign, exponent and fraction fields and derives its class, exact
 * texts and neighbours by integer work alone, so no rounding enters. The text methods first let
 * NonFiniteText answer for infinity and NaN, and only then treat the fields as a finite number.
 * The stepping methods work on the whole pattern instead, since the patterns of one sign are
 * ordered by magnitude.
 */
#include "number/FloatBits.h"

#include "number/BigNatural.h"
#include "number/HexDigits.h"

namespace {

// Exponent is the raw biased field, not yet reduced by the bias.
struct TFields {
  bool Negative;
  int Exponent;
  std::uint64_t Fraction;
};

TFields FieldsOf(const TFloatFormat& format, std::uint64_t pattern) {
  pattern &= format.WidthMask();
  return {(pattern & format.SignBit()) != 0,
          static_cast<int>((pattern >> format.FractionBits) & format.MaximumExponentField()),
          pattern & format.FractionMask()};
}

bool IsNaN(const TFloatFormat& format, const TFields& fields) {
  return fields.Exponent == format.MaximumExponentField() && fields.Fraction != 0;
}

// Infinity and NaN, as C prints them; empty for a finite value.
std::string NonFiniteText(const TFloatFormat& format, const TFields& fields) {
  if (fields.Exponent != format.MaximumExponentField()) return "";
  return std::string(fields.Negative ? "-" : "") + (fields.Fraction == 0 ? "inf" : "nan");
}

}  // namespace

std::string TFloatBits::Classification(const TFloatFormat& format, std::uint64_t pattern) {
  const TFields fields = FieldsOf(format, pattern);
  if (fields.Exponent == format.MaximumExponentField()) {
    if (fields.Fraction == 0) return "infinity";
    // The top fraction bit tells a quiet NaN from a signalling one.
    return (fields.Fraction >> (format.FractionBits - 1)) & 1 ? "quiet NaN" : "signalling NaN";
  }
  if (fields.Exponent != 0) return "normal";
  return fields.Fraction == 0 ? "zero" : "subnormal";
}

std::string TFloatBits::ExactDecimal(const TFloatFormat& format, std::uint64_t pattern) {
  const TFields fields = FieldsOf(format, pattern);
  const std::string special = NonFiniteText(format, fields);
  if (!special.empty()) return special;
  // value = significand * 2^scale
  const std::uint64_t significand =
      fields.Exponent == 0 ? fields.Fraction : fields.Fraction | (1ULL << format.FractionBits);
  // Subnormals use field value 1 here and have no implicit leading one. Half 0.5 has field 14 and
  // fraction 0, so the significand is 1024 and the scale is 14 - 15 - 10 = -11.
  const int scale =
      (fields.Exponent == 0 ? 1 : fields.Exponent) - format.Bias() - format.FractionBits;
  TBigNatural digits(significand);
  std::string text;
  if (scale >= 0) {
    digits.ShiftLeft(scale);
    text = digits.Decimal();
  } else {
    // significand / 2^k = significand * 5^k / 10^k: k digits after the point.
    digits.MultiplyByPowerOfFive(-scale);
    text = digits.Decimal();
    const auto point = static_cast<std::size_t>(-scale);
    // Leading zeros guarantee a digit before the point. For half 0.5, 1024 * 5^11 = 50000000000
    // has 11 digits and needs 11 after the point, so one zero goes in front, giving 0.50000000000
    // and then 0.5.
    if (text.size() <= point) text.insert(0, point + 1 - text.size(), '0');
    text.insert(text.size() - point, ".");
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  return (fields.Negative ? "-" : "") + text;
}

std::string TFloatBits::CHexadecimal(const TFloatFormat& format, std::uint64_t pattern) {
  const TFields fields = FieldsOf(format, pattern);
  const std::string special = NonFiniteText(format, fields);
  if (!special.empty()) return special;
  const std::string sign = fields.Negative ? "-" : "";
  // Zero shares its exponent field with the subnormals and would otherwise print their exponent.
  if (fields.Exponent == 0 && fields.Fraction == 0) return sign + "0x0p+0";
  // The fraction padded on the right to whole hex digits, its trailing zero digits dropped.
  const int digitCount = (format.FractionBits + 3) / 4;
  // Half has 10 fraction bits, so 3 digits and a shift of 2: fraction 1 becomes 004. Double's 52
  // bits fill 13 digits with no shift.
  const std::uint64_t padded = fields.Fraction << (4 * digitCount - format.FractionBits);
  std::string fraction;
  for (int digit = digitCount - 1; digit >= 0; --digit) fraction += HexDigitOf(padded, digit);
  // If all digits are zero, the search returns npos, which wraps to 0 when 1 is added, so the
  // whole text is erased.
  fraction.erase(fraction.find_last_not_of('0') + 1);
  for (char& c : fraction)
    if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
  const int exponent =
      fields.Exponent == 0 ? format.MinimumExponent() : fields.Exponent - format.Bias();
  return sign + (fields.Exponent == 0 ? "0x0" : "0x1") + (fraction.empty() ? "" : ".") + fraction +
         "p" + (exponent < 0 ? "-" : "+") + std::to_string(exponent < 0 ? -exponent : exponent);
}

std::uint64_t TFloatBits::NextUp(const TFloatFormat& format, std::uint64_t pattern) {
  pattern &= format.WidthMask();
  const TFields fields = FieldsOf(format, pattern);
  if (IsNaN(format, fields)) return pattern;
  const std::uint64_t magnitude = pattern & ~format.SignBit();
  const std::uint64_t infinity = static_cast<std::uint64_t>(format.MaximumExponentField())
                                 << format.FractionBits;
  // Adding 1 carries from a full fraction into the exponent: single 0x3F7FFFFF becomes 0x3F800000,
  // which is 1.
  if (!fields.Negative) return magnitude == infinity ? pattern : pattern + 1;
  // -0 steps to the smallest subnormal above zero, as +0 does.
  if (magnitude == 0) return 1;
  // A negative value rises as its magnitude shrinks, so negative infinity steps to the lowest
  // finite value.
  return pattern - 1;
}

// For +0 the flipped pattern is -0, which NextUp turns into 1; flipping back gives the negative
// subnormal nearest zero.
std::uint64_t TFloatBits::NextDown(const TFloatFormat& format, std::uint64_t pattern) {
  pattern &= format.WidthMask();
  const TFields fields = FieldsOf(format, pattern);
  if (IsNaN(format, fields)) return pattern;
  // Stepping down is stepping up on the negated value.
  return NextUp(format, pattern ^ format.SignBit()) ^ format.SignBit();
}
