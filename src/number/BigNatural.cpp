/*
 * Does exact unsigned arithmetic on a vector of 32-bit limbs, passing carries and borrows from
 * limb to limb. Zero is the empty vector, and operations that can leave a zero limb on top end in
 * Trim, because BitLength, Compare and Decimal rely on a nonzero top limb. The arithmetic changes
 * the number in place, while Decimal divides a copy.
 */
#include "number/BigNatural.h"

#include <algorithm>

TBigNatural::TBigNatural(std::uint64_t value) {
  for (; value != 0; value >>= 32) Limbs_.push_back(static_cast<std::uint32_t>(value));
}

int TBigNatural::BitLength() const {
  if (Limbs_.empty()) return 0;
  int top = 0;
  for (std::uint32_t limb = Limbs_.back(); limb != 0; limb >>= 1) ++top;
  // Limbs {0, 1}, the value 2^32, give 1 * 32 + 1 = 33.
  return static_cast<int>(Limbs_.size() - 1) * 32 + top;
}

std::uint64_t TBigNatural::Low64() const {
  std::uint64_t value = 0;
  if (!Limbs_.empty()) value = Limbs_[0];
  if (Limbs_.size() > 1) value |= static_cast<std::uint64_t>(Limbs_[1]) << 32;
  return value;
}

void TBigNatural::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : Limbs_) {
    // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is still below 2^64.
    const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  // For zero the loop does not run, so the addend itself becomes the first limb.
  if (carry != 0) Limbs_.push_back(static_cast<std::uint32_t>(carry));
  Trim();
}

void TBigNatural::MultiplyByPowerOfFive(int exponent) {
  // 5^13 is the largest power of five that fits a limb.
  constexpr std::uint32_t FiveToThe13 = 1220703125;
  // An exponent of 30 takes two rounds of 13 and leaves 5^4 = 625 for the last multiplication.
  for (; exponent >= 13; exponent -= 13) MultiplyAdd(FiveToThe13, 0);
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 5;
  MultiplyAdd(rest, 0);
}

void TBigNatural::ShiftLeft(int bits) {
  if (Limbs_.empty() || bits <= 0) return;
  const auto whole = static_cast<std::size_t>(bits / 32);
  const int part = bits % 32;
  // Without this test a multiple of 32 would shift a limb right by 32, which is undefined.
  if (part != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : Limbs_) {
      const std::uint32_t shifted = (limb << part) | carry;
      carry = limb >> (32 - part);
      limb = shifted;
    }
    if (carry != 0) Limbs_.push_back(carry);
  }
  Limbs_.insert(Limbs_.begin(), whole, 0);
}

void TBigNatural::HalveDown() {
  std::uint32_t carry = 0;
  // From the top down, as each limb's lowest bit becomes bit 31 of the limb below; the last one is
  // dropped, so 5 gives 2.
  for (std::size_t index = Limbs_.size(); index-- > 0;) {
    const std::uint32_t limb = Limbs_[index];
    Limbs_[index] = (limb >> 1) | (carry << 31);
    carry = limb & 1;
  }
  Trim();
}

void TBigNatural::Subtract(const TBigNatural& other) {
  std::int64_t borrow = 0;
  for (std::size_t index = 0; index < Limbs_.size(); ++index) {
    std::int64_t difference = static_cast<std::int64_t>(Limbs_[index]) - borrow -
                              (index < other.Limbs_.size() ? other.Limbs_[index] : 0);
    borrow = difference < 0 ? 1 : 0;
    // The difference is at least -2^32, so a borrow of one is always enough.
    if (difference < 0) difference += std::int64_t{1} << 32;
    Limbs_[index] = static_cast<std::uint32_t>(difference);
  }
  Trim();
}

int TBigNatural::Compare(const TBigNatural& other) const {
  // More limbs means a greater number only because the top limb is never zero.
  if (Limbs_.size() != other.Limbs_.size()) return Limbs_.size() < other.Limbs_.size() ? -1 : 1;
  for (std::size_t index = Limbs_.size(); index-- > 0;)
    if (Limbs_[index] != other.Limbs_[index]) return Limbs_[index] < other.Limbs_[index] ? -1 : 1;
  return 0;
}

std::string TBigNatural::Decimal() const {
  if (Limbs_.empty()) return "0";
  constexpr std::uint32_t Billion = 1000000000;
  std::vector<std::uint32_t> rest = Limbs_;
  std::string reversed;
  while (!rest.empty()) {
    std::uint64_t remainder = 0;
    for (std::size_t index = rest.size(); index-- > 0;) {
      const std::uint64_t part = (remainder << 32) | rest[index];
      // The remainder is below Billion, so the quotient fits a limb.
      rest[index] = static_cast<std::uint32_t>(part / Billion);
      remainder = part % Billion;
    }
    while (!rest.empty() && rest.back() == 0) rest.pop_back();
    // Inner zeros are kept while a quotient remains: 1000000005 first writes 5 and eight zeros,
    // then 1, all reversed at the end.
    for (int digit = 0; digit < 9 && (remainder != 0 || !rest.empty()); ++digit) {
      reversed += static_cast<char>('0' + remainder % 10);
      remainder /= 10;
    }
  }
  return std::string(reversed.rbegin(), reversed.rend());
}

void TBigNatural::Trim() {
  while (!Limbs_.empty() && Limbs_.back() == 0) Limbs_.pop_back();
}
