/*
 * Translates between colour values and their names through one constant table that both directions
 * search from the top. Going from value to name needs the exact value; going from name to value
 * ignores letter case. A miss is an ordinary result either way, an empty string or nullopt, so the
 * caller must decide what to do with it.
 */
#include "appearance/ColorNames.h"

#include <algorithm>

namespace {
struct TNamedColor {
  const char* Name;
  TColor Color;
};

// Index 15 gives 0xFF00000F, the same value as clBtnFace in Colors.h.
constexpr TColor SystemColor(TColor index) { return 0xFF000000u + index; }

// The red byte is the lowest, so clMaroon, 0x80, is a half-bright red and clNavy, 0x800000, a
// blue. Index 25 has no entry, so NameOf(0xFF000019) is empty.
constexpr TNamedColor NamedColors[] = {
    {"clBlack", 0x00000000},
    {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},
    {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},
    {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},
    {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},
    {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},
    {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},
    {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},
    {"clWhite", 0x00FFFFFF},
    {"clMoneyGreen", 0x00C0DCC0},
    {"clSkyBlue", 0x00F0CAA6},
    {"clCream", 0x00F0FBFF},
    {"clMedGray", 0x00A4A0A0},
    {"clDefault", 0x20000000},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", SystemColor(0)},
    {"clBackground", SystemColor(1)},
    {"clActiveCaption", SystemColor(2)},
    {"clInactiveCaption", SystemColor(3)},
    {"clMenu", SystemColor(4)},
    {"clWindow", SystemColor(5)},
    {"clWindowFrame", SystemColor(6)},
    {"clMenuText", SystemColor(7)},
    {"clWindowText", SystemColor(8)},
    {"clCaptionText", SystemColor(9)},
    {"clActiveBorder", SystemColor(10)},
    {"clInactiveBorder", SystemColor(11)},
    {"clAppWorkSpace", SystemColor(12)},
    {"clHighlight", SystemColor(13)},
    {"clHighlightText", SystemColor(14)},
    {"clBtnFace", SystemColor(15)},
    {"clBtnShadow", SystemColor(16)},
    {"clGrayText", SystemColor(17)},
    {"clBtnText", SystemColor(18)},
    {"clInactiveCaptionText", SystemColor(19)},
    {"clBtnHighlight", SystemColor(20)},
    {"cl3DDkShadow", SystemColor(21)},
    {"cl3DLight", SystemColor(22)},
    {"clInfoText", SystemColor(23)},
    {"clInfoBk", SystemColor(24)},
    {"clHotLight", SystemColor(26)},
    {"clGradientActiveCaption", SystemColor(27)},
    {"clGradientInactiveCaption", SystemColor(28)},
    {"clMenuHighlight", SystemColor(29)},
    {"clMenuBar", SystemColor(30)},
};

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The names are ASCII, so folding ASCII letters alone compares them without regard to case,
// whatever the C locale says of other bytes.
bool SameTextIgnoringCase(const std::string& text, const std::string& name) {
  // The sizes are compared first because std::equal takes its length from text alone and would
  // read past the end of a shorter name.
  return text.size() == name.size() &&
         std::equal(text.begin(), text.end(), name.begin(),
                    [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}
}  // namespace

std::string TColorNames::NameOf(TColor color) {
  // Values are compared whole, with no nearest match: 0x000000FE is not clRed and has no name.
  for (const TNamedColor& named : NamedColors)
    if (named.Color == color) return named.Name;
  return {};
}

std::optional<TColor> TColorNames::ColorOf(const std::string& name) {
  for (const TNamedColor& named : NamedColors)
    if (SameTextIgnoringCase(name, named.Name)) return named.Color;
  return std::nullopt;
}
