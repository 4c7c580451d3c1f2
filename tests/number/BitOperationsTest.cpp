/*
 * Checks one-step operations on words kept as texts of binary digits, in two ways. The first test
 * runs a table of operations over edge values and random values, and compares each with the same
 * operation done on a 64-bit integer and masked to the width. The second sets the operations
 * against the expression evaluator, given an expression that should mean the same. Both tests
 * belong to one parameterized suite, so each runs at every width listed in its instantiation.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "MachineValue.h"
#include "number/BitOperations.h"
#include "number/Expression.h"
#include "number/MachineBits.h"

// Every operation against the machine's 64-bit arithmetic, masked to the width.

namespace {

using TBits = TBitOperations;

// One row of the comparison: the operation under test and its counterpart on integers. Both are
// plain function pointers, so a lambda used here cannot capture anything.
struct TOperation {
  const char* Name;
  std::string (*Apply)(const std::string& bits);
  // The machine's result on the value at the width; bits above the width are masked off after.
  std::uint64_t (*Expected)(std::uint64_t value, int width);
};

std::uint64_t SignExtended(std::uint64_t value, int width) {
  return static_cast<std::uint64_t>(SignedOf(BitsOf(value, width)));
}

// Takes bits from the lowest up, and each one taken pushes the earlier ones higher. At width 4,
// 0001 gives 1 first and then three shifts, ending as 1000.
std::uint64_t Reversed(std::uint64_t value, int width) {
  std::uint64_t reversed = 0;
  for (int bit = 0; bit < width; ++bit) reversed = reversed << 1 | ((value >> bit) & 1);
  return reversed;
}

// The value arrives already masked, which the right-hand parts rely on: in RotateLeft, v >> (w -
// 1) is then just the top bit. At width 4, 1001 becomes 10010 | 1 = 10011, and the later mask
// leaves 0011. For SwapBytes the 64-bit swap leaves the wanted bytes at the top, so they are
// shifted down: 0x1234 at width 16 comes back as 0x3412.
const TOperation Operations[] = {
    {"ShiftLeft", TBits::ShiftLeft, [](std::uint64_t v, int) { return v << 1; }},
    {"ShiftRight logical", [](const std::string& b) { return TBits::ShiftRight(b, false); },
     [](std::uint64_t v, int) { return v >> 1; }},
    {"ShiftRight arithmetic", [](const std::string& b) { return TBits::ShiftRight(b, true); },
     [](std::uint64_t v, int w) {
       // The shift has to copy the word's own sign bit, not bit 63. At width 8, 0x80 must give
       // 0xC0; shifted without the extension it would give 0x40.
       return static_cast<std::uint64_t>(static_cast<std::int64_t>(SignExtended(v, w)) >> 1);
     }},
    {"RotateLeft", TBits::RotateLeft, [](std::uint64_t v, int w) { return v << 1 | v >> (w - 1); }},
    {"RotateRight", TBits::RotateRight,
     [](std::uint64_t v, int w) { return v >> 1 | v << (w - 1); }},
    {"SwapBytes", TBits::SwapBytes,
     [](std::uint64_t v, int w) { return w < 16 ? v : __builtin_bswap64(v) >> (64 - w); }},
    {"ReverseBits", TBits::ReverseBits, Reversed},
    {"Negate", TBits::Negate, [](std::uint64_t v, int) { return 0 - v; }},
    {"Increment", TBits::Increment, [](std::uint64_t v, int) { return v + 1; }},
    {"Decrement", TBits::Decrement, [](std::uint64_t v, int) { return v - 1; }},
};

class BitOperationsAtWidth : public ::testing::TestWithParam<int> {};

TEST_P(BitOperationsAtWidth, MatchMachineArithmetic) {
  const int width = GetParam();
  // Shifting a 64-bit value by 64 is undefined, so the full width has its own case.
  const std::uint64_t mask = width == 64 ? ~0ULL : (1ULL << width) - 1;
  const std::uint64_t signBit = 1ULL << (width - 1);
  // Where carries, signs and wrap-arounds turn; the byte pattern tells each byte apart.
  std::vector<std::uint64_t> values = {0,       1,           mask,        mask - 1,
                                       signBit, signBit - 1, signBit + 1, 0x0123456789ABCDEF};
  // A fixed seed for each width, so a failure comes back with the same values on the next run.
  std::mt19937_64 random(0xb170b5u + static_cast<unsigned>(width));
  for (int i = 0; i < 2000; ++i) values.push_back(random());

  EXPECT_EQ(TBits::CanSwapBytes(width), width >= 16);
  for (const std::uint64_t value : values) {
    const std::string bits = BitsOf(value & mask, width);
    for (const TOperation& operation : Operations) {
      // Masked before the operation so that no stray high bits shift in, and after it to drop a
      // carry: at width 8, 0xFF + 1 becomes 0.
      const std::uint64_t expected = operation.Expected(value & mask, width) & mask;
      ASSERT_EQ(operation.Apply(bits), BitsOf(expected, width)) << operation.Name << " of " << bits;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWidth, BitOperationsAtWidth, ::testing::Values(4, 8, 16, 32, 64),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Width" + std::to_string(info.param);
                         });

// The Edit menu's operations and the expressions that name them give the same word.
TEST_P(BitOperationsAtWidth, AgreeWithTheExpressionsThatNameThem) {
  const int width = GetParam();
  // The same text x >> 1 stands twice, since only the signedness decides whether zeros or the sign
  // bit are shifted in.
  const struct {
    const char* Expression;
    bool IsSigned;
    std::string (*Apply)(const std::string& bits);
  } pairs[] = {
      {"x << 1", false, TBits::ShiftLeft},
      {"x >> 1", false, [](const std::string& b) { return TBits::ShiftRight(b, false); }},
      {"x >> 1", true, [](const std::string& b) { return TBits::ShiftRight(b, true); }},
      {"rol(x, 1)", false, TBits::RotateLeft},
      {"ror(x, 1)", false, TBits::RotateRight},
      {"bswap(x)", false, TBits::SwapBytes},
      {"rev(x)", false, TBits::ReverseBits},
      {"-x", true, TBits::Negate},
      {"x + 1", false, TBits::Increment},
      {"x - 1", false, TBits::Decrement},
  };
  std::mt19937_64 random(0x5eed + static_cast<unsigned>(width));
  for (int i = 0; i < 200; ++i) {
    const std::string bits = BitTextOf(random(), width);
    for (const auto& pair : pairs) {
      const TExpressionResult result =
          TExpression::Evaluate(pair.Expression, ValueOfBitText(bits), width, pair.IsSigned);
      ASSERT_TRUE(result.Ok) << pair.Expression << ": " << result.Reason;
      // Compared as texts of the full width, so leading zeros count as well.
      ASSERT_EQ(BitTextOf(result.Value, width), pair.Apply(bits))
          << pair.Expression << " of " << bits;
    }
  }
}

}  // namespace
