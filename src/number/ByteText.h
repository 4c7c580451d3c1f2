#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Bytes shown as text, for reading rather than for pasting into source code: what cannot be
// shown as it is is escaped C-style, and a backslash is doubled so that an escape is never
// mistaken for the characters it is made of.
class TByteText {
 public:
  TByteText() = delete;

  // One character per byte: printable ASCII (0x20 to 0x7E) as it is, and \0, \a, \b, \t, \n,
  // \v, \f, \r, \\ or \xNN (upper case hex) for the others.
  static std::string Characters(const std::vector<std::uint8_t>& bytes);

  // The bytes as UTF-8 text with the control characters escaped: C0 and DEL as Characters
  // escapes them, C1 as \u0080 to \u009F (a code point, not its two bytes). "not valid UTF-8"
  // for an overlong form, a surrogate, a code point above U+10FFFF or a broken sequence, and
  // "empty" for no bytes.
  static std::string Utf8(const std::vector<std::uint8_t>& bytes);
};
