/*
 * Makes text fit to print on a terminal: control characters, bidirectional controls and malformed
 * UTF-8 become visible escapes, and the rest passes through byte for byte. Escaped takes one
 * sequence at a time from SequenceAt, while EscapedLines calls it between line breaks so that
 * these survive.
 */
#include "text/TerminalText.h"

#include <cstdint>

namespace {
constexpr char HexDigits[] = "0123456789abcdef";

void AppendHex(std::string& text, std::uint32_t value, int digits) {
  // The highest digit comes first: 0x1b with two digits is shifted by 4 and then 0, giving "1b".
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
    text += HexDigits[(value >> shift) & 15];
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at the start of the text and its code point;
// 0 when the text does not start with one (a stray or cut byte, an overlong form, a
// surrogate, a code point above U+10FFFF).
int SequenceAt(std::string_view text, std::uint32_t& codePoint) {
  // The text must not be empty, which the loop in Escaped ensures.
  const auto lead = static_cast<unsigned char>(text[0]);
  int length = 0;
  std::uint32_t smallest = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    smallest = 0x80;
    codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    smallest = 0x800;
    codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    smallest = 0x10000;
    codePoint = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < static_cast<std::size_t>(length)) return 0;
  for (int index = 1; index < length; ++index) {
    const auto byte = static_cast<unsigned char>(text[index]);
    if (!IsContinuation(byte)) return 0;
    // Each further byte adds six bits: E2 82 AC goes from 0x2 over 0x82 to 0x20AC.
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  // smallest is the lowest code point that needs this length. C0 AF decodes to 0x2F, below 0x80,
  // and is refused as overlong.
  if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return 0;
  return length;
}

bool IsC0OrDelete(std::uint32_t codePoint) {
  // A tab passes, but a line break does not, which is why EscapedLines splits the text first.
  return (codePoint < 0x20 && codePoint != '\t') || codePoint == 0x7F;
}

bool IsC1OrBidirectional(std::uint32_t codePoint) {
  return (codePoint >= 0x80 && codePoint <= 0x9F) || (codePoint >= 0x202A && codePoint <= 0x202E) ||
         (codePoint >= 0x2066 && codePoint <= 0x2069);
}
}  // namespace

std::string TTerminalText::Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  while (!text.empty()) {
    std::uint32_t codePoint = 0;
    const int length = SequenceAt(text, codePoint);
    if (length == 0 || IsC0OrDelete(codePoint)) {
      escaped += "\\x";
      AppendHex(escaped, static_cast<unsigned char>(text[0]), 2);
      // Only one byte goes, so decoding resumes right behind it: E2 41 gives "\xe2" and then A.
      text.remove_prefix(1);
      continue;
    }
    if (IsC1OrBidirectional(codePoint)) {
      escaped += "\\u";
      // Four digits are enough, as the code points chosen here end at 0x2069.
      AppendHex(escaped, codePoint, 4);
    } else {
      escaped.append(text.data(), static_cast<std::size_t>(length));
    }
    text.remove_prefix(static_cast<std::size_t>(length));
  }
  return escaped;
}

std::string TTerminalText::EscapedLines(std::string_view text) {
  std::string escaped;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    escaped += Escaped(text.substr(0, end)) + '\n';
    text.remove_prefix(end + 1);
  }
  // The rest after the last line break, or the whole text when it has none.
  return escaped + Escaped(text);
}
