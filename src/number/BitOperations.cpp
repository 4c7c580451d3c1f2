/*
 * Turns bit text into a machine word, applies one TFixedWidth operation and spells the result as
 * bit text again. Every operation that returns text goes through OnWord, which takes the width
 * from the text's length, so no width is passed or stored.
 */
#include "number/BitOperations.h"

#include "number/FixedWidth.h"
#include "number/MachineBits.h"

namespace {

// The machine-word operation on the value the bits spell, at their width, given back as bits.
template <typename Operation, typename... Arguments>
std::string OnWord(const std::string& bits, bool isSigned, Operation operation,
                   Arguments... arguments) {
  // Leading zeros count towards the width: "0001" is a 4-bit word, not a 1-bit one.
  const TFixedWidth word(static_cast<int>(bits.size()), isSigned);
  return BitTextOf((word.*operation)(ValueOfBitText(bits), arguments...), word.Width());
}

constexpr std::uint64_t One = 1;

}  // namespace

std::string TBitOperations::ShiftLeft(const std::string& bits) {
  return OnWord(bits, false, &TFixedWidth::ShiftLeft, 1);
}

std::string TBitOperations::ShiftRight(const std::string& bits, bool arithmetic) {
  // The signedness of the word selects the kind of shift: "1000" gives "1100" when arithmetic and
  // "0100" otherwise.
  return OnWord(bits, arithmetic, &TFixedWidth::ShiftRight, 1);
}

std::string TBitOperations::RotateLeft(const std::string& bits) {
  return OnWord(bits, false, &TFixedWidth::RotateLeft, One);
}

std::string TBitOperations::RotateRight(const std::string& bits) {
  return OnWord(bits, false, &TFixedWidth::RotateRight, One);
}

bool TBitOperations::CanSwapBytes(int width) { return TFixedWidth::SwapsBytes(width); }

std::string TBitOperations::SwapBytes(const std::string& bits) {
  return OnWord(bits, false, &TFixedWidth::SwapBytes);
}

std::string TBitOperations::ReverseBits(const std::string& bits) {
  return OnWord(bits, false, &TFixedWidth::ReverseBits);
}

std::string TBitOperations::Negate(const std::string& bits) {
  // An unsigned word serves here, since two's complement negation yields the same bits either way:
  // "0001" gives "1111".
  return OnWord(bits, false, &TFixedWidth::Negate);
}

std::string TBitOperations::Increment(const std::string& bits) {
  return OnWord(bits, false, &TFixedWidth::Add, One);
}

std::string TBitOperations::Decrement(const std::string& bits) {
  return OnWord(bits, false, &TFixedWidth::Subtract, One);
}
