#include <gtest/gtest.h>

#include "number/SentValue.h"

namespace {
// A text another program sends: a paste's notation first, else an expression on x; the
// reason of a refusal belongs to the reading that the text looks like.
TEST(SentValue, ReadsANotationOrAnExpressionAndRefusesWithTheFittingReason) {
  const struct {
    const char* Name;
    const char* Text;
    int Width;
    bool Signed;
    const char* Bits;    // when read
    const char* Reason;  // part of the reason when refused
  } cases[] = {
      {"Hex", "0x1F", 8, false, "00011111", nullptr},
      {"SeparatedHex", "0x00'1F", 8, false, "00011111", nullptr},
      {"NegativeWhenSigned", "-3", 8, true, "11111101", nullptr},
      {"NegativeWrapsAsAnExpressionWhenUnsigned", "-3", 8, false, "11111101", nullptr},
      {"ExpressionOnX", "x | 0x80", 8, false, "10000101", nullptr},
      {"ExpressionWithAFunction", "bit(3)", 4, false, "1000", nullptr},
      {"AmbiguousDigitsGetThePastesReason", "017", 8, false, nullptr, "could be"},
      {"TooWideGetsThePastesReason", "0x1FF", 8, false, nullptr, "9 bits"},
      {"BrokenExpressionGetsItsOwnReason", "x + (1", 8, false, nullptr, "column"},
      {"DivisionByZero", "x / 0", 8, false, nullptr, "zero"},
      {"Blank", "   ", 8, false, nullptr, ""},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    const TPastedValue read = ReadSentValue(test.Text, test.Width, test.Signed, 5);
    if (test.Bits != nullptr) {
      ASSERT_TRUE(read.Fits) << read.Reason;
      EXPECT_EQ(read.Bits, test.Bits);
    } else {
      ASSERT_FALSE(read.Fits);
      EXPECT_FALSE(read.Reason.empty());
      EXPECT_NE(read.Reason.find(test.Reason), std::string::npos) << read.Reason;
    }
  }
}
}  // namespace
