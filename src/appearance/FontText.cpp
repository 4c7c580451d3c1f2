#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

#include "appearance/ColorNames.h"
#include "appearance/Font.h"
#include "number/UnitUtils.h"

// The font text of the settings file. The texts are UTF-8; the separators are ASCII, so the
// parts are cut by bytes, and only the character that a part loses at either end (a quote, a
// blank, a bracket) is measured as a whole UTF-8 character, so that a malformed text never
// leaves half a character in a font's name.

namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The text without count whole characters at its front and count at its back; empty when it
// holds no more than that.
std::string Inner(const std::string& text, int front, int back) {
  std::size_t begin = 0;
  for (int i = 0; i < front && begin < text.size(); ++i) do
      ++begin;
    while (begin < text.size() && IsContinuationByte(text[begin]));
  std::size_t end = text.size();
  for (int i = 0; i < back && end > begin; ++i) do
      --end;
    while (end > begin && IsContinuationByte(text[end]));
  return begin < end ? text.substr(begin, end - begin) : std::string();
}

// The text before the next comma, removed from the rest together with that comma; nothing,
// and the rest untouched, when no comma is left.
std::optional<std::string> TakePart(std::string& rest) {
  const std::size_t comma = rest.find(',');
  if (comma == std::string::npos) return std::nullopt;
  std::string part = rest.substr(0, comma);
  rest.erase(0, comma + 1);
  return part;
}

std::string ColorText(TColor color) {
  const std::string name = TColorNames::NameOf(color);
  if (!name.empty()) return name;
  char digits[10];
  std::snprintf(digits, sizeof digits, "$%08X", static_cast<unsigned>(color));
  return digits;
}

// A colour name, or the 32-bit value that the text spells in decimal or, after "$", in
// hexadecimal.
std::optional<TColor> ColorFromText(const std::string& text) {
  if (const std::optional<TColor> named = TColorNames::ColorOf(text)) return named;
  if (!text.empty() && text[0] == '$') {
    const std::string digits = text.substr(1);
    if (digits.empty() || digits.size() > 8 ||
        digits.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos)
      return std::nullopt;
    TColor color = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), color, 16);
    return color;
  }
  // Negative numbers spell the values with bit 31 set, as a signed 32-bit value does.
  const std::optional<std::int64_t> number = TUtils::ToInteger(
      text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::uint32_t>::max());
  if (!number) return std::nullopt;
  return static_cast<TColor>(static_cast<std::uint32_t>(*number));
}

}  // namespace

std::string TUtils::FontToText(const TFont& font) {
  std::string styles;
  if (font.Bold) styles += "|Bold";
  if (font.Italic) styles += "|Italic";
  if (font.Underline) styles += "|Underline";
  if (font.Strikeout) styles += "|Strikeout";
  if (!styles.empty()) styles.erase(0, 1);
  return "\"" + font.Name + "\", " + std::to_string(font.Size) + ", [" + styles + "], [" +
         ColorText(font.Color) + "]";
}

TFont& TUtils::TextToFont(const std::string& text, TFont& font) {
  if (DefaultIfBlank(text, std::string()).empty()) return font;
  std::string rest = text;

  // "Name", the quotes dropped. Without a comma the name comes out empty and is set so.
  const std::optional<std::string> namePart = TakePart(rest);
  font.Name = namePart ? Inner(*namePart, 1, 1) : std::string();

  // " 8", the blank dropped.
  const std::optional<std::string> sizePart = TakePart(rest);
  const std::optional<std::int64_t> size =
      TUtils::ToInteger(sizePart ? Inner(*sizePart, 1, 0) : std::string(),
                        std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (!size) return font;
  font.Size = static_cast<int>(*size);

  // " [Bold|Italic]", blank and brackets dropped; read after the colour.
  const std::optional<std::string> stylePart = TakePart(rest);
  const std::string styles = "|" + (stylePart ? Inner(*stylePart, 2, 1) : std::string());

  // " [clWindowText]", what is left.
  const std::optional<TColor> color = ColorFromText(Inner(rest, 2, 1));
  if (!color) return font;
  font.Color = *color;

  const auto has = [&styles](const char* style) { return styles.find(style) != std::string::npos; };
  font.Bold = has("|Bold");
  font.Italic = has("|Italic");
  font.Underline = has("|Underline");
  font.Strikeout = has("|Strikeout");
  return font;
}
