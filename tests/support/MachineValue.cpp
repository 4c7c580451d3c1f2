/*
 * Converts between decimal texts, bit texts and 64-bit integers with the processor's own
 * arithmetic. Both parsers share one template, and the decimal-to-bits path tries them in turn
 * before it cuts the result to the width.
 */
#include "MachineValue.h"

#include <charconv>
#include <stdexcept>

namespace {
template <typename TInteger>
std::optional<TInteger> Parse(const std::string& decimal) {
  TInteger value = 0;
  const char* end = decimal.data() + decimal.size();
  const auto [stop, error] = std::from_chars(decimal.data(), end, value);
  // The whole text must be consumed, so "12a" fails although 12 was read. A minus is accepted only
  // when TInteger is signed.
  if (decimal.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}
}  // namespace

std::optional<std::int64_t> ParseSigned(const std::string& decimal) {
  return Parse<std::int64_t>(decimal);
}

std::optional<std::uint64_t> ParseUnsigned(const std::string& decimal) {
  return Parse<std::uint64_t>(decimal);
}

std::string BitsOf(std::uint64_t value, int width) {
  std::string bits;
  for (int bit = width - 1; bit >= 0; --bit) bits += ((value >> bit) & 1u) != 0 ? '1' : '0';
  return bits;
}

std::string BitsOfDecimal(const std::string& decimal, int width) {
  // Unsigned goes first, since values from 2^63 up fit only there; "-1" fails it, parses as
  // signed, and gives 11111111 at width 8.
  if (const auto value = ParseUnsigned(decimal)) return BitsOf(*value, width);
  if (const auto value = ParseSigned(decimal))
    return BitsOf(static_cast<std::uint64_t>(*value), width);
  throw std::invalid_argument("not a 64-bit decimal number: " + decimal);
}

std::uint64_t UnsignedOf(const std::string& bits) {
  std::uint64_t value = 0;
  for (const char bit : bits) value = (value << 1) | (bit == '1' ? 1u : 0u);
  return value;
}

std::int64_t SignedOf(const std::string& bits) {
  const std::uint64_t value = UnsignedOf(bits);
  const auto width = bits.size();
  // A shift by 64 would be undefined, and at that width the cast alone gives the sign. For "1000"
  // the value is 8 - 16 = -8.
  if (width == 0 || width >= 64 || bits[0] == '0') return static_cast<std::int64_t>(value);
  // In unsigned arithmetic, which wraps: at 63 bits the signed difference would overflow.
  return static_cast<std::int64_t>(value - (std::uint64_t{1} << width));
}
