/*
 * Writes texts, lists and numbers as pieces of JSON. JsonText walks the bytes, copies the UTF-8
 * sequences that SequenceLength accepts and escapes or replaces the rest; JsonList joins its
 * results, and the optional JsonHex adds null to the plain one.
 */
#include "app/JsonText.h"

#include <cstdio>

namespace {
std::string Unicode(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "\\u%04x", value);
  return text;
}

// The length of the UTF-8 sequence that starts at index, or 0 when none does.
std::size_t SequenceLength(std::string_view text, std::size_t index) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(index);
  // 0x80 to 0xBF only continue a sequence, and C0 and C1 could only start overlong forms.
  const std::size_t length = lead < 0x80   ? 1
                             : lead < 0xC2 ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
  // Also keeps the reads below within the text when its last sequence is cut short.
  if (length == 0 || index + length > text.size()) return 0;
  for (std::size_t next = 1; next < length; ++next)
    if ((byte(index + next) & 0xC0) != 0x80) return 0;
  // No overlong three- or four-byte forms, no surrogates, nothing above U+10FFFF.
  const unsigned char second = length > 1 ? byte(index + 1) : 0;
  // Refused by these four lines, for example: E0 80 AF (an overlong "/"), ED A0 80 (U+D800) and F4
  // 90 80 80 (U+110000).
  if (lead == 0xE0 && second < 0xA0) return 0;
  if (lead == 0xED && second >= 0xA0) return 0;
  if (lead == 0xF0 && second < 0x90) return 0;
  if (lead == 0xF4 && second >= 0x90) return 0;
  return length;
}
}  // namespace

std::string JsonText(std::string_view text) {
  std::string json = "\"";
  for (std::size_t index = 0; index < text.size();) {
    const char c = text[index];
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
      ++index;
      continue;
    }
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      json += Unicode(static_cast<unsigned char>(c));
      ++index;
      continue;
    }
    const std::size_t length = SequenceLength(text, index);
    if (length == 0) {
      json += "\\ufffd";
      ++index;
      continue;
    }
    // U+0080 to U+009F, the C1 controls.
    if (length == 2 && static_cast<unsigned char>(c) == 0xC2 &&
        static_cast<unsigned char>(text[index + 1]) <= 0x9F) {
      json += Unicode(static_cast<unsigned char>(text[index + 1]));
      index += 2;
      continue;
    }
    json.append(text.substr(index, length));
    index += length;
  }
  return json + "\"";
}

std::string JsonList(const std::vector<std::string>& texts) {
  std::string json = "[";
  for (std::size_t index = 0; index < texts.size(); ++index) {
    if (index > 0) json += ',';
    json += JsonText(texts[index]);
  }
  return json + "]";
}

std::string JsonHex(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "\"0x%llX\"", static_cast<unsigned long long>(value));
  return text;
}

std::string JsonHex(const std::optional<std::uint64_t>& value) {
  return value ? JsonHex(*value) : std::string("null");
}
