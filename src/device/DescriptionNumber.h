#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A number as device descriptions write it: decimal, 0x hexadecimal, # or 0b binary, with a
// K, M or G suffix where vendors use one, whitespace around it tolerated.
std::optional<std::uint64_t> DescriptionNumber(const std::string& text);

// A named value's number, whose binary digits may be x (don't care): the value and the mask
// of the digits that count.
struct TMaskedNumber {
  std::uint64_t Value = 0;
  std::uint64_t CareMask = ~std::uint64_t{0};
};
std::optional<TMaskedNumber> DescriptionMaskedNumber(const std::string& text);
