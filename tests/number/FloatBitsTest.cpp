/*
 * Checks the texts, classes and neighbours that TFloatBits works out for half, single and double
 * patterns. Fixed tables hold known answers, and finite values are also compared with
 * IndependentExactDecimal, which does its sums on decimal digit strings through Doubled and
 * Halved, so an error in the program's arithmetic isn't repeated here. The last test sends random
 * patterns through three kinds of text and back through TFloatTextReader. Patterns travel as
 * 64-bit integers with the format beside them, so one loop serves the three formats.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "number/FloatBits.h"
#include "number/FloatReading.h"
#include "number/FloatText.h"

namespace {

const TFloatFormat& H = HalfFloat;
const TFloatFormat& S = SingleFloat;
const TFloatFormat& D = DoubleFloat;

// An exact decimal worked out apart from the program's own arithmetic: the significand's digits
// doubled, or halved, once per power of two, on a decimal text with a point. Halving a decimal
// adds at most one digit, so no step rounds.
std::string Doubled(const std::string& digits) {
  std::string result(digits.size(), '0');
  int carry = 0;
  // Works from the last digit so the carry moves left: 65 gives 0 carry 1, then 13, so 3 carry 1,
  // and the leading 1 makes 130.
  for (std::size_t index = digits.size(); index-- > 0;) {
    const int twice = 2 * (digits[index] - '0') + carry;
    result[index] = static_cast<char>('0' + twice % 10);
    carry = twice / 10;
  }
  return carry != 0 ? "1" + result : result;
}

// The digits of a number with `point` of them after the point, halved.
std::string Halved(const std::string& digits) {
  std::string result;
  int remainder = 0;
  // The extra 0 gives the last remainder a place to go, so the result is one digit longer: 5
  // becomes 25, and 1 becomes 05. The caller counts that digit as one more after the point, which
  // is why the leading zero must stay.
  for (const char digit : digits + "0") {
    const int value = 10 * remainder + (digit - '0');
    result += static_cast<char>('0' + value / 2);
    remainder = value % 2;
  }
  return result;
}

std::string IndependentExactDecimal(const TFloatFormat& format, std::uint64_t pattern) {
  const bool negative = (pattern & format.SignBit()) != 0;
  const auto exponentField =
      static_cast<int>((pattern >> format.FractionBits) & format.MaximumExponentField());
  std::uint64_t significand = pattern & format.FractionMask();
  if (exponentField != 0) significand |= 1ULL << format.FractionBits;
  // A zero exponent field stands for the same power as field 1, but without the hidden bit added
  // above. For the half 0x0001 this is 1 - 15 - 10 = -24, so the 1 is halved 24 times.
  int power = (exponentField == 0 ? 1 : exponentField) - format.Bias() - format.FractionBits;
  std::string digits = std::to_string(significand);
  std::size_t afterPoint = 0;
  for (; power > 0; --power) digits = Doubled(digits);
  for (; power < 0; ++power, ++afterPoint) digits = Halved(digits);
  if (digits.size() <= afterPoint) digits.insert(0, afterPoint + 1 - digits.size(), '0');
  std::string text = digits.substr(0, digits.size() - afterPoint);
  // Strips leading zeros but keeps the last digit, so a value below one still starts with 0; for
  // all zeros the search gives npos and the size decides.
  text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
  std::string fraction = digits.substr(digits.size() - afterPoint);
  // For all zeros the search returns npos, and npos + 1 is 0, so the whole fraction goes and an
  // integer gets no point.
  fraction.erase(fraction.find_last_not_of('0') + 1);
  if (!fraction.empty()) text += "." + fraction;
  return (negative ? "-" : "") + text;
}

// One pattern with its expected texts. Exact may be null where the decimal is too long to write
// out; the independent calculation then checks the value alone.
struct TExactCase {
  const char* Name;
  const TFloatFormat& Format;
  std::uint64_t Bits;
  const char* Exact;
  const char* Hexadecimal;
  const char* Class;
};

const TExactCase ExactCases[] = {
    {"a tenth", S, 0x3DCCCCCD, "0.100000001490116119384765625", "0x1.99999ap-4", "normal"},
    {"a tenth", D, 0x3FB999999999999A, "0.1000000000000000055511151231257827021181583404541015625",
     "0x1.999999999999ap-4", "normal"},
    {"a tenth", H, 0x2E66, "0.0999755859375", "0x1.998p-4", "normal"},
    {"one", S, 0x3F800000, "1", "0x1p+0", "normal"},
    {"minus 2^24", S, 0xCB800000, "-16777216", "-0x1p+24", "normal"},
    {"largest half", H, 0x7BFF, "65504", "0x1.ffcp+15", "normal"},
    {"smallest half subnormal", H, 0x0001, "0.000000059604644775390625", "0x0.004p-14",
     "subnormal"},
    {"largest single subnormal", S, 0x007FFFFF, nullptr, "0x0.fffffep-126", "subnormal"},
    {"smallest single subnormal", S, 0x00000001, nullptr, "0x0.000002p-126", "subnormal"},
    {"largest double", D, 0x7FEFFFFFFFFFFFFF,
     "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
     "86327668781715404589535143824642343213268894641827684675467035375169860499105765512820762"
     "45490090389328944075868508455133942304583236903222948165808559332123348274797826204144723"
     "168738177180919299881250404026184124858368",
     "0x1.fffffffffffffp+1023", "normal"},
    {"smallest double subnormal", D, 0x0000000000000001, nullptr, "0x0.0000000000001p-1022",
     "subnormal"},
    {"minus zero", D, 0x8000000000000000, "-0", "-0x0p+0", "zero"},
    {"zero", H, 0x0000, "0", "0x0p+0", "zero"},
    {"infinity", S, 0x7F800000, "inf", "inf", "infinity"},
    {"minus infinity", H, 0xFC00, "-inf", "-inf", "infinity"},
    {"quiet NaN", S, 0x7FC00000, "nan", "nan", "quiet NaN"},
    {"signalling NaN", D, 0xFFF0000000000001, "-nan", "-nan", "signalling NaN"},
};

TEST(FloatBitsTest, TellsTheExactValueTheHexFormAndTheClass) {
  for (const TExactCase& c : ExactCases) {
    SCOPED_TRACE(std::string(c.Name) + " as " + c.Format.Name);
    const std::string exact = TFloatBits::ExactDecimal(c.Format, c.Bits);
    if (c.Exact != nullptr) {
      EXPECT_EQ(exact, c.Exact);
    }
    const std::string cls = TFloatBits::Classification(c.Format, c.Bits);
    EXPECT_EQ(cls, c.Class);
    // Infinities and NaNs have no decimal digits to work out, so only the table checks them.
    if (cls != "infinity" && cls.find("NaN") == std::string::npos) {
      EXPECT_EQ(exact, IndependentExactDecimal(c.Format, c.Bits));
    }
    EXPECT_EQ(TFloatBits::CHexadecimal(c.Format, c.Bits), c.Hexadecimal);
  }
  // 2^-1074 has 751 digits after its point.
  EXPECT_EQ(TFloatBits::ExactDecimal(D, 1).size(), 2 + 1074u);
}

// A pattern with its neighbours towards plus and minus infinity. For negative numbers, going up
// makes the pattern smaller: -1 goes from 0xBFF0000000000000 to 0xBFEFFFFFFFFFFFFF.
struct TStepCase {
  const char* Name;
  const TFloatFormat& Format;
  std::uint64_t From;
  std::uint64_t Up;
  std::uint64_t Down;
};

const TStepCase StepCases[] = {
    {"one", S, 0x3F800000, 0x3F800001, 0x3F7FFFFF},
    {"largest finite up to infinity", H, 0x7BFF, 0x7C00, 0x7BFE},
    {"infinity stays up", S, 0x7F800000, 0x7F800000, 0x7F7FFFFF},
    {"minus infinity stays down", D, 0xFFF0000000000000, 0xFFEFFFFFFFFFFFFF, 0xFFF0000000000000},
    {"zero to the smallest subnormals", H, 0x0000, 0x0001, 0x8001},
    {"minus zero to the smallest subnormals", H, 0x8000, 0x0001, 0x8001},
    {"smallest subnormal through zero", S, 0x00000001, 0x00000002, 0x00000000},
    {"minus smallest subnormal through zero", S, 0x80000001, 0x80000000, 0x80000002},
    {"largest subnormal to the smallest normal", S, 0x007FFFFF, 0x00800000, 0x007FFFFE},
    {"minus one", D, 0xBFF0000000000000, 0xBFEFFFFFFFFFFFFF, 0xBFF0000000000001},
    {"a NaN stays", S, 0x7FC00123, 0x7FC00123, 0x7FC00123},
    {"a signalling NaN stays", H, 0xFC01, 0xFC01, 0xFC01},
};

TEST(FloatBitsTest, StepsToTheAdjacentFloatAsNextafterDoes) {
  for (const TStepCase& c : StepCases) {
    SCOPED_TRACE(std::string(c.Name) + " as " + c.Format.Name);
    EXPECT_EQ(TFloatBits::NextUp(c.Format, c.From), c.Up);
    EXPECT_EQ(TFloatBits::NextDown(c.Format, c.From), c.Down);
  }
}

// Every text the program writes for a float reads back to its bits.
TEST(FloatBitsTest, RandomPatternsReadBackFromEveryTextOfThem) {
  std::mt19937_64 random(27);
  for (const TFloatFormat* format : {&H, &S, &D}) {
    SCOPED_TRACE(format->Name);
    int mismatches = 0;
    for (int round = 0; round < 100000; ++round) {
      // Cuts the 64 random bits to the format's width; the higher bits belong to no half or single
      // and could never read back.
      const std::uint64_t bits = random() & format->WidthMask();
      const std::string cls = TFloatBits::Classification(*format, bits);
      // A NaN's text is just nan or -nan, without its payload, so it can't give back the same
      // bits. Infinities stay in.
      if (cls.find("NaN") != std::string::npos) continue;
      for (const std::string& text :
           {TFloatBits::ExactDecimal(*format, bits), TFloatBits::CHexadecimal(*format, bits),
            TFloatReading::Shortest(*format, bits)}) {
        const TFloatTextResult back = TFloatTextReader::Read(text, *format);
        // The counter moves only on a mismatch and starts again for each format, so at most five
        // failures are printed per format.
        if ((!back.Ok || back.Bits != bits) && ++mismatches <= 5)
          ADD_FAILURE() << std::hex << bits << ": \"" << text << "\" reads as " << back.Bits << " "
                        << back.Reason;
      }
    }
  }
}

}  // namespace
