#include "number/ByteText.h"

#include "number/HexDigits.h"

namespace {

// The control characters that C names, and the backslash, with the letter of their escape.
constexpr struct {
  std::uint8_t Byte;
  char Letter;
} NamedEscapes[] = {{0x00, '0'}, {0x07, 'a'}, {0x08, 'b'}, {0x09, 't'}, {0x0A, 'n'},
                    {0x0B, 'v'}, {0x0C, 'f'}, {0x0D, 'r'}, {'\\', '\\'}};

// A byte as itself when it is printable ASCII other than the backslash, else its C escape.
void AppendCharacter(std::string& text, std::uint8_t byte) {
  for (const auto& escape : NamedEscapes) {
    if (escape.Byte == byte) {
      text += {'\\', escape.Letter};
      return;
    }
  }
  if (byte >= 0x20 && byte <= 0x7E)
    text += static_cast<char>(byte);
  else
    text += {'\\', 'x', HexDigitChars[byte >> 4], HexDigitChars[byte & 0xF]};
}

// Length of the sequence a lead byte starts and the range its second byte must lie in; the
// narrowed ranges after E0, ED, F0 and F4 are what rule out overlong forms, surrogates and
// code points above U+10FFFF. Length 0 for a byte that cannot lead.
struct TLead {
  std::size_t Length;
  std::uint8_t SecondLowest;
  std::uint8_t SecondHighest;
};

TLead LeadOf(std::uint8_t lead) {
  if (lead < 0x80) return {1, 0, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string TByteText::Characters(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) AppendCharacter(text, byte);
  return text;
}

std::string TByteText::Utf8(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return "empty";
  std::string text;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const TLead lead = LeadOf(bytes[at]);
    if (lead.Length == 0 || at + lead.Length > bytes.size()) return "not valid UTF-8";
    if (lead.Length > 1) {
      const std::uint8_t second = bytes[at + 1];
      if (second < lead.SecondLowest || second > lead.SecondHighest) return "not valid UTF-8";
      for (std::size_t k = 2; k < lead.Length; ++k)
        if (!IsContinuation(bytes[at + k])) return "not valid UTF-8";
    }
    // The only controls beyond ASCII are C1, U+0080 to U+009F: lead C2, second 80 to 9F.
    const bool isC1 = lead.Length == 2 && bytes[at] == 0xC2 && bytes[at + 1] <= 0x9F;
    if (lead.Length == 1) {
      AppendCharacter(text, bytes[at]);
    } else if (isC1) {
      const std::uint8_t code = bytes[at + 1];
      text += {'\\', 'u', '0', '0', HexDigitChars[code >> 4], HexDigitChars[code & 0xF]};
    } else {
      for (std::size_t k = 0; k < lead.Length; ++k) text += static_cast<char>(bytes[at + k]);
    }
    at += lead.Length;
  }
  return text;
}
