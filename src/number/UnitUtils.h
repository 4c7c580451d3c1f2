#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

struct TFont;

// Text helpers shared across the program. Positions count from 1, and a count of 0 or less
// means no characters, so callers need no bounds checks of their own.
class TUtils {
 public:
  TUtils() = delete;

  // The first (last) count characters, or the whole text when it is shorter.
  static std::string Left(const std::string& text, int count);
  static std::string Right(const std::string& text, int count);
  // At most count characters from position start on; a start below 1 counts as 1.
  static std::string Mid(const std::string& text, int start, int count);
  // The text without its first count characters.
  static std::string DropLeading(const std::string& text, int count);
  static std::string RepeatText(const std::string& text, int count);

  // The text with the suffix appended unless it already ends with it; "" gives the suffix.
  static std::string EnsureEndsWith(const std::string& text, char suffix);
  static std::string EnsureEndsWith(const std::string& text, const std::string& suffix);

  // The fallback when the text holds nothing but characters with codes 0 to 32, else the text
  // untouched.
  static std::string DefaultIfBlank(const std::string& text, const std::string& fallback);
  static QString DefaultIfBlankWide(const QString& text, const QString& fallback);

  // True for an optional '-' followed by decimal digits without a leading zero, or a lone "0".
  // A lone "-" passes too. Digits are classified by Unicode, so a decimal digit of another
  // script passes here although the conversion from decimal rejects it.
  static bool IsIntegerText(const std::string& text);

  // The value of a decimal integer: an optional "+" or "-" and ASCII digits, nothing else.
  // Nothing for any other text, or when the value lies outside lowest..highest.
  static std::optional<std::int64_t> ToInteger(const std::string& text, std::int64_t lowest,
                                               std::int64_t highest);

  // The font as one line of text, as the settings file keeps it (in src/appearance, with the
  // font and colour types):
  // "Courier New", 8, [Bold|Italic], [clWindowText]. A colour without a name is written as "$"
  // and its 8 hexadecimal digits.
  static std::string FontToText(const TFont& font);
  // Takes a font text apart at its commas; each part changes the font at once: the name, the
  // size, the colour, then the styles. A part that does not read ends the work silently and
  // leaves the changes made before it. A blank text changes nothing. Returns the font.
  static TFont& TextToFont(const std::string& text, TFont& font);
};
