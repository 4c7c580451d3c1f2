#include "number/TextCodes.h"

// The quick terminal forms read only texts of printable ASCII without '.' and ',' (they leave
// any other text to the whole command line), and for those the locale's group separator
// changes nothing and every byte is its own code point.

std::string DefaultGroupSeparator() { return {}; }

std::u32string CodePointsOf(std::string_view utf8) {
  std::u32string codes;
  for (const char byte : utf8)
    codes += static_cast<unsigned char>(byte) < 0x80 ? static_cast<char32_t>(byte) : U'\uFFFD';
  return codes;
}

std::string Utf8Of(const std::u32string& codes) {
  std::string text;
  for (const char32_t code : codes) text += code < 0x80 ? static_cast<char>(code) : '?';
  return text;
}
