#pragma once

#include <cstdint>

// Colours as 32-bit values: plain colours hold red in bits 7..0, green in 15..8 and blue in
// 23..16; system colours are 0xFF000000 plus the index of the system colour. The same values
// are stored in the settings file, so they must not change.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clYellow = 0x0000FFFF;
constexpr TColor clBlue = 0x00FF0000;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clMedGray = 0x00A4A0A0;
constexpr TColor clWindowText = 0xFF000008;
constexpr TColor clBtnFace = 0xFF00000F;
constexpr TColor cl3DDkShadow = 0xFF000015;
constexpr TColor clInfoBk = 0xFF000018;

constexpr bool IsSystemColor(TColor color) { return (color & 0xFF000000u) == 0xFF000000u; }
