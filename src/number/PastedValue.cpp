#include "number/PastedValue.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "number/Conversion.h"
#include "number/HexDigits.h"
#include "number/MessageQuote.h"
#include "number/TextCodes.h"

namespace {

// Longest quote of the pasted text in a reason, in characters.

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

// The marks that may stand between decimal digits in the default locale.
struct TDecimalMarks {
  // The locale's group separator as UTF-8.
  std::string Group;
};

TDecimalMarks DefaultLocaleMarks() { return {DefaultGroupSeparator()}; }

bool IsFractionMark(char c) { return c == '.' || c == ','; }

// The byte length of the digit separator that text starts with, 0 when it starts with none.
// The locales' marks only group decimal digits.
std::size_t SeparatorAtStart(std::string_view text, int base, const TDecimalMarks& marks) {
  const char c = text.front();
  if (c == '_' || c == '\'' || c == ' ') return 1;
  if (base != 10) return 0;
  if (const std::size_t wide = WideSpaceAtStart(text)) return wide;
  return !marks.Group.empty() && StartsWith(text, marks.Group) ? marks.Group.size() : 0;
}

std::size_t LeadingDigitCount(std::string_view text) {
  std::size_t count = 0;
  while (count < text.size() && IsDigitOf(text[count], 10)) ++count;
  return count;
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

// How a text was read: a number, or why not.
struct TNotation {
  enum class TKind { Number, NotANumber, NotAnInteger, Ambiguous };
  TKind Kind = TKind::NotANumber;
  TReading Reading;
  // For Ambiguous: what the text could be, and how to write each so that it is not.
  std::vector<std::string> Names;
  std::vector<std::string> Hints;
  // Plain digits read as decimal though they are also digits of hex or octal.
  bool DecimalByDefault = false;
};

TNotation NumberOf(TReading reading) {
  TNotation notation;
  notation.Kind = TNotation::TKind::Number;
  notation.Reading = std::move(reading);
  return notation;
}

TNotation Failed(TNotation::TKind kind) {
  TNotation notation;
  notation.Kind = kind;
  return notation;
}

// A '.' or ',' that does not group: the rest is a fraction when it is digits and marks only.
TNotation::TKind AfterStrayMark(std::string_view rest) {
  const bool digitsOnly = !rest.empty() && IsDigitOf(rest.back(), 10) &&
                          std::all_of(rest.begin(), rest.end(),
                                      [](char c) { return IsDigitOf(c, 10) || IsFractionMark(c); });
  return digitsOnly ? TNotation::TKind::NotAnInteger : TNotation::TKind::NotANumber;
}

// The reading of text's digits when it holds nothing but digits of the base and single
// separators between them. A locale's '.' or ',' groups three digits; in any other place
// such a mark ends a whole number, and the text is refused as not an integer.
TNotation ReadDigits(int base, bool negative, std::string_view text, const TDecimalMarks& marks) {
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
    const std::size_t separator = SeparatorAtStart(text, base, marks);
    const bool groupsThree = separator != 0 && LeadingDigitCount(text.substr(separator)) == 3;
    if (base == 10 && afterDigit && IsFractionMark(text.front()) && !groupsThree)
      return Failed(AfterStrayMark(text.substr(1)));
    if (separator == 0 || !afterDigit) return Failed(TNotation::TKind::NotANumber);
    text.remove_prefix(separator);
    afterDigit = false;
  }
  // Also refuses a text without digits and one ending in a separator.
  if (!afterDigit) return Failed(TNotation::TKind::NotANumber);
  return NumberOf(std::move(reading));
}

// Whether a digit text means one number whichever base reads it: no leading zero, or at
// most one significant digit ("007" is 7 in every base).
bool SameInEveryBase(const std::string& digits) {
  if (digits.size() < 2 || digits.front() != '0') return true;
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos || first + 1 == digits.size();
}

bool AllBelow(const std::string& digits, char limit) {
  return std::all_of(digits.begin(), digits.end(), [limit](char c) { return c < limit; });
}

// A decimal digit text: read as decimal unless a leading zero makes it a text of another
// base too. A signed text is never a copied hex or binary text, only C's octal.
TNotation DecimalOrAmbiguous(TReading decimal, bool bare) {
  if (SameInEveryBase(decimal.Digits)) return NumberOf(std::move(decimal));
  TNotation notation = Failed(TNotation::TKind::Ambiguous);
  const auto add = [&notation](const char* name, const char* hint) {
    notation.Names.emplace_back(name);
    notation.Hints.emplace_back(hint);
  };
  if (bare) add("hexadecimal", "0x\u2026");
  if (AllBelow(decimal.Digits, '8')) add("octal", "0o\u2026");
  if (bare && AllBelow(decimal.Digits, '2')) add("binary", "0b\u2026");
  if (notation.Names.empty()) return NumberOf(std::move(decimal));
  add("decimal", "0d\u2026");
  return notation;
}

// Hex, or the reading named, which the hint says how to write.
TNotation HexOr(const char* name, const char* hint) {
  TNotation notation = Failed(TNotation::TKind::Ambiguous);
  notation.Names = {"hexadecimal", name};
  notation.Hints = {"0x\u2026", hint};
  return notation;
}

bool IsNumber(const TNotation& notation) { return notation.Kind == TNotation::TKind::Number; }

// "1e3" and "12E5": a power of ten as C and JSON write it. A leading zero ("01E3") is how
// fixed-width hex is copied, and is hex.
bool LooksLikeExponent(std::string_view text) {
  const std::size_t mantissa = LeadingDigitCount(text);
  if (mantissa == 0 || text.front() == '0' || mantissa + 1 >= text.size()) return false;
  if (LowerCase(text[mantissa]) != 'e') return false;
  return LeadingDigitCount(text.substr(mantissa + 1)) == text.size() - mantissa - 1;
}

// "0b" and "0d": lower case they are prefixes. Upper case, followed by digits of their base,
// they are just as well the start of a bare hex text such as a copied "0B10".
TNotation ReadBinaryOrDecimalPrefix(std::string_view text, const TDecimalMarks& marks) {
  const bool binary = LowerCase(text[1]) == 'b';
  const TNotation prefixed =
      ReadDigits(binary ? 2 : 10, false, WithoutIntegerSuffix(text.substr(2)), marks);
  if (text[1] == 'b' || text[1] == 'd') return prefixed;
  const TNotation hex = ReadDigits(16, false, text, marks);
  if (!IsNumber(hex)) return prefixed;
  if (!IsNumber(prefixed)) return hex;
  return binary ? HexOr("binary", "0b\u2026") : HexOr("decimal", "0d\u2026");
}

TNotation ReadNotation(std::string_view text, const TDecimalMarks& marks) {
  // Checked before the prefixes, as "0BADh" is hex to an assembler, not binary.
  if (text.size() > 1 && LowerCase(text.back()) == 'h')
    return ReadDigits(16, false, text.substr(0, text.size() - 1), marks);
  struct TPrefix {
    std::string_view Text;
    int Base;
  };
  for (const TPrefix prefix : {TPrefix{"0x", 16}, TPrefix{"#", 16}, TPrefix{"0o", 8}}) {
    if (StartsWith(text, prefix.Text, true))
      return ReadDigits(prefix.Base, false, WithoutIntegerSuffix(text.substr(prefix.Text.size())),
                        marks);
  }
  if (StartsWith(text, "0b", true) || StartsWith(text, "0d", true))
    return ReadBinaryOrDecimalPrefix(text, marks);

  const bool negative = text.front() == '-';
  const bool hasSign = negative || text.front() == '+';
  if (hasSign) {
    text.remove_prefix(1);
    if (StartsWith(text, "0d", true))
      return ReadDigits(10, negative, WithoutIntegerSuffix(text.substr(2)), marks);
  }
  TNotation decimal = ReadDigits(10, negative, WithoutIntegerSuffix(text), marks);
  if (IsNumber(decimal)) {
    const bool plainDigits = !hasSign && decimal.Reading.Digits == text;
    decimal = DecimalOrAmbiguous(std::move(decimal.Reading), !hasSign);
    decimal.DecimalByDefault =
        plainDigits && text.size() > 1 && text.front() != '0' && IsNumber(decimal);
    return decimal;
  }
  if (hasSign) return decimal;
  TNotation hex = ReadDigits(16, false, text, marks);
  if (!IsNumber(hex)) return decimal;
  if (LooksLikeExponent(text)) return HexOr("a power of ten", "its decimal digits");
  return hex;
}

// "a, b or c" of the words.
std::string ListOf(const std::vector<std::string>& words) {
  std::string list;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) list += i + 1 == words.size() ? " or " : ", ";
    list += words[i];
  }
  return list;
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
    return Refused(EchoOf(text) + " needs " + std::to_string(needed) + " bits; the width is " +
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
  const int hexDigits = width / 4;
  // Unsigned, a negative number wraps to the width as C and the calculation wrap it, as long
  // as its magnitude is a number of the width.
  if (negative && !isSigned) {
    if (TConversion::CompareDecimal(magnitude, highest) == Beyond)
      return Refused(EchoOf(text) + " does not wrap to " + std::to_string(width) +
                     " bits: its magnitude is above " + highest);
    TPastedValue wrapped =
        Fitting(TConversion::HexToBin(TConversion::NegDecToHex(number, hexDigits)));
    wrapped.Note = EchoOf(text) + " wraps to " + TConversion::BinToUnsignedDec(wrapped.Bits) +
                   " at " + std::to_string(width) + " bits unsigned";
    return wrapped;
  }
  const bool fits = negative ? TConversion::CompareNegDecimal(number, lowest) != Beyond
                             : TConversion::CompareDecimal(magnitude, highest) != Beyond;
  if (!fits) return Refused(EchoOf(text) + " is outside the range " + lowest + " to " + highest);
  return Fitting(TConversion::HexToBin(negative ? TConversion::NegDecToHex(number, hexDigits)
                                                : TConversion::DecToHex(magnitude, hexDigits)));
}

}  // namespace

TPastedValue TPastedValueReader::Read(const std::string& text, int width, bool isSigned) {
  const std::string_view trimmed = WithoutBlanks(text);
  if (trimmed.empty()) return Refused("The clipboard holds no number");
  const TNotation notation = ReadNotation(trimmed, DefaultLocaleMarks());
  switch (notation.Kind) {
    case TNotation::TKind::NotANumber:
      return Refused(Quoted(EchoOf(trimmed)) + " is not a number");
    case TNotation::TKind::NotAnInteger:
      return Refused(Quoted(EchoOf(trimmed)) + " is not an integer");
    case TNotation::TKind::Ambiguous:
      return Refused(EchoOf(trimmed) + " could be " + ListOf(notation.Names) + "; write " +
                     ListOf(notation.Hints));
    case TNotation::TKind::Number:
      break;
  }
  const TReading& reading = notation.Reading;
  TPastedValue value = reading.Base == 10 ? FitDecimal(reading, width, isSigned, trimmed)
                                          : FitPattern(reading, width, trimmed);
  if (value.Fits && value.Note.empty() && notation.DecimalByDefault)
    value.Note =
        EchoOf(trimmed) + " read as decimal; write 0x\u2026, 0o\u2026 or 0b\u2026 for another base";
  return value;
}

std::string TPastedValueReader::NotationOf(int base, const std::string& digits) {
  switch (base) {
    case 2:
      return "0b" + digits;
    case 8:
      return "0o" + digits;
    case 16:
      return "0x" + digits;
    default:
      return !digits.empty() && digits[0] == '-' ? "-0d" + digits.substr(1) : "0d" + digits;
  }
}
