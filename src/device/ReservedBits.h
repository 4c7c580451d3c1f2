#pragma once

#include <cstdint>
#include <vector>

// A run of bits that no field covers yet holds set bits: usually a fault in the code that
// wrote the register.
struct TReservedGap {
  int Msb = 0;
  int Lsb = 0;
  // The gap's bits, shifted down.
  std::uint64_t Value = 0;
};

class TReservedBits {
 public:
  TReservedBits() = delete;

  // The gaps between the covered bits, within the lowest width bits, that hold a set bit of
  // value; from the highest down.
  static std::vector<TReservedGap> SetIn(std::uint64_t value, std::uint64_t covered, int width);
};
