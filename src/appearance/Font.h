#pragma once

#include <string>

#include "appearance/Colors.h"

// A font as the model sees it: what the settings file can carry and the font dialogs change.
struct TFont {
  std::string Name;
  int Size = 8;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikeout = false;
  TColor Color = clWindowText;

  bool operator==(const TFont& other) const {
    return Name == other.Name && Size == other.Size && Bold == other.Bold &&
           Italic == other.Italic && Underline == other.Underline && Strikeout == other.Strikeout &&
           Color == other.Color;
  }
  bool operator!=(const TFont& other) const { return !(*this == other); }
};
