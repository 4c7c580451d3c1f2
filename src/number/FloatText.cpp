/*
 * Turns the text of a float into the bit pattern of a given format with exact integer arithmetic
 * and a single rounding. The reader trims blanks and runs one parse, which tells special names,
 * hexadecimal and decimal apart. Both number paths check the text to its end, strip outer zeros,
 * shorten very long digit strings and settle far-out sizes early, then hand an exact fraction and
 * a power of two to one shared rounding function. That function chooses between infinity, zero,
 * subnormal and normal and builds the bits. A refusal is thrown inside the parse and becomes a
 * failed result in the reader.
 */
#include "number/FloatText.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "number/BigNatural.h"
#include "number/HexDigits.h"

namespace {

// Every double, and every point halfway between two, has at most 767 significant decimal
// digits, so digits beyond these can only push the number off such a point: one nonzero digit
// standing in for them rounds the same. A hexadecimal text keeps far more bits than any
// format's significand.
constexpr std::size_t KeptDecimalDigits = 800;
constexpr std::size_t KeptHexDigits = 32;
// Exponents beyond this are read as this: the number is infinity or zero long before.
constexpr std::int64_t LargestExponent = 1000000000;
// Longest quote of the text in a reason, in bytes.
constexpr std::size_t LongestQuote = 24;

struct TRefusal {
  std::string Reason;
  std::size_t Offset;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only text is folded, so lowerCase must already be in lower case.
bool SameLetters(std::string_view text, std::string_view lowerCase) {
  return text.size() == lowerCase.size() &&
         std::equal(text.begin(), text.end(), lowerCase.begin(),
                    [](char a, char b) { return Lower(a) == b; });
}

std::string Article(const TFloatFormat& format) {
  return std::string("a ") + format.Name + " float";
}

// An exact number num / den * 2^binaryExponent rounded into the format.
struct TExactNumber {
  bool Negative = false;
  TBigNatural Numerator;
  TBigNatural Denominator{1};
  std::int64_t BinaryExponent = 0;
};

// Fit stays Exact, as suits a written "inf". Overflowed changes it afterwards, and Special makes a
// NaN of this pattern by adding fraction bits.
TFloatTextResult Infinity(bool negative, const TFloatFormat& format) {
  TFloatTextResult result;
  result.Ok = true;
  result.Bits = (negative ? format.SignBit() : 0) |
                (static_cast<std::uint64_t>(format.MaximumExponentField()) << format.FractionBits);
  return result;
}

TFloatTextResult Overflowed(bool negative, const TFloatFormat& format) {
  TFloatTextResult result = Infinity(negative, format);
  result.Fit = TFloatFit::Overflow;
  result.Note =
      "Too large for " + Article(format) + ": it becomes " + (negative ? "-infinity" : "infinity");
  return result;
}

TFloatTextResult Zero(bool negative, const TFloatFormat& format) {
  TFloatTextResult result;
  result.Ok = true;
  result.Bits = negative ? format.SignBit() : 0;
  return result;
}

// floor(log2(num / den)), both above zero.
std::int64_t LeadingExponent(const TBigNatural& num, const TBigNatural& den) {
  // The bit lengths alone leave two candidates, difference and difference - 1, and comparing the
  // aligned numbers decides. For 1/10 the lengths 1 and 4 give -3; 1 shifted by 3 is 8, below 10,
  // so the answer is -4, as 0.1 is 1.6 * 2^-4.
  const int difference = num.BitLength() - den.BitLength();
  TBigNatural scaledNum = num;
  TBigNatural scaledDen = den;
  if (difference < 0) scaledNum.ShiftLeft(-difference);
  if (difference > 0) scaledDen.ShiftLeft(difference);
  return difference - (scaledNum.Compare(scaledDen) < 0 ? 1 : 0);
}

// A finite result: its magnitude's bits, and whether the number was rounded to get there.
TFloatTextResult Finished(bool negative, std::uint64_t magnitude, bool inexact, bool tiny,
                          const TFloatFormat& format) {
  TFloatTextResult result;
  result.Ok = true;
  result.Bits = (negative ? format.SignBit() : 0) | magnitude;
  // A subnormal that holds the number exactly is Exact, however small; only a tiny number that had
  // to be rounded is an Underflow and gets a note.
  result.Fit = !inexact ? TFloatFit::Exact : tiny ? TFloatFit::Underflow : TFloatFit::Rounded;
  if (result.Fit != TFloatFit::Underflow) return result;
  if (magnitude == 0) {
    result.Note = "Too small for " + Article(format) + ": it becomes " + (negative ? "-0" : "0");
  } else {
    result.Note =
        "Below the normal range of " + Article(format) + ": " +
        ((magnitude >> format.FractionBits) == 0 ? "it becomes the nearest subnormal"
                                                 : "it rounds up to the smallest normal number");
  }
  return result;
}

TFloatTextResult Rounded(const TExactNumber& number, const TFloatFormat& format) {
  if (number.Numerator.IsZero()) return Zero(number.Negative, format);
  const int precision = format.FractionBits + 1;
  const std::int64_t lead =
      LeadingExponent(number.Numerator, number.Denominator) + number.BinaryExponent;
  if (lead > format.Bias()) return Overflowed(number.Negative, format);
  const std::int64_t minimum = format.MinimumExponent();
  // Below half the smallest subnormal, 2^(minimum - precision), everything rounds to zero.
  if (lead < minimum - precision) return Finished(number.Negative, 0, true, true, format);

  // The quotient keeps two bits below the result's lowest, and the remainder says whether
  // anything lies below those.
  const std::int64_t lowestBit = std::max(lead, minimum) - (precision - 1);
  // The quotient counts units of 2^(lowestBit - 2). A negative scale multiplies the divisor
  // instead of shifting the numerator right, which would lose bits.
  const std::int64_t scale = number.BinaryExponent - (lowestBit - 2);
  TBigNatural remainder = number.Numerator;
  TBigNatural divisor = number.Denominator;
  if (scale >= 0)
    remainder.ShiftLeft(static_cast<int>(scale));
  else
    divisor.ShiftLeft(static_cast<int>(-scale));
  std::uint64_t quotient = 0;
  TBigNatural step = divisor;
  // Binary long division. The number is below 2^(max(lead, minimum) + 1), so bit precision + 1 is
  // the highest the quotient can have. Before each comparison the remainder is below twice step,
  // so subtracting once per bit is enough.
  step.ShiftLeft(precision + 1);
  for (int bit = precision + 1; bit >= 0; --bit, step.HalveDown()) {
    if (remainder.Compare(step) >= 0) {
      remainder.Subtract(step);
      quotient |= 1ULL << bit;
    }
  }
  const bool inexact = (quotient & 3) != 0 || !remainder.IsZero();
  std::uint64_t significand = quotient >> 2;
  const bool half = (quotient & 2) != 0;
  const bool aboveHalf = (quotient & 1) != 0 || !remainder.IsZero();
  // Ties go to even: quotient bits ending in 10 with no remainder are exactly half, and then only
  // an odd significand goes up. A remainder that was ignored here would turn a number just above
  // the midpoint into a tie.
  if (half && (aboveHalf || (significand & 1) != 0)) ++significand;

  // The significand carries the hidden bit into the exponent field, so a carry out of the
  // fraction, or a subnormal rounding up to the smallest normal, lands where it belongs.
  const auto exponentBase = static_cast<std::uint64_t>(std::max(lead, minimum) + format.Bias() - 1);
  // The base is one less than the exponent field of a normal number, because the hidden bit adds
  // the missing one. For 1.0 as a half it is 14, and (14 << 10) + 0x400 is 0x3C00.
  const std::uint64_t magnitude = (exponentBase << format.FractionBits) + significand;
  // Rounding can overflow a number that passed the check on lead. As a half, 65520 is 2047.5 units
  // of 32; the tie goes up to 2048, which carries the exponent field to 31, that of infinity.
  if ((magnitude >> format.FractionBits) >=
      static_cast<std::uint64_t>(format.MaximumExponentField()))
    return Overflowed(number.Negative, format);
  // Tininess is judged before rounding, so an inexact number that rounds up to the smallest normal
  // still counts as an underflow.
  return Finished(number.Negative, magnitude, inexact, lead < minimum, format);
}

// One reading of a text that holds nothing but the float.
class TFloatParse {
 public:
  TFloatParse(std::string_view text, std::size_t start, const TFloatFormat& format)
      : Text_(text), Position_(start), Start_(start), Format_(format) {}

  TFloatTextResult Run() {
    if (AtEnd()) Refuse("no number", Position_);
    bool negative = false;
    if (Current() == '+' || Current() == '-') {
      negative = Current() == '-';
      ++Position_;
    }
    // When nothing special is found the position has not moved, so the readings below start at the
    // same character.
    if (const auto special = Special(negative)) return *special;
    if (Current() == '0' && Position_ + 1 < Text_.size() && Lower(Text_[Position_ + 1]) == 'x') {
      Position_ += 2;
      return Hexadecimal(negative);
    }
    return Decimal(negative);
  }

 private:
  bool AtEnd() const { return Position_ >= Text_.size(); }
  // The '\0' at the end is no digit, sign or letter, so callers can test the character without
  // checking for the end first.
  char Current() const { return AtEnd() ? '\0' : Text_[Position_]; }

  [[noreturn]] static void Refuse(std::string reason, std::size_t offset) {
    throw TRefusal{std::move(reason), offset};
  }

  [[noreturn]] void RefuseHere(const char* expected) const {
    if (AtEnd()) Refuse(std::string("expected ") + expected, Position_);
    const auto c = static_cast<unsigned char>(Current());
    if (c > ' ' && c < 0x7F)
      Refuse(std::string("unexpected '") + Current() + "', expected " + expected, Position_);
    Refuse(std::string("unexpected character, expected ") + expected, Position_);
  }

  void ExpectEnd() const {
    if (!AtEnd()) RefuseHere("the end of the number");
  }

  std::optional<TFloatTextResult> Special(bool negative) {
    const std::string_view rest = Text_.substr(Position_);
    if (SameLetters(rest, "inf") || SameLetters(rest, "infinity"))
      return Infinity(negative, Format_);
    if (rest.size() < 3 || !SameLetters(rest.substr(0, 3), "nan")) return std::nullopt;
    Position_ += 3;
    std::uint64_t payload = 0;
    if (Current() == '(') {
      ++Position_;
      payload = Payload();
      if (Current() != ')') RefuseHere("')' after the NaN payload");
      ++Position_;
    }
    ExpectEnd();
    TFloatTextResult result = Infinity(negative, Format_);
    // Payload has refused anything that reaches the quiet bit, so the two parts cannot overlap.
    // For a half without a payload, 0x7C00 becomes 0x7E00.
    result.Bits |= 1ULL << (Format_.FractionBits - 1) | payload;
    return result;
  }

  // Digits, or 0x and hexadecimal digits; empty for none. It fits below the quiet bit.
  std::uint64_t Payload() {
    const std::size_t start = Position_;
    int base = 10;
    if (Current() == '0' && Position_ + 1 < Text_.size() && Lower(Text_[Position_ + 1]) == 'x') {
      base = 16;
      Position_ += 2;
    }
    const int payloadBits = Format_.FractionBits - 1;
    std::uint64_t payload = 0;
    bool tooLarge = false;
    const std::size_t firstDigit = Position_;
    for (; !AtEnd() && IsDigitOf(Current(), base); ++Position_) {
      payload = payload * static_cast<std::uint64_t>(base) +
                static_cast<std::uint64_t>(DigitValue(Current()));
      // The flag stays set once raised, because later digits may wrap payload to a small number.
      // The loop still runs on, so that the refusal can quote all the digits.
      tooLarge = tooLarge || payload >> payloadBits != 0;
    }
    // "nan()" is accepted with payload 0, but a 0x without digits is not.
    if (base == 16 && Position_ == firstDigit) RefuseHere("hexadecimal digits after 0x");
    if (tooLarge) {
      std::string quoted(Text_.substr(start, Position_ - start));
      if (quoted.size() > LongestQuote) quoted = quoted.substr(0, LongestQuote - 1) + "\u2026";
      Refuse("the NaN payload " + quoted + " does not fit the " + std::to_string(payloadBits) +
                 " bits below " + Article(Format_) + "'s quiet bit",
             start);
    }
    return payload;
  }

  // The digits before and after the point, and how many came after it.
  std::string Digits(int (*valueOf)(char), std::size_t& fractionCount) {
    // The point is dropped and only counted: "1.25" gives "125" with fractionCount 2, and the
    // caller lowers its exponent to match.
    std::string digits;
    for (; !AtEnd() && valueOf(Current()) >= 0; ++Position_) digits += Current();
    fractionCount = 0;
    if (Current() == '.') {
      ++Position_;
      for (; !AtEnd() && valueOf(Current()) >= 0; ++Position_, ++fractionCount) digits += Current();
    }
    return digits;
  }

  // After 'e' or 'p': an optional sign and digits, their size capped.
  std::int64_t Exponent() {
    ++Position_;
    bool negative = false;
    if (Current() == '+' || Current() == '-') {
      negative = Current() == '-';
      ++Position_;
    }
    if (!IsDecimalDigit(Current())) RefuseHere("the exponent's digits");
    std::int64_t exponent = 0;
    // Capping at every step keeps the product far inside 64 bits, however many digits follow.
    for (; IsDecimalDigit(Current()); ++Position_)
      exponent = std::min(exponent * 10 + (Current() - '0'), LargestExponent);
    return negative ? -exponent : exponent;
  }

  void Suffix() {
    if (Lower(Current()) == 'f') ++Position_;
    ExpectEnd();
  }

  TFloatTextResult Decimal(bool negative) {
    std::size_t fractionCount = 0;
    std::string digits =
        Digits([](char c) { return IsDecimalDigit(c) ? c - '0' : -1; }, fractionCount);
    // A sign or a lone point has already moved the position, so "-" asks for digits while "abc"
    // asks for a number.
    if (digits.empty()) RefuseHere(Position_ == Start_ ? "a number" : "digits");
    std::int64_t exponent = Lower(Current()) == 'e' ? Exponent() : 0;
    // The rest of the text is checked before the zero test below, so "0abc" is refused and not
    // read as zero.
    Suffix();
    exponent -= static_cast<std::int64_t>(fractionCount);

    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return Zero(negative, Format_);
    const std::size_t last = digits.find_last_not_of('0');
    // Each trailing zero dropped raises the exponent by one. "1.500" is 1500 * 10^-3 and becomes
    // 15 * 10^-1. This must use the size from before the cut.
    exponent += static_cast<std::int64_t>(digits.size() - 1 - last);
    digits = digits.substr(first, last + 1 - first);
    if (digits.size() > KeptDecimalDigits) {
      // The last digit is nonzero since trailing zeros are gone, so the dropped tail is never zero
      // and a '1' may stand for it. That digit takes one place itself, hence the - 1: of 802
      // digits two go and the exponent rises by one.
      exponent += static_cast<std::int64_t>(digits.size() - KeptDecimalDigits) - 1;
      digits.resize(KeptDecimalDigits);
      digits += '1';
    }
    // The number lies in [10^(size-1+exponent), 10^(size+exponent)): far outside every
    // format's range it needs no arithmetic.
    const auto size = static_cast<std::int64_t>(digits.size());
    // These two limits also bound the work: past them the exponent lies between -1131 and 310, so
    // the casts to int hold and the powers of five stay moderate.
    if (size - 1 + exponent > 310) return Overflowed(negative, Format_);
    if (size + exponent < -330) return Finished(negative, 0, true, true, Format_);
    TExactNumber number;
    number.Negative = negative;
    // Nine digits at a time: a limb holds 10^9.
    for (std::size_t start = 0; start < digits.size(); start += 9) {
      std::uint32_t chunk = 0;
      // The last chunk may be shorter, so the power grows with the digits actually taken.
      std::uint32_t power = 1;
      for (std::size_t index = start; index < std::min(start + 9, digits.size()); ++index) {
        chunk = chunk * 10 + static_cast<std::uint32_t>(digits[index] - '0');
        power *= 10;
      }
      number.Numerator.MultiplyAdd(power, chunk);
    }
    if (exponent >= 0)
      number.Numerator.MultiplyByPowerOfFive(static_cast<int>(exponent));
    else
      number.Denominator.MultiplyByPowerOfFive(static_cast<int>(-exponent));
    // 10^e is 5^e * 2^e: the fives went into the fraction and the twos go here. "0.1" becomes 1/5
    // * 2^-1.
    number.BinaryExponent = exponent;
    return Rounded(number, Format_);
  }

  TFloatTextResult Hexadecimal(bool negative) {
    std::size_t fractionCount = 0;
    std::string digits = Digits(DigitValue, fractionCount);
    if (digits.empty()) RefuseHere("hexadecimal digits after 0x");
    std::int64_t exponent = 0;
    // An 'f' before the exponent was already taken as a digit, so "0x1f" is 31 and a suffix can
    // only follow an exponent.
    if (Lower(Current()) == 'p') {
      exponent = Exponent();
      Suffix();
    } else {
      ExpectEnd();
    }
    // Each digit is four bits: "0x1.8p3" becomes 0x18 * 2^-1, which is 12.
    exponent -= 4 * static_cast<std::int64_t>(fractionCount);

    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return Zero(negative, Format_);
    const std::size_t last = digits.find_last_not_of('0');
    exponent += 4 * static_cast<std::int64_t>(digits.size() - 1 - last);
    digits = digits.substr(first, last + 1 - first);
    if (digits.size() > KeptHexDigits) {
      exponent += 4 * (static_cast<std::int64_t>(digits.size() - KeptHexDigits) - 1);
      digits.resize(KeptHexDigits);
      digits += '1';
    }
    const auto bits = 4 * static_cast<std::int64_t>(digits.size());
    if (bits - 4 + exponent > 1100) return Overflowed(negative, Format_);
    TExactNumber number;
    number.Negative = negative;
    for (const char digit : digits)
      number.Numerator.MultiplyAdd(16, static_cast<std::uint32_t>(DigitValue(digit)));
    // At most 33 digits, or 132 bits, remain, so a number clamped here is below 2^-3868 and rounds
    // to zero either way.
    number.BinaryExponent = std::max<std::int64_t>(exponent, -4000);
    return Rounded(number, Format_);
  }

  std::string_view Text_;
  std::size_t Position_;
  std::size_t Start_;
  const TFloatFormat& Format_;
};

}  // namespace

TFloatTextResult TFloatTextReader::Read(const std::string& text, const TFloatFormat& format) {
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && IsBlank(text[start])) ++start;
  while (end > start && IsBlank(text[end - 1])) --end;
  try {
    // Leading blanks stay in the view and are skipped through start, so that a refusal's offset
    // counts from the beginning of the caller's text.
    return TFloatParse(std::string_view(text).substr(0, end), start, format).Run();
  } catch (const TRefusal& refusal) {
    TFloatTextResult result;
    result.Reason = refusal.Reason;
    result.Offset = refusal.Offset;
    return result;
  }
}
