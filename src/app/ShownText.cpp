/*
 * Copies a text byte by byte, writing C0 controls (line breaks and tabs too), DEL and two-byte C1
 * controls as \xNN, and leaves other bytes alone, even invalid UTF-8.
 */
#include "app/ShownText.h"

#include <cstdio>

namespace {
std::string Escaped(unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, "\\x%02X", value);
  return text;
}
}  // namespace

std::string ShownText(const std::string& fromFile) {
  std::string shown;
  shown.reserve(fromFile.size());
  for (std::size_t at = 0; at < fromFile.size(); ++at) {
    const unsigned char c = static_cast<unsigned char>(fromFile[at]);
    // U+0080 to U+009F are C2 80 to C2 9F in UTF-8.
    const bool c1 = c == 0xC2 && at + 1 < fromFile.size() &&
                    static_cast<unsigned char>(fromFile[at + 1]) >= 0x80 &&
                    static_cast<unsigned char>(fromFile[at + 1]) <= 0x9F;
    if (c < 0x20 || c == 0x7F) {
      shown += Escaped(c);
    } else if (c1) {
      // Moves on to the second byte, so the pair gives one escape: C2 9B becomes \x9B.
      shown += Escaped(static_cast<unsigned char>(fromFile[++at]));
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}
