#include "number/BitOperations.h"

#include <algorithm>

namespace {

constexpr std::size_t BitsPerByte = 8;
constexpr int SmallestSwappedWidth = 16;

// Adds one when ending is '0', subtracts one when it is '1': from the right, each bit flips up
// to and including the first that equals ending. When none does, all flip: the value wraps.
std::string StepByOne(const std::string& bits, char ending) {
  std::string result = bits;
  for (auto bit = result.rbegin(); bit != result.rend(); ++bit) {
    const bool ends = *bit == ending;
    *bit = *bit == '1' ? '0' : '1';
    if (ends) break;
  }
  return result;
}

}  // namespace

std::string TBitOperations::ShiftLeft(const std::string& bits) {
  std::string result(bits, 1);
  result += '0';
  return result;
}

std::string TBitOperations::ShiftRight(const std::string& bits, bool arithmetic) {
  std::string result(1, arithmetic ? bits.front() : '0');
  result.append(bits, 0, bits.size() - 1);
  return result;
}

std::string TBitOperations::RotateLeft(const std::string& bits) {
  std::string result = bits;
  std::rotate(result.begin(), result.begin() + 1, result.end());
  return result;
}

std::string TBitOperations::RotateRight(const std::string& bits) {
  std::string result = bits;
  std::rotate(result.rbegin(), result.rbegin() + 1, result.rend());
  return result;
}

bool TBitOperations::CanSwapBytes(int width) { return width >= SmallestSwappedWidth; }

std::string TBitOperations::SwapBytes(const std::string& bits) {
  if (!CanSwapBytes(static_cast<int>(bits.size()))) return bits;
  std::string result;
  result.reserve(bits.size());
  for (std::size_t byteEnd = bits.size(); byteEnd > 0; byteEnd -= BitsPerByte)
    result.append(bits, byteEnd - BitsPerByte, BitsPerByte);
  return result;
}

std::string TBitOperations::ReverseBits(const std::string& bits) {
  return std::string(bits.rbegin(), bits.rend());
}

std::string TBitOperations::Negate(const std::string& bits) {
  // Invert and add one, in one pass: the bits up to and including the lowest '1' stay, the
  // ones above it flip.
  std::string result = bits;
  const std::size_t lowestOne = bits.find_last_of('1');
  if (lowestOne == std::string::npos) return result;
  for (std::size_t i = 0; i < lowestOne; ++i) result[i] = result[i] == '1' ? '0' : '1';
  return result;
}

std::string TBitOperations::Increment(const std::string& bits) { return StepByOne(bits, '0'); }

std::string TBitOperations::Decrement(const std::string& bits) { return StepByOne(bits, '1'); }
