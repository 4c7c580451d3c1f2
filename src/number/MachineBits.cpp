#include "number/MachineBits.h"

std::string BitTextOf(std::uint64_t value, int width) {
  std::string bits(static_cast<std::size_t>(width), '0');
  for (int bit = 0; bit < width; ++bit)
    if (value >> bit & 1) bits[static_cast<std::size_t>(width - 1 - bit)] = '1';
  return bits;
}

std::uint64_t ValueOfBitText(const std::string& bits) {
  std::uint64_t value = 0;
  for (const char bit : bits) value = value << 1 | (bit == '1' ? 1 : 0);
  return value;
}
