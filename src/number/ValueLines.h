#pragma once

#include <array>
#include <cstdint>
#include <string>

// The texts of a result: binary grouped by 4 ("0b0000 0010"), hexadecimal, octal, unsigned and
// signed decimal, each of every digit of the width.
std::array<std::string, 5> ValueTexts(std::uint64_t value, int width);

// A result as --eval prints it, one line each: binary grouped by 4 ("0b0000 0010"),
// hexadecimal, octal, unsigned and signed decimal, each of every digit of the width.
std::string ValueLines(std::uint64_t value, int width);
