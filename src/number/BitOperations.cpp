#include "number/BitOperations.h"

#include "number/FixedWidth.h"
#include "number/MachineBits.h"

namespace {

int WidthOf(const std::string& bits) { return static_cast<int>(bits.size()); }

// The machine-word operation on the value the bits spell, at their width, given back as bits.
template <typename Operation>
std::string OnWord(const std::string& bits, bool isSigned, Operation operation) {
  const TFixedWidth word(WidthOf(bits), isSigned);
  return BitTextOf(operation(word, ValueOfBitText(bits)), word.Width());
}

}  // namespace

std::string TBitOperations::ShiftLeft(const std::string& bits) {
  return OnWord(bits, false,
                [](const TFixedWidth& word, std::uint64_t a) { return word.ShiftLeft(a, 1); });
}

std::string TBitOperations::ShiftRight(const std::string& bits, bool arithmetic) {
  return OnWord(bits, arithmetic,
                [](const TFixedWidth& word, std::uint64_t a) { return word.ShiftRight(a, 1); });
}

std::string TBitOperations::RotateLeft(const std::string& bits) {
  return OnWord(bits, false,
                [](const TFixedWidth& word, std::uint64_t a) { return word.RotateLeft(a, 1); });
}

std::string TBitOperations::RotateRight(const std::string& bits) {
  return OnWord(bits, false,
                [](const TFixedWidth& word, std::uint64_t a) { return word.RotateRight(a, 1); });
}

bool TBitOperations::CanSwapBytes(int width) { return TFixedWidth::SwapsBytes(width); }

std::string TBitOperations::SwapBytes(const std::string& bits) {
  return OnWord(bits, false,
                [](const TFixedWidth& word, std::uint64_t a) { return word.SwapBytes(a); });
}

std::string TBitOperations::ReverseBits(const std::string& bits) {
  return OnWord(bits, false,
                [](const TFixedWidth& word, std::uint64_t a) { return word.ReverseBits(a); });
}

std::string TBitOperations::Negate(const std::string& bits) {
  return OnWord(bits, false,
                [](const TFixedWidth& word, std::uint64_t a) { return word.Negate(a); });
}

std::string TBitOperations::Increment(const std::string& bits) {
  return OnWord(bits, false,
                [](const TFixedWidth& word, std::uint64_t a) { return word.Add(a, 1); });
}

std::string TBitOperations::Decrement(const std::string& bits) {
  return OnWord(bits, false,
                [](const TFixedWidth& word, std::uint64_t a) { return word.Subtract(a, 1); });
}
