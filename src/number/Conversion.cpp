/*
 * Converts numbers between binary, octal, decimal and hexadecimal text, and adds, inverts,
 * compares and groups such texts. Binary to decimal builds the value in a reversed string of digit
 * values, 16 bits at a time, which ToText turns into readable text. Decimal to hex goes the other
 * way by repeated long division, and the negative case runs its result through HexToBin,
 * InvertBits, AddBinary and BinToHex. The state kept between calls is one cached thousands
 * separator per thread.
 */
#include "number/Conversion.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

#include "number/HexDigits.h"
#include "number/UnitUtils.h"

namespace {

// Entry n is 2^n, so the position is the exponent and the order matters. With an initializer
// missing the array would still compile and end in a null pointer.
constexpr std::array<const char*, 64> PowersOfTwo = {
    "1",
    "2",
    "4",
    "8",
    "16",
    "32",
    "64",
    "128",
    "256",
    "512",
    "1024",
    "2048",
    "4096",
    "8192",
    "16384",
    "32768",
    "65536",
    "131072",
    "262144",
    "524288",
    "1048576",
    "2097152",
    "4194304",
    "8388608",
    "16777216",
    "33554432",
    "67108864",
    "134217728",
    "268435456",
    "536870912",
    "1073741824",
    "2147483648",
    "4294967296",
    "8589934592",
    "17179869184",
    "34359738368",
    "68719476736",
    "137438953472",
    "274877906944",
    "549755813888",
    "1099511627776",
    "2199023255552",
    "4398046511104",
    "8796093022208",
    "17592186044416",
    "35184372088832",
    "70368744177664",
    "140737488355328",
    "281474976710656",
    "562949953421312",
    "1125899906842624",
    "2251799813685248",
    "4503599627370496",
    "9007199254740992",
    "18014398509481984",
    "36028797018963968",
    "72057594037927936",
    "144115188075855872",
    "288230376151711744",
    "576460752303423488",
    "1152921504606846976",
    "2305843009213693952",
    "4611686018427387904",
    "9223372036854775808",
};

// Entry n is -2^n. The last one is -2^62, which is why NegPowerOfTwo accepts one exponent fewer
// than PowerOfTwo.
constexpr std::array<const char*, 63> NegativePowersOfTwo = {
    "-1",
    "-2",
    "-4",
    "-8",
    "-16",
    "-32",
    "-64",
    "-128",
    "-256",
    "-512",
    "-1024",
    "-2048",
    "-4096",
    "-8192",
    "-16384",
    "-32768",
    "-65536",
    "-131072",
    "-262144",
    "-524288",
    "-1048576",
    "-2097152",
    "-4194304",
    "-8388608",
    "-16777216",
    "-33554432",
    "-67108864",
    "-134217728",
    "-268435456",
    "-536870912",
    "-1073741824",
    "-2147483648",
    "-4294967296",
    "-8589934592",
    "-17179869184",
    "-34359738368",
    "-68719476736",
    "-137438953472",
    "-274877906944",
    "-549755813888",
    "-1099511627776",
    "-2199023255552",
    "-4398046511104",
    "-8796093022208",
    "-17592186044416",
    "-35184372088832",
    "-70368744177664",
    "-140737488355328",
    "-281474976710656",
    "-562949953421312",
    "-1125899906842624",
    "-2251799813685248",
    "-4503599627370496",
    "-9007199254740992",
    "-18014398509481984",
    "-36028797018963968",
    "-72057594037927936",
    "-144115188075855872",
    "-288230376151711744",
    "-576460752303423488",
    "-1152921504606846976",
    "-2305843009213693952",
    "-4611686018427387904",
};

// One digit per group of bitsPerDigit bits, the groups counted from the right.
std::string BitsToDigits(const std::string& bits, std::size_t bitsPerDigit) {
  // Rounded up, so a partial leftmost group still gets a digit: 5 bits in groups of 4 give (5 + 3)
  // / 4 = 2 digits.
  std::string digits((bits.size() + bitsPerDigit - 1) / bitsPerDigit, '0');
  std::size_t groupEnd = bits.size();
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    // Clamped at 0 because the subtraction is unsigned and would wrap for a short leftmost group.
    // "10110" splits into "1" and "0110" and gives "16".
    const std::size_t groupBegin = groupEnd > bitsPerDigit ? groupEnd - bitsPerDigit : 0;
    int value = 0;
    for (std::size_t i = groupBegin; i < groupEnd; ++i) value = value * 2 + (bits[i] == '1');
    *digit = HexDigitChars[value];
    groupEnd = groupBegin;
  }
  return digits;
}

// A character that is no digit of the base counts as 0.
std::string DigitsToBits(const std::string& digits, int bitsPerDigit) {
  std::string bits;
  bits.reserve(digits.size() * static_cast<std::size_t>(bitsPerDigit));
  for (const char digit : digits) {
    // The base follows from the digit width: 1 << 4 is 16 and 1 << 3 is 8. The check comes before
    // DigitValue so that a foreign character adds zero bits and the length stays digits times
    // bitsPerDigit.
    const int value = IsDigitOf(digit, 1 << bitsPerDigit) ? DigitValue(digit) : 0;
    for (int weight = bitsPerDigit - 1; weight >= 0; --weight)
      bits += ((value >> weight) & 1) ? '1' : '0';
  }
  return bits;
}

// Decimal digit values 0..9, least significant first, with no leading zeros: the working form
// of a number that is built bit by bit.
using TReversedDecimal = std::string;

// The longest decimal text of a 64-bit value, so that building one never reallocates.
constexpr std::size_t LongestDecimal = 20;
// Bits taken in at once: a digit times 2^16 plus the carry stays well inside 32 bits.
constexpr std::size_t BitsPerStep = 16;

// number * factor + addend, for factor and addend up to 2^16.
void MultiplyAndAdd(TReversedDecimal& number, std::uint32_t factor, std::uint32_t addend) {
  // The addend enters as the carry into the lowest digit. An empty number, which stands for zero,
  // therefore simply becomes the addend's digits, and stays empty when the addend is 0.
  std::uint32_t carry = addend;
  for (char& digit : number) {
    const std::uint32_t value = static_cast<std::uint32_t>(digit) * factor + carry;
    digit = static_cast<char>(value % 10);
    carry = value / 10;
  }
  // What is left of the carry may be several digits. Stopping at 0 keeps leading zeros out, which
  // ToText relies on.
  for (; carry != 0; carry /= 10) number += static_cast<char>(carry % 10);
}

// Adds one in place: trailing nines turn to 0 until a smaller digit takes the carry. 99 runs out
// of digits and grows to 100, and an empty number becomes 1.
void Increment(TReversedDecimal& number) {
  for (char& digit : number) {
    if (digit < 9) {
      ++digit;
      return;
    }
    digit = 0;
  }
  number += static_cast<char>(1);
}

// The sum of the weights of the characters equal to countedDigit from position `from` on,
// weights counted from the right.
// The bits are read in groups, most significant first, each shifting the sum left by its
// length.
TReversedDecimal SumOfWeights(const std::string& bits, std::size_t from, char countedDigit) {
  TReversedDecimal sum;
  sum.reserve(LongestDecimal + 1);
  for (std::size_t start = from; start < bits.size(); start += BitsPerStep) {
    // The last group may be shorter than 16 bits. For 17 bits the groups are 16 and 1 long, so the
    // sum is multiplied by 65536 and then by 2.
    const std::size_t end = std::min(bits.size(), start + BitsPerStep);
    std::uint32_t group = 0;
    for (std::size_t i = start; i < end; ++i)
      group = group << 1 | (bits[i] == countedDigit ? 1U : 0U);
    // The factor must match this group's own length, since a fixed 2^16 would shift the sum too
    // far for a short last group.
    MultiplyAndAdd(sum, 1U << (end - start), group);
  }
  return sum;
}

// The number as decimal text after the prefix.
std::string ToText(const TReversedDecimal& number, const char* prefix = "") {
  std::string text = prefix;
  // No digits means zero, which still has to be shown as one '0'.
  if (number.empty()) return text + '0';
  text.reserve(text.size() + number.size());
  for (auto digit = number.rbegin(); digit != number.rend(); ++digit)
    text += static_cast<char>(*digit + '0');
  return text;
}

// The character `column` places from the right, or '0' left of the text's start.
char ColumnOf(const std::string& text, std::size_t column) {
  // Reading '0' beyond the left end lets the additions walk two texts of different length without
  // padding the shorter one.
  return column < text.size() ? text[text.size() - 1 - column] : '0';
}

// The length decides before the characters do, which is right only without leading zeros: "10"
// beats "9" although '1' sorts below '9'. From `from` on, the leftmost difference decides.
int CompareFrom(const std::string& first, const std::string& second, std::size_t from) {
  if (first == second) return TConversion::CompareEqual;
  if (first.size() != second.size())
    return first.size() > second.size() ? TConversion::CompareFirstGreater
                                        : TConversion::CompareFirstSmaller;
  for (std::size_t i = from; i < first.size(); ++i) {
    const auto a = static_cast<unsigned char>(first[i]);
    const auto b = static_cast<unsigned char>(second[i]);
    if (a != b) return a > b ? TConversion::CompareFirstGreater : TConversion::CompareFirstSmaller;
  }
  // Reached when texts of equal length differ only before `from`.
  return TConversion::CompareEqual;
}

// The default locale's thousands separator as UTF-8, "," when it has none; worked out again
// only when the default locale has changed.
const std::string& GroupSeparator() {
  // Thread-local, so threads share no cache and need no lock. The returned reference stays valid
  // for the thread's lifetime, but its text changes when a later call finds another default
  // locale.
  thread_local QLocale locale;
  thread_local std::string separator;
  const QLocale current;
  // The empty check covers a thread's first call, when the cached locale may already equal the
  // current one. Afterwards the separator is not empty, because "," stands in for a missing one.
  if (separator.empty() || current != locale) {
    locale = current;
    separator = current.groupSeparator().toStdString();
    if (separator.empty()) separator = ",";
  }
  return separator;
}

}  // namespace

TConversionError::TConversionError(const std::string& message) : std::runtime_error(message) {}

std::string TConversion::BinToHex(const std::string& bits) { return BitsToDigits(bits, 4); }

std::string TConversion::BinToOct(const std::string& bits) { return BitsToDigits(bits, 3); }

std::string TConversion::BinToUnsignedDec(const std::string& bits) {
  return ToText(SumOfWeights(bits, 0, '1'));
}

std::string TConversion::BinToSignedDec(const std::string& bits) {
  if (bits.empty()) return "0";
  // The sign bit is 0 here and adds nothing, so the sum can start behind it.
  if (bits[0] != '1') return ToText(SumOfWeights(bits, 1, '1'));
  // A negative value's magnitude is one more than the weights of its zero bits.
  TReversedDecimal magnitude = SumOfWeights(bits, 1, '0');
  // "1101" has one zero bit, of weight 2, so the result is -(2 + 1) = -3. "1111" has none: the
  // empty sum becomes 1 and the text "-1", so a bare "-0" cannot arise.
  Increment(magnitude);
  return ToText(magnitude, "-");
}

std::string TConversion::HexToBin(const std::string& hex) { return DigitsToBits(hex, 4); }

std::string TConversion::OctToBin(const std::string& octal) { return DigitsToBits(octal, 3); }

std::string TConversion::DecToHex(const std::string& decimal, int minDigits) {
  // The whole text is checked before any character is turned into a digit value. A sign counts as
  // a bad digit too, so "-5" fails at position 1.
  const auto badDigit =
      std::find_if(decimal.begin(), decimal.end(), [](char c) { return c < '0' || c > '9'; });
  if (badDigit != decimal.end())
    throw TConversionError("Bad digit at position " +
                           std::to_string(badDigit - decimal.begin() + 1) + " in input");

  std::string dividend = decimal;
  for (char& digit : dividend) digit = static_cast<char>(digit - '0');
  std::size_t start = 0;
  std::string hexReversed;
  if (!dividend.empty()) {
    // Long division by 16^4 yields four hex digits per pass; 10 * remainder + digit stays
    // below 655360, so each quotient digit is again a decimal digit.
    constexpr std::uint32_t Divisor = 65536;
    // Runs at least once so that "0" still yields digits. For 65537 the first pass leaves quotient
    // 1 and remainder 1, the second quotient 0 and remainder 1, and the digits read "10001" once
    // the surplus zeros are dropped.
    do {
      std::uint32_t remainder = 0;
      for (std::size_t i = start; i < dividend.size(); ++i) {
        const std::uint32_t value = remainder * 10 + static_cast<std::uint32_t>(dividend[i]);
        dividend[i] = static_cast<char>(value / Divisor);
        remainder = value % Divisor;
      }
      while (start < dividend.size() && dividend[start] == 0) ++start;
      // Four digits are written even when the remainder is small, since inner zeros count. Surplus
      // ones at the top are removed after the loop.
      for (int i = 0; i < 4; ++i, remainder >>= 4) hexReversed += HexDigitChars[remainder & 15];
    } while (start < dividend.size());
    while (hexReversed.size() > 1 && hexReversed.back() == '0') hexReversed.pop_back();
  }
  // The digits are still reversed, so appending zeros here pads the number on the left. An empty
  // input arrives with no digits and becomes minDigits zeros.
  if (static_cast<int>(hexReversed.size()) < minDigits)
    hexReversed.resize(static_cast<std::size_t>(minDigits), '0');
  return std::string(hexReversed.rbegin(), hexReversed.rend());
}

std::string TConversion::NegDecToHex(const std::string& decimal, int digitCount) {
  // Padding to digitCount before the inversion matters, because the zeros in front must turn into
  // ones. "-1" with two digits goes from 01 to 11111110, plus one is 11111111, giving "FF". A zero
  // magnitude would carry out into an extra digit.
  const std::string magnitudeBits = HexToBin(DecToHex(TUtils::DropLeading(decimal, 1), digitCount));
  return BinToHex(AddBinary(InvertBits(magnitudeBits), "1"));
}

std::string TConversion::AddBinary(const std::string& first, const std::string& second) {
  const std::size_t length = std::max(first.size(), second.size());
  // One place more than the longer input, kept for a carry out and removed again if there is none.
  std::string sum(length + 1, '0');
  int carry = 0;
  for (std::size_t column = 0; column < length; ++column) {
    // At most 1 + 1 + 1 = 3, so the low bit is the digit and the next one the carry. "11" + "1"
    // gives "100".
    const int value = (ColumnOf(first, column) == '1') + (ColumnOf(second, column) == '1') + carry;
    sum[length - column] = (value & 1) ? '1' : '0';
    carry = value >> 1;
  }
  if (carry != 0)
    sum[0] = '1';
  else
    sum.erase(0, 1);
  return sum;
}

std::string TConversion::AddDecimal(const std::string& first, const std::string& second) {
  // These shortcuts return the other text untouched, so its leading zeros survive as well.
  if (first == "0") return second;
  if (second == "0") return first;
  const std::size_t length = std::max(first.size(), second.size());
  std::string sum(length + 1, '0');
  int carry = 0;
  for (std::size_t column = 0; column < length; ++column) {
    // At most 9 + 9 + 1 = 19, so the carry is 0 or 1 and one subtraction of 10 is enough. "95" +
    // "7" gives 2, then 0, then the carried 1: "102".
    int value = (ColumnOf(first, column) - '0') + (ColumnOf(second, column) - '0') + carry;
    carry = value > 9 ? 1 : 0;
    if (carry != 0) value -= 10;
    sum[length - column] = static_cast<char>('0' + value);
  }
  if (carry != 0)
    sum[0] = '1';
  else
    sum.erase(0, 1);
  return sum;
}

std::string TConversion::InvertBits(const std::string& bits) {
  std::string inverted = bits;
  for (char& bit : inverted) bit = bit == '1' ? '0' : '1';
  return inverted;
}

std::string_view TConversion::PowerOfTwo(int n) {
  // Checked as a signed number first, because a negative n would become a huge index in the cast
  // below.
  if (n < 0 || n >= static_cast<int>(PowersOfTwo.size()))
    throw std::out_of_range("No power of two for bit " + std::to_string(n));
  return PowersOfTwo[static_cast<std::size_t>(n)];
}

std::string_view TConversion::NegPowerOfTwo(int n) {
  if (n < 0 || n >= static_cast<int>(NegativePowersOfTwo.size()))
    throw std::out_of_range("No negative power of two for bit " + std::to_string(n));
  return NegativePowersOfTwo[static_cast<std::size_t>(n)];
}

int TConversion::CompareDecimal(const std::string& first, const std::string& second) {
  return CompareFrom(first, second, 0);
}

int TConversion::CompareNegDecimal(const std::string& first, const std::string& second) {
  // Starts behind the '-'. Both texts are expected to have one, so their lengths still compare as
  // magnitudes do.
  return CompareFrom(first, second, 1);
}

std::string TConversion::GroupThousands(const std::string& decimal) {
  if (decimal.empty()) return "0";
  const bool negative = decimal[0] == '-';
  const std::size_t firstDigit = negative ? 1 : 0;
  const std::size_t digitCount = decimal.size() - firstDigit;
  // Up to three digits need no separator, so the locale is not consulted.
  if (digitCount < 4) return decimal;

  const std::string& separator = GroupSeparator();
  std::string grouped = negative ? "-" : "";
  grouped.reserve(decimal.size() + (digitCount - 1) / 3 * separator.size());
  for (std::size_t i = 0; i < digitCount; ++i) {
    // A separator goes in where the digits still to come fill whole groups. With 1234567 that is
    // at i = 1 (6 left) and i = 4 (3 left). The test on i keeps one from leading a number such as
    // 123456.
    if (i > 0 && (digitCount - i) % 3 == 0) grouped += separator;
    grouped += decimal[firstDigit + i];
  }
  return grouped;
}
