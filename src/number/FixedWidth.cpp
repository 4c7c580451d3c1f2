/*
 * Computes on bit patterns held in unsigned 64-bit words, where overflow wraps by definition, and
 * cuts results back to the width. Sign-dependent operations go through SignedValue or IsNegative;
 * unsigned mode uses the plain operators. Operands must have zeros above the width, because
 * comparisons, counts and right shifts read them unmasked.
 */
#include "number/FixedWidth.h"

// Width 8 shifts by 56 and leaves 0xFF; width 0 would shift by 64, which is undefined.
TFixedWidth::TFixedWidth(int width, bool isSigned)
    : Width_(width), Signed_(isSigned), Mask_(~std::uint64_t{0} >> (64 - width)) {}

std::int64_t TFixedWidth::SignedValue(std::uint64_t a) const {
  // Two's complement conversion of the sign-extended pattern, the same on every compiler.
  const std::uint64_t extended = a >> (Width_ - 1) & 1 ? a | ~Mask_ : a;
  // At width 8, 0xFE extends to a pattern whose complement is 1, giving -1 - 1 = -2.
  return extended >> 63 ? -static_cast<std::int64_t>(~extended) - 1
                        : static_cast<std::int64_t>(extended);
}

std::string TFixedWidth::Decimal(std::uint64_t a) const {
  return Signed_ ? std::to_string(SignedValue(a)) : std::to_string(a);
}

bool TFixedWidth::Less(std::uint64_t a, std::uint64_t b) const {
  return Signed_ ? SignedValue(a) < SignedValue(b) : a < b;
}

std::uint64_t TFixedWidth::Divide(std::uint64_t a, std::uint64_t b) const {
  if (!Signed_) return a / b;
  // Dividing by -1 is negating; it is also the one division whose result does not fit.
  if (b == Mask_) return Negate(a);
  return Wrap(static_cast<std::uint64_t>(SignedValue(a) / SignedValue(b)));
}

std::uint64_t TFixedWidth::Remainder(std::uint64_t a, std::uint64_t b) const {
  if (!Signed_) return a % b;
  if (b == Mask_) return 0;
  return Wrap(static_cast<std::uint64_t>(SignedValue(a) % SignedValue(b)));
}

std::uint64_t TFixedWidth::ShiftRight(std::uint64_t a, int count) const {
  // Complementing twice turns the zeros shifted in into ones: at width 8, 0xF0 >> 2 goes through
  // 0x0F and 0x03 to 0xFC.
  return IsNegative(a) ? Complement(Complement(a) >> count) : a >> count;
}

std::uint64_t TFixedWidth::RotateLeft(std::uint64_t a, std::uint64_t count) const {
  const int turn = static_cast<int>(count % static_cast<std::uint64_t>(Width_));
  // Otherwise the right shift below would be by the full width, undefined at 64.
  if (turn == 0) return a;
  return Wrap(a << turn | a >> (Width_ - turn));
}

std::uint64_t TFixedWidth::RotateRight(std::uint64_t a, std::uint64_t count) const {
  const int turn = static_cast<int>(count % static_cast<std::uint64_t>(Width_));
  // A turn of 0 passes the full width, which RotateLeft reduces to 0 again.
  return RotateLeft(a, static_cast<std::uint64_t>(Width_ - turn));
}

int TFixedWidth::PopulationCount(std::uint64_t a) const {
  int count = 0;
  for (; a != 0; a &= a - 1) ++count;
  return count;
}

int TFixedWidth::LeadingZeros(std::uint64_t a) const {
  int count = 0;
  for (int bit = Width_ - 1; bit >= 0 && !(a >> bit & 1); --bit) ++count;
  return count;
}

int TFixedWidth::TrailingZeros(std::uint64_t a) const {
  int count = 0;
  for (int bit = 0; bit < Width_ && !(a >> bit & 1); ++bit) ++count;
  return count;
}

std::uint64_t TFixedWidth::SwapBytes(std::uint64_t a) const {
  if (!SwapsBytes(Width_)) return a;
  std::uint64_t swapped = 0;
  for (int byte = 0; byte < Width_ / 8; ++byte) swapped = swapped << 8 | (a >> (8 * byte) & 0xFF);
  return swapped;
}

std::uint64_t TFixedWidth::ReverseBits(std::uint64_t a) const {
  std::uint64_t reversed = 0;
  for (int bit = 0; bit < Width_; ++bit) reversed = reversed << 1 | (a >> bit & 1);
  return reversed;
}

std::uint64_t TFixedWidth::LowOnes(int count) {
  // A count of 0 would shift by 64, which is undefined.
  return count == 0 ? 0 : ~std::uint64_t{0} >> (64 - count);
}
