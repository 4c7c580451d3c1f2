/*
 * Writes a layout as C macros, one _Pos and _Msk pair per distinct field name, in the order of the
 * fields.
 */
#include "fields/CHeader.h"

#include <set>

#include "number/HexDigits.h"

namespace {

std::string HexOf(std::uint64_t value) {
  std::string digits;
  // The lowest digit comes out first, so each goes in at the front; 0 still takes one turn and
  // gives "0x0".
  do {
    digits.insert(digits.begin(), HexDigitChars[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  return "0x" + digits;
}

// A comment's text cannot end the comment early.
std::string CommentText(std::string text) {
  for (std::size_t at = text.find("*/"); at != std::string::npos; at = text.find("*/", at))
    text.replace(at, 2, "* /");
  // Line breaks become blanks; the cast keeps UTF-8 bytes, negative where char is signed, from
  // counting as control characters.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  return text;
}

}  // namespace

std::string TCHeader::Of(const TFieldLayout& layout, const std::string& layoutName) {
  std::string text = "/* " + CommentText(layoutName) + " */\n";
  std::set<std::string> written;
  for (const TField& field : layout.Fields) {
    if (!written.insert(field.Name).second) continue;
    // Unsigned long is 32 bits on some targets; a field above bit 31 needs the wider type.
    const char* suffix = field.High > 31 ? "ULL" : "UL";
    // A field in bits 6..4 has ones 0x7, which the macro shifts back up by _Pos.
    const std::uint64_t ones = field.Mask() >> field.Low;
    if (!field.Description.empty()) text += "/* " + CommentText(field.Description) + " */\n";
    text += "#define " + field.Name + "_Pos " + std::to_string(field.Low) + "U\n";
    text +=
        "#define " + field.Name + "_Msk (" + HexOf(ones) + suffix + " << " + field.Name + "_Pos)\n";
  }
  return text;
}
