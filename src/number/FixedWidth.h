#pragma once

#include <cstdint>
#include <string>

// Integers of one width (1 to 64 bits) and sign mode, computed as C computes on a type of that
// width with no promotion to a wider one, except that nothing is left undefined: every result
// wraps to the width, and the signed minimum divided by -1 is the minimum again. A value is held
// as its bit pattern, the low Width bits of a std::uint64_t with the bits above them zero.
class TFixedWidth {
 public:
  TFixedWidth(int width, bool isSigned);

  int Width() const { return Width_; }
  bool Signed() const { return Signed_; }
  // The low Width bits of any pattern.
  std::uint64_t Wrap(std::uint64_t pattern) const { return pattern & Mask_; }
  // The value the pattern stands for, read as two's complement (only meaningful when Signed).
  std::int64_t SignedValue(std::uint64_t a) const;
  // The value in decimal, with a '-' when it is negative.
  std::string Decimal(std::uint64_t a) const;
  bool IsNegative(std::uint64_t a) const { return Signed_ && (a >> (Width_ - 1) & 1); }

  std::uint64_t FromTruth(bool truth) const { return truth ? 1 : 0; }
  bool Less(std::uint64_t a, std::uint64_t b) const;

  std::uint64_t Negate(std::uint64_t a) const { return Wrap(0 - a); }
  std::uint64_t Complement(std::uint64_t a) const { return Wrap(~a); }
  std::uint64_t Add(std::uint64_t a, std::uint64_t b) const { return Wrap(a + b); }
  std::uint64_t Subtract(std::uint64_t a, std::uint64_t b) const { return Wrap(a - b); }
  std::uint64_t Multiply(std::uint64_t a, std::uint64_t b) const { return Wrap(a * b); }
  // b is not 0. Signed division truncates toward zero, as C's does.
  std::uint64_t Divide(std::uint64_t a, std::uint64_t b) const;
  std::uint64_t Remainder(std::uint64_t a, std::uint64_t b) const;
  // count is below Width. The right shift is arithmetic when Signed.
  std::uint64_t ShiftLeft(std::uint64_t a, int count) const { return Wrap(a << count); }
  std::uint64_t ShiftRight(std::uint64_t a, int count) const;
  // Any count not below 0; whole turns change nothing.
  std::uint64_t RotateLeft(std::uint64_t a, std::uint64_t count) const;
  std::uint64_t RotateRight(std::uint64_t a, std::uint64_t count) const;

  // The minimum of a signed width has no positive counterpart and stays itself.
  std::uint64_t Absolute(std::uint64_t a) const { return IsNegative(a) ? Negate(a) : a; }
  std::uint64_t Minimum(std::uint64_t a, std::uint64_t b) const { return Less(b, a) ? b : a; }
  std::uint64_t Maximum(std::uint64_t a, std::uint64_t b) const { return Less(a, b) ? b : a; }

  int PopulationCount(std::uint64_t a) const;
  // Of all Width bits: the count of a zero value is Width.
  int LeadingZeros(std::uint64_t a) const;
  int TrailingZeros(std::uint64_t a) const;
  // Byte order means something from 16 bits on; a 4- or 8-bit value is one byte or less.
  static bool SwapsBytes(int width) { return width >= 16; }
  // The bytes in reverse order; a width that does not swap bytes stays as it is.
  std::uint64_t SwapBytes(std::uint64_t a) const;
  std::uint64_t ReverseBits(std::uint64_t a) const;
  // count (0 to Width) ones in the lowest bits.
  static std::uint64_t LowOnes(int count);

 private:
  int Width_;
  bool Signed_;
  std::uint64_t Mask_;
};
