#include "app/JsonText.h"

#include <cstdio>

namespace {
std::string Unicode(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "\\u%04x", value);
  return text;
}
}  // namespace

std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (std::size_t at = 0; at < text.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    const bool c1 = c == 0xC2 && at + 1 < text.size() &&
                    static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[at + 1]) <= 0x9F;
    if (c == '"' || c == '\\') {
      json += '\\';
      json += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      json += Unicode(c);
    } else if (c1) {
      json += Unicode(static_cast<unsigned char>(text[++at]));
    } else {
      json += static_cast<char>(c);
    }
  }
  return json + "\"";
}

std::string JsonHex(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "\"0x%llX\"", static_cast<unsigned long long>(value));
  return text;
}

std::string JsonHex(const std::optional<std::uint64_t>& value) {
  return value ? JsonHex(*value) : std::string("null");
}
