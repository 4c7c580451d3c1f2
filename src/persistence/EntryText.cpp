/*
 * Turns settings values into entry texts and back. Writing has one form per type, while reading is
 * more lenient: a boolean is tried as a word first, then as a number, and the caller's fallback is
 * used when neither fits.
 */
#include "persistence/EntryText.h"

#include <limits>
#include <optional>

#include "number/UnitUtils.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a decimal number, [+-]digits[.digits], is other than zero; nothing for any other
// text. The digits are only looked at, never converted, so no length is too long.
std::optional<bool> NumberIsNonZero(const std::string& text) {
  // At least one digit is needed, on either side of the point: ".5" and "5." are non-zero, "-0.00"
  // is zero, while "", "-" and "." are no numbers.
  std::size_t position = 0;
  if (position < text.size() && (text[position] == '+' || text[position] == '-')) ++position;
  bool anyDigit = false;
  bool nonZero = false;
  bool pointSeen = false;
  for (; position < text.size(); ++position) {
    const char c = text[position];
    if (c == '.' && !pointSeen) {
      pointSeen = true;
      continue;
    }
    // A second point also ends here, so "1.2.3" is refused.
    if (!IsDigit(c)) return std::nullopt;
    anyDigit = true;
    nonZero = nonZero || c != '0';
  }
  if (!anyDigit) return std::nullopt;
  return nonZero;
}

bool SameWordIgnoringCase(const std::string& text, const char* word) {
  return QString::fromStdString(text).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString TEntryText::FromBoolean(bool value) {
  return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString TEntryText::FromInteger(int value) { return QString::number(value); }

bool TEntryText::ToBoolean(const std::string& text, bool fallback) {
  if (SameWordIgnoringCase(text, "True")) return true;
  if (SameWordIgnoringCase(text, "False")) return false;
  return NumberIsNonZero(text).value_or(fallback);
}

int TEntryText::ToInteger(const std::string& text, int fallback) {
  // The bounds are those of int, which the narrowing cast below relies on.
  const std::optional<std::int64_t> value =
      TUtils::ToInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return value ? static_cast<int>(*value) : fallback;
}
