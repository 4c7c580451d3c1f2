/*
 * Turns a float pattern into readable text, either as one line or as a list of labelled fields.
 * Line picks the reader that matches the format's width, while FieldLines cuts out the fields
 * itself and leaves the exact, hexadecimal and class texts to TFloatBits. Both drop the bits above
 * the format's width first.
 */
#include "number/FloatExplanation.h"

#include <algorithm>

#include "number/FloatBits.h"
#include "number/FloatReading.h"
#include "number/HexDigits.h"

namespace {
std::string Hex(std::uint64_t value) {
  std::string digits;
  for (int digit = 15; digit >= 0; --digit) digits += HexDigitOf(value, digit);
  // Zero has no digit to find, so the minimum caps the erasure at 15 of the 16 digits and one 0
  // remains.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
  return "0x" + digits;
}

// Pads the label to 10 characters so the texts line up; a label that long or longer still gets one
// space.
std::string Labelled(const std::string& label, const std::string& text) {
  return label + std::string(label.size() < 10 ? 10 - label.size() : 1, ' ') + text;
}

std::string BitRange(int high, int low) {
  return high == low ? "bit " + std::to_string(high)
                     : "bits " + std::to_string(high) + ".." + std::to_string(low);
}
}  // namespace

std::string TFloatExplanation::Line(const TFloatFormat& format, std::uint64_t pattern) {
  pattern &= format.WidthMask();
  const std::string reading = format.Width() == 16   ? TFloatReading::Half(pattern)
                              : format.Width() == 32 ? TFloatReading::Single(pattern)
                                                     : TFloatReading::Double(pattern);
  return std::string(format.Name) + " float " + reading;
}

std::vector<std::string> TFloatExplanation::FieldLines(const TFloatFormat& format,
                                                       std::uint64_t pattern) {
  pattern &= format.WidthMask();
  // Bit numbers count from 0 at the lowest: half has its sign at 15, exponent at 14..10 and
  // fraction at 9..0.
  const int top = format.Width() - 1;
  const bool negative = (pattern & format.SignBit()) != 0;
  const auto exponent =
      static_cast<int>((pattern >> format.FractionBits) & format.MaximumExponentField());
  const std::uint64_t fraction = pattern & format.FractionMask();
  // Subnormals share the smallest normal exponent; the all-ones field has none.
  std::string unbiased = "unbiased " + std::to_string(exponent - format.Bias());
  // Subtracting the bias from field 0 would give -15 for half, while its subnormals scale by -14.
  if (exponent == 0)
    unbiased = "subnormal or zero, unbiased " + std::to_string(format.MinimumExponent());
  if (exponent == format.MaximumExponentField()) unbiased = "infinity or NaN";
  return {
      Labelled("sign", BitRange(top, top) + "  " + (negative ? "1 (-)" : "0 (+)")),
      Labelled("exponent", BitRange(top - 1, format.FractionBits) + "  " +
                               Hex(static_cast<std::uint64_t>(exponent)) + " = " +
                               std::to_string(exponent) + " biased, " + unbiased),
      Labelled("fraction", BitRange(format.FractionBits - 1, 0) + "  " + Hex(fraction) + " = " +
                               std::to_string(fraction)),
      Labelled("exact", TFloatBits::ExactDecimal(format, pattern)),
      Labelled("hex", TFloatBits::CHexadecimal(format, pattern)),
      Labelled("class", TFloatBits::Classification(format, pattern)),
  };
}
