/*
 * Walks the bits from the highest down, stepping over covered ones, and reports an uncovered run
 * only when value has a set bit in it.
 */
#include "device/ReservedBits.h"

std::vector<TReservedGap> TReservedBits::SetIn(std::uint64_t value, std::uint64_t covered,
                                               int width) {
  std::vector<TReservedGap> gaps;
  int bit = width > 64 ? 63 : width - 1;
  while (bit >= 0) {
    if ((covered >> bit) & 1) {
      --bit;
      continue;
    }
    const int msb = bit;
    while (bit >= 0 && !((covered >> bit) & 1)) --bit;
    const int lsb = bit + 1;
    const int gapWidth = msb - lsb + 1;
    // Shifting a 64-bit value by 64 is undefined, so a gap of full width takes its mask directly.
    const std::uint64_t ones =
        gapWidth >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << gapWidth) - 1;
    const std::uint64_t bits = (value >> lsb) & ones;
    if (bits != 0) gaps.push_back({msb, lsb, bits});
  }
  return gaps;
}
