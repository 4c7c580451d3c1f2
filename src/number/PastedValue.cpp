#include "number/PastedValue.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

#include "number/Conversion.h"

namespace {

// Longest quote of the pasted text in a reason, in characters.
constexpr std::size_t LongestEcho = 24;

// Spaces that locales put between groups of digits and that documents carry around numbers.
constexpr std::string_view NoBreakSpace = "\xC2\xA0";
constexpr std::string_view ThinSpace = "\xE2\x80\x89";
constexpr std::string_view NarrowNoBreakSpace = "\xE2\x80\xAF";
constexpr std::array<std::string_view, 3> WideSpaces = {NoBreakSpace, ThinSpace,
                                                        NarrowNoBreakSpace};

char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view first, std::string_view second) {
  if (first.size() != second.size()) return false;
  for (std::size_t i = 0; i < first.size(); ++i)
    if (LowerCase(first[i]) != LowerCase(second[i])) return false;
  return true;
}

bool StartsWith(std::string_view text, std::string_view prefix, bool ignoreCase = false) {
  const std::string_view start = text.substr(0, prefix.size());
  return ignoreCase ? SameIgnoringCase(start, prefix) : start == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix, bool ignoreCase = false) {
  if (text.size() < suffix.size()) return false;
  const std::string_view end = text.substr(text.size() - suffix.size());
  return ignoreCase ? SameIgnoringCase(end, suffix) : end == suffix;
}

// The byte length of the wide space that text starts with, 0 when it starts with none.
std::size_t WideSpaceAtStart(std::string_view text) {
  for (const std::string_view space : WideSpaces)
    if (StartsWith(text, space)) return space.size();
  return 0;
}

bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= 32; }

// The byte length of the blank that text starts (ends) with, 0 when there is none.
std::size_t BlankAtStart(std::string_view text) {
  if (!text.empty() && IsBlankByte(text.front())) return 1;
  return WideSpaceAtStart(text);
}

std::size_t BlankAtEnd(std::string_view text) {
  if (!text.empty() && IsBlankByte(text.back())) return 1;
  for (const std::string_view space : WideSpaces)
    if (EndsWith(text, space)) return space.size();
  return 0;
}

std::string_view WithoutBlanks(std::string_view text) {
  while (const std::size_t length = BlankAtStart(text)) text.remove_prefix(length);
  while (const std::size_t length = BlankAtEnd(text)) text.remove_suffix(length);
  return text;
}

bool IsDigitOf(char c, int base) {
  if (base == 16) return (c >= '0' && c <= '9') || (LowerCase(c) >= 'a' && LowerCase(c) <= 'f');
  return c >= '0' && c < '0' + base;
}

// The byte length of the digit separator that text starts with, 0 when it starts with none.
// Commas and the locales' wide spaces only group decimal digits.
std::size_t SeparatorAtStart(std::string_view text, int base) {
  const char c = text.front();
  if (c == '_' || c == '\'' || c == ' ') return 1;
  if (base != 10) return 0;
  return c == ',' ? 1 : WideSpaceAtStart(text);
}

// The digits without their C integer suffix, which only says how a compiler stores them.
std::string_view WithoutIntegerSuffix(std::string_view digits) {
  // Longest first, so that "ull" is not taken for "l".
  for (const std::string_view suffix : {"ull", "llu", "ul", "lu", "ll", "u", "l"})
    if (EndsWith(digits, suffix, true)) return digits.substr(0, digits.size() - suffix.size());
  return digits;
}

// A pasted number taken apart: its base, sign and digits.
struct TReading {
  int Base = 10;
  bool Negative = false;
  // ASCII digits of the base, the separators dropped; never empty.
  std::string Digits;
};

// The reading of text's digits, or nothing when it holds anything but digits of the base and
// single separators between them.
std::optional<TReading> ReadDigits(int base, bool negative, std::string_view text) {
  TReading reading{base, negative, {}};
  reading.Digits.reserve(text.size());
  bool afterDigit = false;
  while (!text.empty()) {
    if (IsDigitOf(text.front(), base)) {
      reading.Digits += text.front();
      text.remove_prefix(1);
      afterDigit = true;
      continue;
    }
    const std::size_t separator = SeparatorAtStart(text, base);
    if (separator == 0 || !afterDigit) return std::nullopt;
    text.remove_prefix(separator);
    afterDigit = false;
  }
  // Also refuses a text without digits and one ending in a separator.
  if (!afterDigit) return std::nullopt;
  return reading;
}

std::optional<TReading> ReadNotation(std::string_view text) {
  // Checked before the prefixes, as "0BADh" is hex to an assembler, not binary.
  if (IsDigitOf(text.front(), 10) && LowerCase(text.back()) == 'h')
    return ReadDigits(16, false, text.substr(0, text.size() - 1));
  struct TPrefix {
    std::string_view Text;
    int Base;
  };
  for (const TPrefix prefix :
       {TPrefix{"0x", 16}, TPrefix{"#", 16}, TPrefix{"0b", 2}, TPrefix{"0o", 8}}) {
    if (StartsWith(text, prefix.Text, true))
      return ReadDigits(prefix.Base, false, WithoutIntegerSuffix(text.substr(prefix.Text.size())));
  }
  const bool negative = text.front() == '-';
  if (negative || text.front() == '+') text.remove_prefix(1);
  return ReadDigits(10, negative, WithoutIntegerSuffix(text));
}

// The text as a reason quotes it: on one line, and cut to LongestEcho characters.
std::string Echo(std::string_view text) {
  const QList<uint> codes =
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
  std::u32string shown;
  bool afterControl = false;
  for (const uint code : codes) {
    // A line break or tab would break the status bar's line; a run of them shows as a space.
    const bool control = code < 32 || code == 127;
    if (control && afterControl) continue;
    shown += control ? U' ' : static_cast<char32_t>(code);
    afterControl = control;
    if (shown.size() > LongestEcho) break;
  }
  if (shown.size() > LongestEcho) {
    shown.resize(LongestEcho - 1);
    shown += U'\u2026';
  }
  return QString::fromUcs4(shown.data(), static_cast<qsizetype>(shown.size())).toStdString();
}

TPastedValue Fitting(std::string bits) {
  TPastedValue value;
  value.Fits = true;
  value.Bits = std::move(bits);
  return value;
}

TPastedValue Refused(std::string reason) {
  TPastedValue value;
  value.Reason = std::move(reason);
  return value;
}

int BitLength(int value) {
  int length = 0;
  for (; value != 0; value >>= 1) ++length;
  return length;
}

int DigitValue(char digit) { return digit <= '9' ? digit - '0' : LowerCase(digit) - 'a' + 10; }

// Hex, binary and octal texts are bit patterns: only their significant bits must fit.
TPastedValue FitPattern(const TReading& reading, int width, std::string_view text) {
  const std::string& digits = reading.Digits;
  const auto bitCount = static_cast<std::size_t>(width);
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return Fitting(std::string(bitCount, '0'));
  const std::size_t bitsPerDigit = reading.Base == 16 ? 4 : reading.Base == 8 ? 3 : 1;
  // Counted before converting, so that a long text is refused without building its bits.
  const std::size_t needed = (digits.size() - first - 1) * bitsPerDigit +
                             static_cast<std::size_t>(BitLength(DigitValue(digits[first])));
  if (needed > bitCount)
    return Refused(Echo(text) + " needs " + std::to_string(needed) + " bits; the width is " +
                   std::to_string(width));
  const std::string significant = digits.substr(first);
  const std::string bits = reading.Base == 16  ? TConversion::HexToBin(significant)
                           : reading.Base == 8 ? TConversion::OctToBin(significant)
                                               : significant;
  return Fitting(std::string(bitCount - needed, '0') + bits.substr(bits.size() - needed));
}

TPastedValue FitDecimal(const TReading& reading, int width, bool isSigned, std::string_view text) {
  const std::size_t first = reading.Digits.find_first_not_of('0');
  const std::string magnitude =
      first == std::string::npos ? std::string("0") : reading.Digits.substr(first);
  const bool negative = reading.Negative && magnitude != "0";
  const auto bitCount = static_cast<std::size_t>(width);
  const std::string lowest =
      isSigned ? TConversion::BinToSignedDec("1" + std::string(bitCount - 1, '0')) : "0";
  const std::string highest =
      isSigned ? TConversion::BinToSignedDec("0" + std::string(bitCount - 1, '1'))
               : TConversion::BinToUnsignedDec(std::string(bitCount, '1'));
  // Digit texts order by length first, so thousands of digits are refused at once. Of two
  // negative texts the more negative is the greater.
  constexpr int Beyond = TConversion::CompareFirstGreater;
  const std::string number = negative ? "-" + magnitude : magnitude;
  const bool fits = negative ? isSigned && TConversion::CompareNegDecimal(number, lowest) != Beyond
                             : TConversion::CompareDecimal(magnitude, highest) != Beyond;
  if (!fits) return Refused(Echo(text) + " is outside the range " + lowest + " to " + highest);
  const int hexDigits = width / 4;
  return Fitting(TConversion::HexToBin(negative ? TConversion::NegDecToHex(number, hexDigits)
                                                : TConversion::DecToHex(magnitude, hexDigits)));
}

}  // namespace

TPastedValue TPastedValueReader::Read(const std::string& text, int width, bool isSigned) {
  const std::string_view trimmed = WithoutBlanks(text);
  if (trimmed.empty()) return Refused("The clipboard holds no number");
  const std::optional<TReading> reading = ReadNotation(trimmed);
  if (!reading) return Refused("\"" + Echo(trimmed) + "\" is not a number");
  return reading->Base == 10 ? FitDecimal(*reading, width, isSigned, trimmed)
                             : FitPattern(*reading, width, trimmed);
}
