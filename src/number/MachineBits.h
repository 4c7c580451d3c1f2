#pragma once

#include <cstdint>
#include <string>

// The one crossing between a value held as a machine integer (new code computes that way) and
// the bit text that the value store takes and gives.

// The low width bits of value, most significant first; width is 1 to 64.
std::string BitTextOf(std::uint64_t value, int width);
// Every digit of the width in base 2^bitsPerDigit (1, 3 or 4), most significant first, upper
// case: a digit that the width cuts holds only the bits within it.
std::string DigitTextOf(std::uint64_t value, int width, int bitsPerDigit);
// The number a text of '0' and '1' spells, most significant first; at most 64 characters.
std::uint64_t ValueOfBitText(const std::string& bits);
