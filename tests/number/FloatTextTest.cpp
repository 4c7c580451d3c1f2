/*
 * Feeds TFloatTextReader::Read decimal, hexadecimal and special-value texts and compares the bits,
 * fit, note or refusal it returns with literal expectations. The tests run tables of rows under a
 * trace that identifies the failing row. Rounding is tried from three sides: ties and format
 * limits, texts that a detour through a double would round differently, and decimals hundreds of
 * digits long. For the detour, the C library and the bit helpers compute the other answer, so
 * those rows prove themselves. The last test checks refusals, each with its reason and the offset
 * it concerns.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "number/FloatBits.h"
#include "number/FloatText.h"

// Float texts rounded into each format, written from IEEE 754's rounding to nearest, ties to
// even: one line a case.

namespace {

const TFloatFormat& H = HalfFloat;
const TFloatFormat& S = SingleFloat;
const TFloatFormat& D = DoubleFloat;
constexpr TFloatFit Exact = TFloatFit::Exact;
constexpr TFloatFit Rounded = TFloatFit::Rounded;
constexpr TFloatFit Over = TFloatFit::Overflow;
constexpr TFloatFit Under = TFloatFit::Underflow;

// One text with the pattern expected in one format. The format is a reference, so a row can be
// initialized but not assigned; a text tried in several formats gets a row for each.
struct TConversionCase {
  const char* Name;
  const char* Text;
  const TFloatFormat& Format;
  // The pattern sits in the low bits whatever the format's width: 1.5 as a half is 0x3E00 with the
  // upper 48 bits zero.
  std::uint64_t Bits;
  // Underflow marks a text below the smallest normal number that had to be rounded.
  // 5.9604644775390625e-8 is exactly the smallest half subnormal and stays Exact, while 6.1034e-5
  // is Underflow even though it rounds up to the smallest normal, 0x0400.
  TFloatFit Fit;
};

// Halves from 2048 to 4096 lie 2 apart, so 2049 is midway between 0x6800 and 0x6801 and goes to
// the even 0x6800, while 2051, between 0x6801 and 0x6802, goes up. The same rule sets the overflow
// threshold: 65520 is midway between 65504 and 65536, and the tie goes to 65536, which a half
// can't hold, so the result is infinity.
const TConversionCase ConversionCases[] = {
    {"one and a half", "1.5", H, 0x3E00, Exact},
    {"one and a half", "1.5", S, 0x3FC00000, Exact},
    {"one and a half", "1.5", D, 0x3FF8000000000000, Exact},
    {"C float suffix", "1.5f", S, 0x3FC00000, Exact},
    {"minus a tenth", "-0.1", H, 0xAE66, Rounded},
    {"minus a tenth", "-0.1", S, 0xBDCCCCCD, Rounded},
    {"minus a tenth", "-0.1", D, 0xBFB999999999999A, Rounded},
    {"plus sign", "+2", S, 0x40000000, Exact},
    {"blanks around", "  \t0.5\n", S, 0x3F000000, Exact},
    {"point first", ".25", S, 0x3E800000, Exact},
    {"point last", "4.", S, 0x40800000, Exact},
    {"exponent letter case", "6.5504E4", H, 0x7BFF, Exact},
    {"zero", "0", D, 0, Exact},
    {"minus zero", "-0.000e5", S, 0x80000000, Exact},
    {"zero with a huge exponent", "0e999999999999", D, 0, Exact},
    {"a third", "0.333333333333333333333333333333", D, 0x3FD5555555555555, Rounded},
    // Halfway between two neighbours: the one with the even fraction wins.
    {"2049 ties down to even", "2049", H, 0x6800, Rounded},
    {"2051 ties up to even", "2051", H, 0x6802, Rounded},
    {"2^24 + 1 ties down to even", "16777217", S, 0x4B800000, Rounded},
    {"2^24 + 3 ties up to even", "16777219", S, 0x4B800002, Rounded},
    {"2^53 + 1 ties down to even", "9007199254740993", D, 0x4340000000000000, Rounded},
    {"2^53 + 3 ties up to even", "9007199254740995", D, 0x4340000000000002, Rounded},
    {"just above a tie rounds up", "2049.0000001", H, 0x6801, Rounded},
    // The largest finite number and the overflow threshold, halfway to the next power of two.
    {"largest half", "65504", H, 0x7BFF, Exact},
    {"just below the half threshold", "65519.999", H, 0x7BFF, Rounded},
    {"the half threshold ties to infinity", "65520", H, 0x7C00, Over},
    {"above the largest half", "1e5", H, 0x7C00, Over},
    {"largest single", "3.4028234663852886e38", S, 0x7F7FFFFF, Rounded},
    {"just below the single threshold", "340282356779733661637539395458142568447.9", S, 0x7F7FFFFF,
     Rounded},
    {"the single threshold", "340282356779733661637539395458142568448", S, 0x7F800000, Over},
    {"largest double", "1.7976931348623157e308", D, 0x7FEFFFFFFFFFFFFF, Rounded},
    {"just below the double threshold", "1.797693134862315807e308", D, 0x7FEFFFFFFFFFFFFF, Rounded},
    {"just above the double threshold", "1.797693134862315808e308", D, 0x7FF0000000000000, Over},
    {"negative overflow", "-1e39", S, 0xFF800000, Over},
    {"an exponent beyond any", "1e99999999999999999999", D, 0x7FF0000000000000, Over},
    // The smallest subnormal, and the ties on both sides of it.
    {"smallest half subnormal", "5.9604644775390625e-8", H, 0x0001, Exact},
    {"half the smallest half ties to zero", "2.98023223876953125e-8", H, 0x0000, Under},
    {"just above half the smallest half", "2.98023223876953126e-8", H, 0x0001, Under},
    {"smallest single subnormal", "1.4e-45", S, 0x00000001, Under},
    {"1e-40 becomes a single subnormal", "1e-40", S, 0x000116C2, Under},
    {"smallest double subnormal", "4.9406564584124654e-324", D, 0x0000000000000001, Under},
    {"below half the smallest double", "2e-324", D, 0, Under},
    {"far below everything", "-1e-99999", D, 0x8000000000000000, Under},
    {"a subnormal rounds up to the smallest normal", "6.1034e-5", H, 0x0400, Under},
    {"smallest normal half", "6.103515625e-5", H, 0x0400, Exact},
    // C's hexadecimal floats, and ones with more digits than any format keeps.
    {"hex float", "0x1.8p3", S, 0x41400000, Exact},
    {"hex float without a leading digit", "-0x.8p-1", D, 0xBFD0000000000000, Exact},
    {"hex float without an exponent", "0x10", H, 0x4C00, Exact},
    {"hex float with letters in either case", "0X1.FFCP15", H, 0x7BFF, Exact},
    {"hex float with a suffix", "0x1p-2f", S, 0x3E800000, Exact},
    {"hex float 0.1 as a single", "0x1.99999ap-4", S, 0x3DCCCCCD, Exact},
    {"hex digits beyond the double tie to even", "0x1.00000000000008p0", D, 0x3FF0000000000000,
     Rounded},
    {"hex digits beyond the double round up", "0x1.000000000000080000000000000000000000001p0", D,
     0x3FF0000000000001, Rounded},
    {"hex digits beyond the single", "0x1.fffffffffffffffffffffp0", S, 0x40000000, Rounded},
    {"hex overflow", "0x1p128", S, 0x7F800000, Over},
    {"hex smallest single subnormal", "0x1p-149", S, 0x00000001, Exact},
    {"hex far below", "0x1p-99999999999", S, 0, Under},
    // The spellings of the specials.
    {"inf", "inf", S, 0x7F800000, Exact},
    {"minus inf", "-inf", H, 0xFC00, Exact},
    {"infinity in capitals", "INFINITY", D, 0x7FF0000000000000, Exact},
    {"nan is quiet with no payload", "nan", S, 0x7FC00000, Exact},
    {"minus nan", "-nan", S, 0xFFC00000, Exact},
    {"NaN in mixed case", "NaN", H, 0x7E00, Exact},
    {"nan with a hex payload", "nan(0x123)", S, 0x7FC00123, Exact},
    {"nan with a decimal payload", "nan(291)", D, 0x7FF8000000000123, Exact},
    {"nan with an empty payload", "nan()", H, 0x7E00, Exact},
    {"largest half payload", "nan(0x1ff)", H, 0x7FFF, Exact},
};

TEST(FloatTextTest, ConvertsEachCaseToItsBits) {
  for (const TConversionCase& c : ConversionCases) {
    // Several rows share a name, so the trace adds the text and the format to tell them apart.
    SCOPED_TRACE(std::string(c.Name) + " \"" + c.Text + "\" as " + c.Format.Name);
    const TFloatTextResult result = TFloatTextReader::Read(c.Text, c.Format);
    // Overflow and underflow still count as Ok. The assertion is fatal because the bits of a
    // refused text mean nothing here; it ends the test, so later rows don't run.
    ASSERT_TRUE(result.Ok) << result.Reason;
    EXPECT_EQ(result.Bits, c.Bits);
    EXPECT_EQ(result.Fit, c.Fit);
    // A note must be present exactly when the number left the format's normal range, so both a
    // missing and a needless note fail.
    EXPECT_EQ(result.Note.empty(), c.Fit == Exact || c.Fit == Rounded) << result.Note;
  }
}

// 1e-40 is about 71362.4 steps of 2^-149, the spacing of single subnormals, so it becomes 71362
// steps, the 0x116C2 of the table above. 1e-50 is below half a step and becomes 0.
TEST(FloatTextTest, NotesSayWhatTheNumberBecame) {
  EXPECT_EQ(TFloatTextReader::Read("1e5", H).Note,
            "Too large for a half float: it becomes infinity");
  EXPECT_EQ(TFloatTextReader::Read("-1e5", H).Note,
            "Too large for a half float: it becomes -infinity");
  EXPECT_EQ(TFloatTextReader::Read("1e-50", S).Note, "Too small for a single float: it becomes 0");
  EXPECT_EQ(TFloatTextReader::Read("1e-40", S).Note,
            "Below the normal range of a single float: it becomes the nearest subnormal");
}

// The double nearest to the text, as the C library reads it.
double LibraryDouble(const char* text) { return std::strtod(text, nullptr); }

// Copying the bytes is the defined way to see a double's representation: a cast would convert the
// value, and reading through a pointer to another type would break the aliasing rules.
std::uint64_t BitsOfDouble(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::uint32_t BitsOfFloat(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Texts just off a point halfway between two halves or singles, so close that their nearest
// double is the halfway point itself: rounding that double again ties to even, away from the
// side the text lies on.
struct TDoubleRoundingCase {
  const char* Name;
  const char* Text;
  const TFloatFormat& Format;
  std::uint64_t Bits;
};

// In the first row 1.00048828125 is 1 + 2^-11, midway between 0x3C00 and 0x3C01, and the text lies
// 1e-17 above it. Doubles just above 1 are about 2.2e-16 apart, so the nearest one is the tie
// itself, which then goes to the even 0x3C00. Rounded once, the text gives 0x3C01.
const TDoubleRoundingCase DoubleRoundingCases[] = {
    {"just above the tie between 1 and the next half", "1.00048828125000001", H, 0x3C01},
    {"just below the tie between 0x3C01 and 0x3C02", "1.00146484374999999", H, 0x3C01},
    {"just above the tie between 1 and the next single", "1.000000059604644775390625001", S,
     0x3F800001},
    {"just below the tie between 0x3F800001 and 0x3F800002", "1.000000178813934326171874999", S,
     0x3F800001},
    {"just below the tie between the largest single subnormal and the smallest normal",
     "1.1754942807573642917e-38", S, 0x007FFFFF},
};

TEST(FloatTextTest, RoundsOnceWhereRoundingThroughADoubleGoesWrong) {
  for (const TDoubleRoundingCase& c : DoubleRoundingCases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(TFloatTextReader::Read(c.Text, c.Format).Bits, c.Bits);
    // The route through the double really gives another pattern: the case is a real one.
    const double nearest = LibraryDouble(c.Text);
    // A single can be rounded by the language's own conversion from double. C++ has no such
    // built-in step for the half rows, so the double is written out as decimal text and read again
    // in the target format.
    const std::uint64_t twice =
        c.Format.Width() == 32
            ? BitsOfFloat(static_cast<float>(nearest))
            : TFloatTextReader::Read(TFloatBits::ExactDecimal(D, BitsOfDouble(nearest)), c.Format)
                  .Bits;
    // Guards the table, not the reader. A row in the double format would fail here, as its detour
    // gives the same bits.
    EXPECT_NE(twice, c.Bits);
  }
}

// The point halfway between 1 and the double above it, every digit.
const std::string DoubleTieAboveOne = "1.00000000000000011102230246251565404236316680908203125";

TEST(FloatTextTest, ReadsEveryDigitOfLongDecimals) {
  struct TLongCase {
    const char* Name;
    std::string Text;
    std::uint64_t Bits;
  };
  // The tie has 54 digits: a 1 and the 53 decimals of 2^-53. With 745 zeros that makes 799, so the
  // appended 1 is the 800th digit and alone lifts the text off the tie, from the even pattern to
  // the next one. In the last row 10^-801 times 10^800 is 0.1.
  const TLongCase cases[] = {
      {"the tie itself goes to even", DoubleTieAboveOne + std::string(745, '0'),
       0x3FF0000000000000},
      {"a one as the 800th digit decides", DoubleTieAboveOne + std::string(745, '0') + "1",
       0x3FF0000000000001},
      {"a one far beyond the 800th digit decides", DoubleTieAboveOne + std::string(5000, '0') + "1",
       0x3FF0000000000001},
      {"800 digits of a third", "0." + std::string(800, '3'), 0x3FD5555555555555},
      {"800 nines", std::string(800, '9'), 0x7FF0000000000000},
      {"800 leading zeros", "0." + std::string(800, '0') + "1e800", 0x3FB999999999999A},
  };
  for (const TLongCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TFloatTextResult result = TFloatTextReader::Read(c.Text, D);
    ASSERT_TRUE(result.Ok) << result.Reason;
    EXPECT_EQ(result.Bits, c.Bits);
  }
}

TEST(FloatTextTest, RefusesWhatIsNotAFloatWithTheReasonAndItsPlace) {
  struct TRefusalCase {
    const char* Text;
    const char* Reason;
    // Counted in bytes from the start of the text, blanks included. When the text ends too early
    // it equals the text's length: 3 for three blanks, 2 for 1e.
    std::size_t Offset;
  };
  // The offset shows how far a text was accepted. 1.5ff fails at 4 because one f is a valid
  // suffix, and nanx fails at 3 because nan is already complete, but infinit is refused from 0
  // since no shorter spelling matches. A byte outside ASCII is reported without being quoted.
  const TRefusalCase cases[] = {
      {"", "no number", 0},
      {"   ", "no number", 3},
      {"abc", "unexpected 'a', expected a number", 0},
      {"-", "expected digits", 1},
      {"--1", "unexpected '-', expected digits", 1},
      {".", "expected digits", 1},
      {"1.5.3", "unexpected '.', expected the end of the number", 3},
      {"1,5", "unexpected ',', expected the end of the number", 1},
      {"1e", "expected the exponent's digits", 2},
      {"1e+x", "unexpected 'x', expected the exponent's digits", 3},
      {"1.5ff", "unexpected 'f', expected the end of the number", 4},
      {"0x", "expected hexadecimal digits after 0x", 2},
      {"0xg", "unexpected 'g', expected hexadecimal digits after 0x", 2},
      {"0x1p", "expected the exponent's digits", 4},
      {"infinit", "unexpected 'i', expected a number", 0},
      {"nan(", "expected ')' after the NaN payload", 4},
      {"nan(0x)", "unexpected ')', expected hexadecimal digits after 0x", 6},
      {"nan(xyz)", "unexpected 'x', expected ')' after the NaN payload", 4},
      {"nanx", "unexpected 'x', expected the end of the number", 3},
      {"12\xC3\xA9", "unexpected character, expected the end of the number", 2},
  };
  for (const TRefusalCase& c : cases) {
    SCOPED_TRACE(c.Text);
    const TFloatTextResult result = TFloatTextReader::Read(c.Text, S);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Reason, c.Reason);
    EXPECT_EQ(result.Offset, c.Offset);
  }
  // A half has 10 fraction bits and the top one marks a quiet NaN, which leaves 9 for the payload.
  // 0x1ff fills them, as the conversion table shows, and 0x200 is the first value too large.
  const TFloatTextResult payload = TFloatTextReader::Read("nan(0x200)", H);
  EXPECT_FALSE(payload.Ok);
  EXPECT_EQ(payload.Reason,
            "the NaN payload 0x200 does not fit the 9 bits below a half float's "
            "quiet bit");
  // A long payload is quoted in part.
  EXPECT_EQ(TFloatTextReader::Read("nan(0x" + std::string(100, 'f') + ")", D).Reason,
            "the NaN payload 0xfffffffffffffffffffff\u2026 does not fit the 51 bits below a double "
            "float's quiet bit");
}

}  // namespace
