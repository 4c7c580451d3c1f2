/*
 * Turns the model's colour numbers into Qt colours that suit the desktop's palette. ToQColor is
 * the plain conversion; TextColour and FillColour put replacements for dark palettes before it and
 * fall back on it for colours that have none. TextOnFill makes the same tool-tip decision as
 * FillColour, so the two must change together. The remaining functions mix colours and measure
 * contrast, to keep muted and marked text legible. Functions without a palette parameter that need
 * one read the application's at each call, so a new theme counts from the next call on.
 */
#include "qt/QtColors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Entries are found by Index and not by their place in the table, which has a gap between 24 and
// 26.
struct TSystemColor {
  int Index;
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
};

// The system colour indexes the model can carry, mapped to their nearest palette roles.
constexpr TSystemColor SystemColors[] = {
    {0, QPalette::Active, QPalette::Button},            // scroll bar
    {1, QPalette::Active, QPalette::Window},            // desktop
    {2, QPalette::Active, QPalette::Highlight},         // active caption
    {3, QPalette::Inactive, QPalette::Highlight},       // inactive caption
    {4, QPalette::Active, QPalette::Window},            // menu
    {5, QPalette::Active, QPalette::Base},              // window
    {6, QPalette::Active, QPalette::Shadow},            // window frame
    {7, QPalette::Active, QPalette::WindowText},        // menu text
    {8, QPalette::Active, QPalette::Text},              // window text, on the window colour
    {9, QPalette::Active, QPalette::HighlightedText},   // caption text
    {10, QPalette::Active, QPalette::Button},           // active border
    {11, QPalette::Inactive, QPalette::Button},         // inactive border
    {12, QPalette::Active, QPalette::Dark},             // application workspace
    {13, QPalette::Active, QPalette::Highlight},        // highlight
    {14, QPalette::Active, QPalette::HighlightedText},  // highlighted text
    {15, QPalette::Active, QPalette::Button},           // button face
    {16, QPalette::Active, QPalette::Dark},             // button shadow
    {17, QPalette::Disabled, QPalette::Text},           // grey text
    {18, QPalette::Active, QPalette::ButtonText},       // button text
    {19, QPalette::Inactive, QPalette::WindowText},     // inactive caption text
    {20, QPalette::Active, QPalette::Light},            // button highlight
    {21, QPalette::Active, QPalette::Shadow},           // dark 3D shadow
    {22, QPalette::Active, QPalette::Midlight},         // 3D light
    {23, QPalette::Active, QPalette::ToolTipText},      // tool-tip text
    {24, QPalette::Active, QPalette::ToolTipBase},      // tool-tip background
    {26, QPalette::Active, QPalette::Link},             // hot light
    {27, QPalette::Active, QPalette::Highlight},        // gradient of the active caption
    {28, QPalette::Inactive, QPalette::Highlight},      // gradient of the inactive caption
    {29, QPalette::Active, QPalette::Highlight},        // menu highlight
    {30, QPalette::Active, QPalette::Window},           // menu bar
};

// Counterparts on a dark ground, chosen for a contrast of at least 4.5 to 1 against the
// darkest and the greyest grounds of common dark themes.
struct TDarkCounterpart {
  // The two fields order their bytes differently: a TColor has red in its lowest byte, a QRgb has
  // blue there.
  TColor Color;
  QRgb Dark;
};
// For text drawn on a dark ground, so the counterparts are lighter than the originals.
constexpr TDarkCounterpart DarkTexts[] = {
    {clRed, 0xFF8080},
    {clBlue, 0x8AB4FF},
};
// For grounds under light text, so red becomes darker here although it becomes lighter as a text
// colour.
constexpr TDarkCounterpart DarkFills[] = {
    {clRed, 0xB00000},
    {clMedGray, 0x505050},
};

// Many dark themes give tool tips the button face's colour, which would hide the active pane
// of each toolbar group; the selection's colours then mark it.
bool ToolTipGroundHidden(const QPalette& palette) {
  // The limit applies to the sum over the three channels: a tip 7 steps from the face in each
  // channel gives 21 and counts as hidden, 8 steps give 24 and do not.
  constexpr int LeastDifference = 24;
  const QColor tip = palette.color(QPalette::ToolTipBase);
  const QColor face = palette.color(QPalette::Button);
  return std::abs(tip.red() - face.red()) + std::abs(tip.green() - face.green()) +
             std::abs(tip.blue() - face.blue()) <
         LeastDifference;
}

// Count is deduced from the table, so tables of different lengths can be passed. A colour that is
// not listed gets its plain conversion.
template <size_t Count>
QColor Counterpart(TColor color, const TDarkCounterpart (&table)[Count]) {
  for (const TDarkCounterpart& counterpart : table)
    if (counterpart.Color == color) return QColor(counterpart.Dark);
  return ToQColor(color);
}
}  // namespace

// A plain colour holds red in the low byte, then green, then blue: 0x794E1F gives red 0x1F, green
// 0x4E and blue 0x79. A system colour holds an index in its low 16 bits instead.
QColor ToQColor(TColor color) {
  if (!IsSystemColor(color))
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
  const int index = static_cast<int>(color & 0xFFFF);
  const QPalette palette = QApplication::palette();
  for (const TSystemColor& system : SystemColors)
    if (system.Index == index) return palette.color(system.Group, system.Role);
  // An index the table lacks, such as 25, gets the window's text colour.
  return palette.color(QPalette::WindowText);
}

// Sets the colour in all three groups, so that it also holds in an inactive window or a disabled
// widget. The palette is assigned only after a real difference, because setPalette sends a palette
// change event, and a caller answering that event would otherwise go round without end.
void ShowRoleColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  bool changed = false;
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    if (palette.color(group, role) != colour) {
      palette.setColor(group, role, colour);
      changed = true;
    }
  if (changed) widget.setPalette(palette);
}

// Judges by the palette itself: dark means that the window's ground is darker than its text. Equal
// lightness counts as light.
bool IsDarkPalette(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() <
         palette.color(QPalette::WindowText).lightness();
}

QColor TextColour(TColor color) {
  const QPalette palette = QApplication::palette();
  if (!IsDarkPalette(palette)) return ToQColor(color);
  // Black stands for ordinary text here and would vanish on a dark ground, so the theme's own text
  // colour replaces it.
  if (color == clBlack) return palette.color(QPalette::WindowText);
  return Counterpart(color, DarkTexts);
}

QColor FillColour(TColor color) {
  const QPalette palette = QApplication::palette();
  // Tested before the dark check because a light theme can hide the tool-tip colour as well.
  if (color == clInfoBk && ToolTipGroundHidden(palette)) return palette.color(QPalette::Highlight);
  if (!IsDarkPalette(palette)) return ToQColor(color);
  if (color == clWhite) return palette.color(QPalette::Base);
  return Counterpart(color, DarkFills);
}

// Takes the fill's model colour, not the converted one, since the choice depends on which named
// colour it was.
QColor TextOnFill(TColor fill) {
  const QPalette palette = QApplication::palette();
  if (fill == clInfoBk)
    return palette.color(ToolTipGroundHidden(palette) ? QPalette::HighlightedText
                                                      : QPalette::ToolTipText);
  if (fill == clBtnFace) return palette.color(QPalette::ButtonText);
  return palette.color(QPalette::WindowText);
}

// Under a dark palette the grey lies halfway between the button's text and its face: channels of
// 240 and 50 give 145.
QColor GreyedTextColour() {
  const QPalette palette = QApplication::palette();
  if (!IsDarkPalette(palette)) return palette.color(QPalette::Disabled, QPalette::WindowText);
  const QColor text = palette.color(QPalette::ButtonText);
  const QColor ground = FillColour(clBtnFace);
  return QColor((text.red() + ground.red()) / 2, (text.green() + ground.green()) / 2,
                (text.blue() + ground.blue()) / 2);
}

// The contrast ratio of the WCAG guidelines, from 1 for equal colours to 21 for black and white.
// The larger luminance goes on top, so the order of the arguments does not matter.
double ContrastRatio(const QColor& first, const QColor& second) {
  const auto luminance = [](const QColor& colour) {
    const auto channel = [](int value) {
      const double c = value / 255.0;
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
  };
  const double a = luminance(first);
  const double b = luminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// An amount of 0 gives the first colour and 1 the second; channels of 0 and 200 at 0.35 give 70.
// The amount is not clamped, so callers keep it between 0 and 1.
QColor Mixed(const QColor& from, const QColor& towards, double amount) {
  const auto channel = [amount](int a, int b) {
    return static_cast<int>(std::lround(a + (b - a) * amount));
  };
  return QColor(channel(from.red(), towards.red()), channel(from.green(), towards.green()),
                channel(from.blue(), towards.blue()));
}

// Starts with 35 percent of the ground mixed in and takes 5 points less each time until the
// contrast suffices. Black on white passes at once, as grey 89 at about 7 to 1. Text too weak for
// any muting comes back unchanged.
QColor MutedTextColour(const QColor& text, const QColor& ground) {
  constexpr double LeastContrast = 4.5;
  for (double amount = 0.35; amount > 0; amount -= 0.05) {
    const QColor muted = Mixed(text, ground, amount);
    if (ContrastRatio(muted, ground) >= LeastContrast) return muted;
  }
  return text;
}

// The contrast is measured against the base colour, the ground of lists and text fields, so the
// result is meant for text there.
QColor AccentColour(const QPalette& palette) {
  constexpr double LeastContrast = 4.5;
  const QColor link = palette.color(QPalette::Link);
  return ContrastRatio(link, palette.color(QPalette::Base)) >= LeastContrast
             ? link
             : palette.color(QPalette::Text);
}

QColor ProblemTextColour() {
  // On white, pure red reaches a contrast of only about 4 to 1, this darker red more than 7 to 1.
  return IsDarkPalette(QApplication::palette()) ? TextColour(clRed) : QColor(0xB0, 0x00, 0x00);
}
