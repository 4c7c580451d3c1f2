#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The value as machine integers, so that tests can check the digit-text arithmetic of the
// program against the processor's.

// A decimal text of an optional '-' and digits 0-9 only; nullopt for any other text and for
// a number that does not fit in 64 bits.
std::optional<std::int64_t> ParseSigned(const std::string& decimal);
std::optional<std::uint64_t> ParseUnsigned(const std::string& decimal);

// The low width bits of the value, most significant first.
std::string BitsOf(std::uint64_t value, int width);
// The low width bits of a decimal text's value in two's complement; a text ParseSigned or
// ParseUnsigned takes.
std::string BitsOfDecimal(const std::string& decimal, int width);

// A BitString read unsigned, or in two's complement (its first character is the sign bit).
std::uint64_t UnsignedOf(const std::string& bits);
std::int64_t SignedOf(const std::string& bits);
