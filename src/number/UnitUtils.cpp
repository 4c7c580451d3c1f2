/*
 * Cuts, pads and tests short texts and converts decimal text to integers. The functions keep no
 * state and return new values. Those on std::string count in bytes, so a character of several
 * UTF-8 bytes counts as several. Counts are checked while still signed, because a negative one
 * cast to size_t would become huge.
 */
#include "number/UnitUtils.h"

#include <QChar>
#include <QList>
#include <algorithm>
#include <charconv>

namespace {

bool IsBlankCode(unsigned code) { return code <= 32; }

}  // namespace

std::string TUtils::Left(const std::string& text, int count) {
  if (count <= 0) return {};
  return text.substr(0, static_cast<std::size_t>(count));
}

std::string TUtils::Right(const std::string& text, int count) {
  if (count <= 0) return {};
  const auto length = static_cast<std::size_t>(count);
  // The length comparison comes first, as the subtraction would wrap for a count beyond the text.
  return length >= text.size() ? text : text.substr(text.size() - length);
}

std::string TUtils::Mid(const std::string& text, int start, int count) {
  const auto offset = static_cast<std::size_t>(std::max(start, 1) - 1);
  // substr throws when the offset lies past the end, so such a start returns an empty text here.
  // Mid("abcdef", 3, 2) has offset 2 and gives "cd".
  if (count <= 0 || offset >= text.size()) return {};
  return text.substr(offset, static_cast<std::size_t>(count));
}

std::string TUtils::DropLeading(const std::string& text, int count) {
  if (count <= 0) return text;
  const auto dropped = static_cast<std::size_t>(count);
  return dropped >= text.size() ? std::string() : text.substr(dropped);
}

std::string TUtils::RepeatText(const std::string& text, int count) {
  std::string repeated;
  if (count <= 0) return repeated;
  repeated.reserve(text.size() * static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

std::string TUtils::EnsureEndsWith(const std::string& text, char suffix) {
  return EnsureEndsWith(text, std::string(1, suffix));
}

std::string TUtils::EnsureEndsWith(const std::string& text, const std::string& suffix) {
  // The size test guards the subtraction in the compare. An empty suffix matches every text, which
  // then comes back unchanged.
  const bool endsWithSuffix = text.size() >= suffix.size() &&
                              text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
  return endsWithSuffix ? text : text + suffix;
}

std::string TUtils::DefaultIfBlank(const std::string& text, const std::string& fallback) {
  // all_of is true for an empty range, so an empty text also gets the fallback.
  const bool blank = std::all_of(text.begin(), text.end(),
                                 [](char c) { return IsBlankCode(static_cast<unsigned char>(c)); });
  return blank ? fallback : text;
}

QString TUtils::DefaultIfBlankWide(const QString& text, const QString& fallback) {
  const bool blank =
      std::all_of(text.begin(), text.end(), [](QChar c) { return IsBlankCode(c.unicode()); });
  return blank ? fallback : text;
}

bool TUtils::IsIntegerText(const std::string& text) {
  if (text.empty()) return false;
  // A lone "0" passes, while "007" and, by the next line, "-0" and "-5" with a zero before the 5
  // are refused.
  if (text.size() > 1 && text[0] == '0') return false;
  if (text.size() > 1 && text[0] == '-' && text[1] == '0') return false;
  // Decoded to code points so that a digit outside the Basic Multilingual Plane is one
  // character; bytes that are not UTF-8 decode to U+FFFD, which is no digit.
  const QList<uint> codePoints =
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
  // The '-' is one byte and one code point, so skipping one element matches the byte test. A '+'
  // is not skipped and fails as a non-digit.
  const auto firstChecked = codePoints.begin() + (text[0] == '-' ? 1 : 0);
  return std::all_of(firstChecked, codePoints.end(),
                     [](uint code) { return QChar::isDigit(static_cast<char32_t>(code)); });
}

std::optional<std::int64_t> TUtils::ToInteger(const std::string& text, std::int64_t lowest,
                                              std::int64_t highest) {
  // from_chars takes a "-" but no "+", and no other sign may follow the one taken here.
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  // Once a '+' has been skipped, first no longer points at the start, so "+-5" is refused here
  // while "-5" goes on.
  if (first == last || *first == '+' || (*first == '-' && first != text.data()))
    return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // Checking end refuses trailing text such as "12a", and error covers values beyond 64 bits as
  // well as a lone "-".
  if (error != std::errc() || end != last || value < lowest || value > highest) return std::nullopt;
  return value;
}
