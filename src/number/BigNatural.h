#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A natural number of any size, for the exact arithmetic that correct rounding of decimal text
// and the exact decimal of a float need. Only the few operations those take.
class TBigNatural {
 public:
  TBigNatural() = default;
  explicit TBigNatural(std::uint64_t value);

  bool IsZero() const { return Limbs_.empty(); }
  // The number of bits up to the highest set one; 0 for zero.
  int BitLength() const;
  // The low 64 bits.
  std::uint64_t Low64() const;

  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
  void MultiplyByPowerOfFive(int exponent);
  void ShiftLeft(int bits);
  void HalveDown();
  // this - other; other must not be greater.
  void Subtract(const TBigNatural& other);
  // Below zero when this is less than other, zero when equal, above zero when greater.
  int Compare(const TBigNatural& other) const;

  // The digits in base ten, without leading zeros; "0" for zero.
  std::string Decimal() const;

 private:
  void Trim();

  // Least significant first, no zero limb at the top.
  std::vector<std::uint32_t> Limbs_;
};
