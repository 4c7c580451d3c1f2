/*
 * Turns a written number into a 64-bit value and a mask of the bits that count, or into nothing
 * when the text is not wholly a number or does not fit. Both public functions go through Parse,
 * which picks the base from the prefix and leaves the digits to Digits; they differ only in
 * whether binary x digits are let through.
 */
#include "device/DescriptionNumber.h"

#include <cctype>

namespace {
std::string Trimmed(const std::string& text) {
  std::size_t first = 0, last = text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  return text.substr(first, last - first);
}

int DigitOf(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Larger than any base used here, so the base test in Digits refuses the character.
  return 99;
}

// The digits in the base, with x standing for a don't-care binary digit when allowed.
std::optional<TMaskedNumber> Digits(const std::string& digits, int base, bool dontCare) {
  if (digits.empty() || digits.size() > 64) return std::nullopt;
  TMaskedNumber number{0, 0};
  const std::uint64_t ones = ~std::uint64_t{0};
  for (const char c : digits) {
    const bool any = dontCare && (c == 'x' || c == 'X');
    const int digit = any ? 0 : DigitOf(c);
    if (digit >= base) return std::nullopt;
    // Tested before multiplying, as the product itself would wrap: in decimal, 1844674407370955161
    // may be followed by 5 but not by 6.
    if (number.Value > (ones - static_cast<std::uint64_t>(digit)) / static_cast<unsigned>(base))
      return std::nullopt;
    number.Value = number.Value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    number.CareMask = (number.CareMask << 1) | (any ? 0 : 1);
  }
  // Digits above those written count: the value is zero there.
  const int written = static_cast<int>(digits.size());
  // "#1x0" gives Value 4 and low mask bits 101; with the bits from 3 up set as well, 4 and 6 match
  // but 12 does not.
  if (base == 2 && written < 64) number.CareMask |= ones << written;
  if (base != 2) number.CareMask = ones;
  return number;
}

std::optional<TMaskedNumber> Parse(const std::string& text, bool dontCare) {
  std::string digits = Trimmed(text);
  if (digits.size() > 1 && digits[0] == '+') digits.erase(0, 1);
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
    return Digits(digits.substr(2), 16, false);
  if (digits.size() > 1 && digits[0] == '#') return Digits(digits.substr(1), 2, dontCare);
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'b' || digits[1] == 'B'))
    return Digits(digits.substr(2), 2, dontCare);
  int shift = 0;
  if (!digits.empty()) {
    const char suffix = static_cast<char>(std::toupper(static_cast<unsigned char>(digits.back())));
    shift = suffix == 'K' ? 10 : suffix == 'M' ? 20 : suffix == 'G' ? 30 : 0;
    if (shift != 0) digits.pop_back();
  }
  std::optional<TMaskedNumber> number = Digits(digits, 10, false);
  // "4K" is 4 << 10 = 4096; a number with bits in the top shift places would lose them and is
  // refused. Zero is tested first because shifting by 64 is undefined.
  if (!number || (shift != 0 && (number->Value >> (64 - shift)) != 0)) return std::nullopt;
  number->Value <<= shift;
  return number;
}
}  // namespace

std::optional<std::uint64_t> DescriptionNumber(const std::string& text) {
  const std::optional<TMaskedNumber> number = Parse(text, false);
  if (!number) return std::nullopt;
  return number->Value;
}

std::optional<TMaskedNumber> DescriptionMaskedNumber(const std::string& text) {
  return Parse(text, true);
}
