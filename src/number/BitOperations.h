#pragma once

#include <string>

// The operations of the Edit menu on the value at the current width, for the window model that
// holds the value as bit text. bits is the value most significant bit first, 4 to 64
// characters '0'/'1'; each result has the same length. Each converts to a machine word and
// applies TFixedWidth's operation, the one the expressions use too.
class TBitOperations {
 public:
  TBitOperations() = delete;

  // By one place; a 0 comes in. An arithmetic right shift keeps the sign bit instead.
  static std::string ShiftLeft(const std::string& bits);
  static std::string ShiftRight(const std::string& bits, bool arithmetic);
  // By one place; the bit that leaves at one end comes in at the other.
  static std::string RotateLeft(const std::string& bits);
  static std::string RotateRight(const std::string& bits);

  // Byte order means something from 16 bits on; a 4- or 8-bit value is one byte or less.
  static bool CanSwapBytes(int width);
  // The bytes in reverse order, the bits in each byte kept; unchanged below 16 bits.
  static std::string SwapBytes(const std::string& bits);
  // The last bit first.
  static std::string ReverseBits(const std::string& bits);

  // Two's complement: the minimum stays the minimum, as it has no positive counterpart.
  static std::string Negate(const std::string& bits);
  // All ones plus one is zero; zero minus one is all ones.
  static std::string Increment(const std::string& bits);
  static std::string Decrement(const std::string& bits);
};
