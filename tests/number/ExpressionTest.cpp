/*
 * Checks TExpression::Evaluate through tables: a row gives a text, a width, a sign mode, the value
 * of x, and the decimal or error text that must come out. ExpectAll evaluates the rows in turn,
 * has OutcomeOf turn a result into one string and compares that string with the row's expectation,
 * so values and failures take the same path. A successful value must also fit its width. The last
 * test leaves the tables and calls Evaluate directly with very long, deeply nested and random
 * texts. Rows share no state, so they can be added or reordered freely.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "number/Expression.h"
#include "number/FixedWidth.h"

namespace {

// Sign modes for the tables, handed on as IsSigned, short enough to keep a row on one line.
constexpr bool U = false;
constexpr bool S = true;

// The result as decimal in the sign mode, or the reason.
std::string OutcomeOf(const TExpressionResult& result, int width, bool isSigned) {
  if (!result.Ok) return result.Reason;
  // The signed reading depends on the width: the pattern 0xFF prints as -1 at 8 bits but as 255 at
  // 16.
  const TFixedWidth type(width, isSigned);
  // The unsigned branch prints Value without masking it, so stray bits above the width would show
  // up as a wrong number.
  return isSigned ? std::to_string(type.SignedValue(result.Value)) : std::to_string(result.Value);
}

// One table row, filled by position: the order of the fields must match the order inside the
// braces of the tables.
struct TExpressionCase {
  const char* Text;
  int Width;
  bool IsSigned;
  // What the text's x stands for. It may be wider than Width; the row with 0x1FF at 8 bits expects
  // 255.
  std::uint64_t X;
  // A decimal result; a reason; or "~" and a text the reason ends with, for the reasons that
  // come with the paste reader's wording.
  std::string Expected;
};

// Uses EXPECT checks only, so a failing row doesn't keep the rows after it from running.
void ExpectAll(const std::vector<TExpressionCase>& cases) {
  for (const TExpressionCase& row : cases) {
    const TExpressionResult result =
        TExpression::Evaluate(row.Text, row.X, row.Width, row.IsSigned);
    const std::string outcome = OutcomeOf(result, row.Width, row.IsSigned);
    // Failures from all tables are reported at the same few lines here, so the message has to
    // carry the text, width and mode that identify the row.
    const std::string where = std::string("[") + row.Text + "] at " + std::to_string(row.Width) +
                              (row.IsSigned ? " signed" : " unsigned");
    // front() needs a non-empty string, so a row must not leave Expected empty.
    if (row.Expected.front() == '~') {
      const std::string ending = row.Expected.substr(1);
      EXPECT_FALSE(result.Ok) << where << " gave " << outcome;
      EXPECT_GE(outcome.size(), ending.size()) << where;
      // Taking the smaller length keeps the start from wrapping below zero when the outcome is
      // shorter than the ending. The whole outcome is then compared and the check fails with a
      // message, where substr would otherwise throw.
      EXPECT_EQ(outcome.substr(outcome.size() - std::min(outcome.size(), ending.size())), ending)
          << where << " gave " << outcome;
    } else {
      EXPECT_EQ(outcome, row.Expected) << where;
    }
    if (result.Ok) {
      // Drops the low Width bits in two steps, because one shift by 64 would be undefined at width
      // 64. There it shifts by 63 and then by 1; at width 8, by 7 and then by 1. Anything left is
      // a bit above the width.
      EXPECT_EQ(result.Value >> (row.Width - 1) >> 1, 0u) << where;
    }
  }
}

// Rows mostly pick operands for which a wrong grouping changes the answer: 10 - 4 - 3 is 3 from
// the left but 9 from the right, and 1 || 0 && 0 would be 0 if || were taken first.
TEST(ExpressionTest, PrecedenceAndAssociativityAreCs) {
  // Worked through: 1 << 2 + 1 adds first, so it is 1 << 3 = 8. In 1 | 2 ^ 3 & 4 the & gives 0,
  // the ^ gives 2 and the | gives 3. There is no decrement operator, so --5 is two negations and
  // 2--3 is 2 - (-3) = 5.
  ExpectAll({
      {"1 + 2 * 3", 32, U, 0, "7"},
      {"(1 + 2) * 3", 32, U, 0, "9"},
      {"10 - 4 - 3", 32, U, 0, "3"},
      {"100 / 10 / 5", 32, U, 0, "2"},
      {"2 * 3 % 4", 32, U, 0, "2"},
      {"1 << 2 + 1", 32, U, 0, "8"},
      {"1 << 12 | 1 << 3", 32, U, 0, "4104"},
      {"64 >> 1 >> 2", 32, U, 0, "8"},
      {"2 < 3 < 1", 32, U, 0, "0"},
      {"6 & 3 == 3", 32, U, 0, "0"},
      {"1 | 2 ^ 3 & 4", 32, U, 0, "3"},
      {"1 < 2 == 1", 32, U, 0, "1"},
      {"3 == 3 != 0", 32, U, 0, "1"},
      {"0 || 1 && 0", 32, U, 0, "0"},
      {"1 || 0 && 0", 32, U, 0, "1"},
      {"5 & 3 && 4", 32, U, 0, "1"},
      {"-2 * 3", 32, S, 0, "-6"},
      {"- -5", 32, S, 0, "5"},
      {"--5", 32, S, 0, "5"},
      {"-~0", 32, U, 0, "1"},
      {"~0 >> 28", 32, U, 0, "15"},
      {"!0 + 1", 32, U, 0, "2"},
      {"!!7", 32, U, 0, "1"},
      {"+7", 32, U, 0, "7"},
      {"2 - -3", 32, S, 0, "5"},
      {"2--3", 32, S, 0, "5"},
      {"x & ~0xF0 | 3", 16, U, 0xABCD, "43791"},
      {"(x >> 4) & 0xF", 16, U, 0xABCD, "12"},
      {"-1234 * 3", 32, S, 0, "-3702"},
      {"value + 1", 32, U, 41, "42"},
      {"((((x))))", 8, U, 0x1FF, "255"},
      {" \t1\n+\r2 ", 8, U, 0, "3"},
  });
}

// Operands are never widened to int as C would do: 200 + 100 at 8 bits is 300 - 256 = 44. A
// comparison yields a plain 1 at the same width, so (1 < 2) - 2 is -1, which reads as 255
// unsigned.
TEST(ExpressionTest, ArithmeticWrapsAtTheWidthWithoutPromotion) {
  // The lowest value divided by -1 has no positive counterpart at its width, so the quotient wraps
  // to itself and the remainder is 0. In C++ that division is undefined for the 64-bit minimum, so
  // the evaluator can't simply hand it to the machine. The sign mode also picks the kind of shift,
  // division and comparison: 0xFF / 2 is 127 unsigned, but -1 / 2 = 0 signed.
  ExpectAll({
      {"200 + 100", 8, U, 0, "44"},
      {"(1 < 2) - 2", 8, U, 0, "255"},
      {"127 + 1", 8, S, 0, "-128"},
      {"15 + 1", 4, U, 0, "0"},
      {"7 + 1", 4, S, 0, "-8"},
      {"0 - 1", 64, U, 0, "18446744073709551615"},
      {"9223372036854775807 + 1", 64, S, 0, "-9223372036854775808"},
      {"0xFFFFFFFFFFFFFFFF * 0xFFFFFFFFFFFFFFFF", 64, U, 0, "1"},
      {"0x7FFFFFFF * 2", 32, S, 0, "-2"},
      {"16 * 16", 8, U, 0, "0"},
      {"-128 / -1", 8, S, 0, "-128"},
      {"-128 % -1", 8, S, 0, "0"},
      {"-8 / -1", 4, S, 0, "-8"},
      {"-2147483648 / -1", 32, S, 0, "-2147483648"},
      {"-2147483648 % -1", 32, S, 0, "0"},
      {"-9223372036854775808 / -1", 64, S, 0, "-9223372036854775808"},
      {"-9223372036854775808 % -1", 64, S, 0, "0"},
      {"-9223372036854775808 / 1", 64, S, 0, "-9223372036854775808"},
      {"-x", 8, S, 0x80, "-128"},
      {"-7 / 2", 8, S, 0, "-3"},
      {"-7 % 2", 8, S, 0, "-1"},
      {"7 % -2", 8, S, 0, "1"},
      {"0xFF / 2", 8, U, 0, "127"},
      {"0xFF / 2", 8, S, 0, "0"},
      {"18446744073709551615 / 3", 64, U, 0, "6148914691236517205"},
      {"-1 >> 1", 8, S, 0, "-1"},
      {"-1 >> 1", 8, U, 0, "127"},
      {"0x80 >> 7", 8, S, 0, "-1"},
      {"-16 >> 2", 8, S, 0, "-4"},
      {"1 << 7", 8, S, 0, "-128"},
      {"1 << 3", 4, S, 0, "-8"},
      {"0xF << 3", 4, U, 0, "8"},
      {"1 << 63", 64, U, 0, "9223372036854775808"},
      {"x >> 63", 64, S, 0x8000000000000000, "-1"},
      {"-1 < 0", 8, S, 0, "1"},
      {"-1 < 0", 8, U, 0, "0"},
      {"0xFF > 1", 8, S, 0, "0"},
      {"0xFF > 1", 8, U, 0, "1"},
      {"0xFF == -1", 8, S, 0, "1"},
      {"-128 <= 127", 8, S, 0, "1"},
      {"-128 >= 127", 8, S, 0, "0"},
      {"2 != 2", 8, U, 0, "0"},
      {"!5", 8, U, 0, "0"},
      {"~0", 8, S, 0, "-1"},
      {"~0", 8, U, 0, "255"},
      {"~x", 64, U, 0, "18446744073709551615"},
      {"0xF0 ^ 0xFF", 8, U, 0, "15"},
  });
}

// sext and zext keep the low n bits, sext filling the bits above with bit n-1; bits() is
// field(); a subscript after a primary takes a range of its bits, or one bit.
TEST(ExpressionTest, ExtensionsAndBitRanges) {
  // With 0x80 and n = 8, bit 7 is set, so sext at 32 bits gives 0xFFFFFF80: 4294967168 unsigned,
  // -128 signed. Ranges run from high to low with both ends included, so bits 11 to 4 of 0xABCD
  // are 0xBC = 188. A subscript binds tighter than a sign: -x[3:0] negates the 13 it picked. Range
  // errors name the column of the function or of the opening bracket.
  ExpectAll({
      {"sext(0x80, 8)", 32, U, 0, "4294967168"},
      {"sext(0x80, 8)", 32, S, 0, "-128"},
      {"sext(0x7F, 8)", 32, S, 0, "127"},
      {"sext(x, 1)", 8, S, 1, "-1"},
      {"sext(x, 64)", 64, S, 0x8000000000000000, "-9223372036854775808"},
      {"sext(0x8, 4)", 4, S, 0, "-8"},
      {"zext(-1, 4)", 8, S, 0, "15"},
      {"zext(x, 16)", 16, U, 0xBEEF, "48879"},
      {"sext(x, 0)", 32, U, 0, "sext keeps 1 to 32 bits, not 0 at column 1"},
      {"zext(x, 9)", 8, U, 0, "zext keeps 1 to 8 bits, not 9 at column 1"},
      {"sext(x, -1)", 8, S, 0, "sext keeps 1 to 8 bits, not -1 at column 1"},
      {"bits(0xABCD, 11, 4)", 16, U, 0, "188"},
      {"bits(x, 3, 4)", 16, U, 0, "the high bit 3 is below the low bit 4 at column 1"},
      {"x[7:4]", 16, U, 0xABCD, "12"},
      {"x[ 15 : 8 ] | x[3]", 16, U, 0xABCD, "171"},
      {"x[0]", 8, U, 0xFE, "0"},
      {"-x[3:0]", 8, S, 0x0D, "-13"},
      {"(x + 1)[7:0]", 16, U, 0xFF, "0"},
      {"x[7:4][1:0]", 16, U, 0xAB, "2"},
      {"x[3:5]", 16, U, 0, "the high bit 3 is below the low bit 5 at column 2"},
      {"x[16]", 16, U, 0, "bit number 16 is not below the width 16 at column 2"},
      {"x[-1:0]", 16, U, 0, "bit number -1 is negative at column 2"},
      {"x[3:0", 16, U, 0, "expected ']' at column 6"},
      {"x[]", 16, U, 0, "unexpected ']' at column 3"},
  });
}

// The edges are the sign bit, zero operands, counts at or past the width, and widths such as 4
// that hold no whole byte. Rotation counts are taken modulo the width: rol(1, 9) at 8 bits turns
// by 1 and gives 2. clz and ctz of 0 give the width itself.
TEST(ExpressionTest, FunctionsWorkAtTheEdgesOfEachWidth) {
  // The last row depends on the unsigned mode: -3 is 253 there and abs leaves it alone, so
  // max(253, 8) is 253, and 10 + 253 = 263 wraps to 7.
  ExpectAll({
      {"abs(-128)", 8, S, 0, "-128"},
      {"abs(-5)", 8, S, 0, "5"},
      {"abs(0xFB)", 8, U, 0, "251"},
      {"min(-1, 1)", 8, S, 0, "-1"},
      {"min(-1, 1)", 8, U, 0, "1"},
      {"max(-1, 1)", 8, U, 0, "255"},
      {"max(-1, 1)", 8, S, 0, "1"},
      {"rol(0x81, 1)", 8, U, 0, "3"},
      {"ror(0x81, 1)", 8, U, 0, "192"},
      {"rol(1, 9)", 8, U, 0, "2"},
      {"rol(1, 8)", 8, U, 0, "1"},
      {"ror(1, 0)", 8, U, 0, "1"},
      {"ror(1, 1)", 4, S, 0, "-8"},
      {"rol(0x8000000000000001, 4)", 64, U, 0, "24"},
      {"ror(1, 1)", 64, U, 0, "9223372036854775808"},
      // A negative count turns the other way, signed or unsigned.
      {"rol(1, -1)", 8, S, 0, "-128"},
      {"rol(1, -1)", 32, U, 0, "2147483648"},
      {"ror(1, -2)", 16, U, 0, "4"},
      {"rol(0x81, -9)", 8, U, 0, "192"},
      {"bit(0)", 8, U, 0, "1"},
      {"bit(3)", 4, S, 0, "-8"},
      {"bit(63)", 64, U, 0, "9223372036854775808"},
      {"bit(63)", 64, S, 0, "-9223372036854775808"},
      {"mask(7, 4)", 8, U, 0, "240"},
      {"mask(3, 3)", 8, U, 0, "8"},
      {"mask(63, 0)", 64, U, 0, "18446744073709551615"},
      {"mask(3, 0)", 4, S, 0, "-1"},
      {"field(0xABCD, 11, 4)", 16, U, 0, "188"},
      {"field(-1, 63, 60)", 64, S, 0, "15"},
      {"field(x, 7, 7)", 8, S, 0x80, "1"},
      {"field(x, 63, 0)", 64, U, 0xDEADBEEF, "3735928559"},
      {"popcount(0xFF)", 16, U, 0, "8"},
      {"popcount(-1)", 64, S, 0, "64"},
      {"popcount(0)", 4, U, 0, "0"},
      {"clz(1)", 8, U, 0, "7"},
      {"clz(0)", 64, U, 0, "64"},
      {"clz(0)", 4, S, 0, "4"},
      {"clz(-1)", 32, S, 0, "0"},
      {"ctz(0x80)", 8, U, 0, "7"},
      {"ctz(0)", 4, U, 0, "4"},
      {"ctz(bit(63))", 64, U, 0, "63"},
      {"bswap(0x1234)", 16, U, 0, "13330"},
      {"bswap(0x12345678)", 32, U, 0, "2018915346"},
      {"bswap(0x0102030405060708)", 64, U, 0, "578437695752307201"},
      {"bswap(0x12)", 8, U, 0, "18"},
      {"bswap(0x7)", 4, U, 0, "7"},
      {"bswap(0x0080)", 16, S, 0, "-32768"},
      {"rev(1)", 8, U, 0, "128"},
      {"rev(1)", 4, U, 0, "8"},
      {"rev(1)", 64, U, 0, "9223372036854775808"},
      {"rev(0x0F)", 8, S, 0, "-16"},
      {"max ( 1 , 2 )", 8, U, 0, "2"},
      {"min(x, 10) + max(abs(-3), popcount(x))", 8, U, 0xFF, "7"},
  });
}

// Decimal literals must fit the sign mode's range, while hexadecimal and binary ones need only fit
// the bits: at 8 bits signed, 0xFF is -1 but 128 is refused. A leading minus counts towards the
// range, so -128 passes and -129 fails, at the column of its digits.
TEST(ExpressionTest, LiteralsAreThePasteNotations) {
  // Digits with hexadecimal letters need no prefix: 12ab is 0x12AB = 4779. A character must fit
  // the width by its bits: 'A' is 65, which takes 7 bits and so fails at width 4, and octal 777 is
  // 511, which takes 9.
  ExpectAll({
      {"0x1F", 8, U, 0, "31"},
      {"0X1f", 8, U, 0, "31"},
      {"#1F", 8, U, 0, "31"},
      {"0FFh", 8, U, 0, "255"},
      {"0b1010", 8, U, 0, "10"},
      {"0o17", 8, U, 0, "15"},
      {"1'000", 16, U, 0, "1000"},
      {"1_000", 16, U, 0, "1000"},
      {"10u", 8, U, 0, "10"},
      {"0xFFul", 8, U, 0, "255"},
      {"0xFF", 8, S, 0, "-1"},
      {"0b1000", 4, S, 0, "-8"},
      {"-128", 8, S, 0, "-128"},
      {"-1", 8, U, 0, "255"},
      {"-0x80", 8, S, 0, "-128"},
      {"255", 8, U, 0, "255"},
      {"'A'", 8, U, 0, "65"},
      {"'A' + 1", 8, U, 0, "66"},
      {"'\\n'", 8, U, 0, "10"},
      {"'\\x41'", 8, U, 0, "65"},
      {"'\\101'", 8, U, 0, "65"},
      {"'\\0'", 8, U, 0, "0"},
      {"'\\\\'", 8, U, 0, "92"},
      {"'\\''", 8, U, 0, "39"},
      {"' '", 8, U, 0, "32"},
      {"'\\xFF'", 8, S, 0, "-1"},
      {"'\\x7'", 4, U, 0, "7"},
      {"x", 4, U, 0xFFFF, "15"},
      {"x", 8, S, 0xFF, "-1"},
      {"128", 8, S, 0, "~at column 1"},
      {"256", 8, U, 0, "~at column 1"},
      {"2 + 300", 8, U, 0, "~at column 5"},
      {"0x1FF", 8, U, 0, "~at column 1"},
      {"-129", 8, S, 0, "~at column 2"},
      {"1 + 0x", 8, U, 0, "~at column 5"},
      {"12ab", 32, U, 0, "4779"},
      {"0017", 32, U, 0, "~at column 1"},
      {"'A'", 4, U, 0, "'A' needs 7 bits; the width is 4 at column 1"},
      {"1 + '\\777'", 8, U, 0, "'\\777' needs 9 bits; the width is 8 at column 5"},
  });
}

// Columns count from 1. A failed operation points at its operator, a bad argument at the
// function's name, and something missing at the end one past the last character: (1 + 2 has six
// characters, so the column is 7.
TEST(ExpressionTest, EveryReasonNamesItsColumn) {
  // Negative shift counts are reported as negative even in unsigned mode, where -1 has the pattern
  // 255 at 8 bits, yet a written 200 stays 200. A complete multi-byte UTF-8 character is quoted
  // whole; a control character or a broken sequence is only called a character, so the message
  // holds no broken text.
  ExpectAll({
      {"7 / 0", 8, U, 0, "division by zero at column 3"},
      {"12345 / (x - x)", 32, U, 7, "division by zero at column 7"},
      {"5 % 0", 8, S, 0, "division by zero at column 3"},
      {"1 << 8", 8, U, 0, "shift count 8 is not below the width 8 at column 3"},
      {"1 >> 64", 64, U, 0, "shift count 64 is not below the width 64 at column 3"},
      {"1 << -1", 8, S, 0, "shift count -1 is negative at column 3"},
      {"1 << -1", 8, U, 0, "shift count -1 is negative at column 3"},
      {"1 << -1", 32, U, 0, "shift count -1 is negative at column 3"},
      {"1 << 200", 8, U, 0, "shift count 200 is not below the width 8 at column 3"},
      {"1 << (x - 5)", 32, U, 1, "shift count -4 is negative at column 3"},
      {"1 >> ~0", 16, U, 0, "shift count -1 is negative at column 3"},
      {"bit(8)", 8, U, 0, "bit number 8 is not below the width 8 at column 1"},
      {"1 + bit(-1)", 8, S, 0, "bit number -1 is negative at column 5"},
      {"bit(-1)", 32, U, 0, "bit number -1 is negative at column 1"},
      {"3.14", 32, U, 0, "3.14 is not an integer at column 1"},
      {"x + 2.5e3", 32, U, 0, "2.5e3 is not an integer at column 5"},
      {"mask(2, 5)", 8, U, 0, "the high bit 2 is below the low bit 5 at column 1"},
      {"field(x, 4, 16)", 16, U, 0, "bit number 16 is not below the width 16 at column 1"},

      {"rol(1)", 8, U, 0, "rol takes 2 arguments at column 1"},
      {"abs(1, 2)", 8, U, 0, "abs takes 1 argument at column 1"},
      {"foo + 1", 8, U, 0, "unknown name 'foo' at column 1"},
      {"X", 8, U, 0, "unknown name 'X' at column 1"},
      {"popcount 5", 8, U, 0, "expected '(' after popcount at column 10"},
      {"(1 + 2", 8, U, 0, "expected ')' at column 7"},
      {"min(1, 2", 8, U, 0, "expected ')' at column 9"},
      {"1 +", 8, U, 0, "expected a number at column 4"},
      {"", 8, U, 0, "expected a number at column 1"},
      {"   ", 8, U, 0, "expected a number at column 4"},
      {"1 2", 8, U, 0, "unexpected '2' at column 3"},
      {"1 = 2", 8, U, 0, "unexpected '=' at column 3"},
      {"1 + )", 8, U, 0, "unexpected ')' at column 5"},
      {"x \xC3\x97 2", 8, U, 0, "unexpected '\xC3\x97' at column 3"},
      {"\xC3\x97\xC3\x97 + \x01", 8, U, 0, "unexpected '\xC3\x97' at column 1"},
      {"1 + \x01", 8, U, 0, "unexpected character at column 5"},
      {"1 + \xE2\x80", 8, U, 0, "unexpected character at column 5"},
      {"1 + \xE2\x88\x92 2", 8, U, 0, "unexpected '\xE2\x88\x92' at column 5"},
      {"1 + \xFF", 8, U, 0, "unexpected character at column 5"},
      {"''", 8, U, 0, "empty character literal at column 1"},
      {"'A", 8, U, 0, "character literal not closed at column 1"},
      {"'AB'", 8, U, 0, "character literal not closed at column 1"},
      {"'\\q'", 8, U, 0, "unknown escape in a character literal at column 1"},
      {"'\\x'", 8, U, 0, "\\x needs a hexadecimal digit at column 1"},
      {"1 && 1 / 0", 8, U, 0, "division by zero at column 8"},
      {"0 || 2 << 9", 8, U, 0, "shift count 9 is not below the width 8 at column 8"},
  });
}

// The functions yield a bit pattern that ordinary operators then work on as an integer, so the
// width must have room for the format: float fails at 16 bits. In a wider width the pattern sits
// in the low bits: float(1.5) >> 16 at 64 bits is 0x3FC0 = 16320.
TEST(ExpressionTest, FloatFunctionsGiveTheBitPatternOfTheirText) {
  // Errors inside the parentheses are counted from the start of the whole expression, not of the
  // number: in float(1.5x) the x is at column 10.
  ExpectAll({
      {"float(1.5)", 32, U, 0, "1069547520"},
      {"float(1.5) == 0x3FC00000", 32, U, 0, "1"},
      {"float( -0.1 ) == 0xBDCCCCCD", 32, U, 0, "1"},
      {"double(0x1.8p3) == 0x4028000000000000", 64, U, 0, "1"},
      {"half(6.5504e4) == 0x7BFF", 16, U, 0, "1"},
      {"half(1) | float(2) << 0", 32, U, 0, "1073757184"},
      {"float(nan)", 32, U, 0, "2143289344"},
      {"float(-nan)", 32, S, 0, "-4194304"},
      {"float(nan(0x123)) & 0xFFF", 32, U, 0, "291"},
      {"half(1e9) == 0x7C00", 16, U, 0, "1"},
      {"float(1.5) >> 16", 64, U, 0, "16320"},
      {"float(1.5)", 16, U, 0, "float gives 32 bits; the width is 16 at column 1"},
      {"double(1)", 32, U, 0, "double gives 64 bits; the width is 32 at column 1"},
      {"float(1.5x)", 32, U, 0, "unexpected 'x', expected the end of the number at column 10"},
      {"float()", 32, U, 0, "no number at column 7"},
      {"float(1.5", 32, U, 0, "expected ')' after the float of float at column 10"},
      {"float 1.5", 32, U, 0, "expected '(' after float at column 7"},
      {"half(nan(0x200))", 16, U, 0,
       "the NaN payload 0x200 does not fit the 9 bits below a half float's quiet bit at column 10"},
  });
}

// The skipped side is still parsed, only not computed. So 0 && 1 / 0 is 0, while 0 && 300 at 8
// bits fails because the literal doesn't fit. The result is 0 or 1, not the operand: with x = 4, x
// && 100 / x gives 1, not 25.
TEST(ExpressionTest, AndAndOrDoNotComputeTheSideThatIsDecided) {
  ExpectAll({
      {"0 && 1 / 0", 8, U, 0, "0"},
      {"1 || 1 << 99", 8, U, 0, "1"},
      {"x && 100 / x", 8, U, 0, "0"},
      {"x && 100 / x", 8, U, 4, "1"},
      {"0 && (bit(99) || rol(1, -1))", 8, S, 0, "0"},
      {"1 || 1 / 0 && 1 / 0", 8, U, 0, "1"},
      // Undecided again after the parentheses.
      {"(0 && 1 / 0) + 1 / 0", 8, U, 0, "division by zero at column 18"},
      // Reasons of the text itself still count where nothing is computed.
      {"0 && 300", 8, U, 0, "~at column 6"},
      {"0 && (1", 8, U, 0, "expected ')' at column 8"},
  });
}

TEST(ExpressionTest, HugeAndHostileTextsGiveAReason) {
  // One parenthesis per column makes the column show the limit: 100 levels are accepted and the
  // 101st is refused. The run of minus signs below meets the same limit, so signs count as levels
  // too.
  const std::string deep = std::string(10000, '(') + "1" + std::string(10000, ')');
  EXPECT_EQ(TExpression::Evaluate(deep, 0, 8, false).Reason, "nested too deeply at column 101");
  const std::string signs(100000, '-');
  EXPECT_EQ(TExpression::Evaluate(signs + "1", 0, 8, false).Reason,
            "nested too deeply at column 101");
  EXPECT_EQ(
      TExpression::Evaluate(std::string(20, '(') + "1" + std::string(20, ')'), 0, 8, false).Value,
      1u);

  std::string sum = "1";
  // Appends 49999 terms to the first one. A flat chain must not count as nesting, however long it
  // is.
  for (int term = 1; term < 50000; ++term) sum += "+1";
  const TExpressionResult total = TExpression::Evaluate(sum, 0, 32, false);
  EXPECT_TRUE(total.Ok);
  EXPECT_EQ(total.Value, 50000u);
  EXPECT_FALSE(TExpression::Evaluate(std::string(100000, '9'), 0, 64, false).Ok);
  EXPECT_FALSE(TExpression::Evaluate(std::string(100000, '\''), 0, 64, false).Ok);

  // A fixed seed, so a failing text turns up again on the next run with the same standard library.
  std::mt19937 random(20);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 64);
  // Characters that occur in valid expressions, so these texts get past the first character more
  // often than random bytes do.
  const std::string alphabet = "0123456789xabcdefhou#'_ ()+-*/%<>=!&|^~,\\";
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int trial = 0; trial < 20000; ++trial) {
    std::string text(static_cast<std::size_t>(length(random)), ' ');
    // Odd trials use arbitrary bytes, including zero bytes and broken UTF-8; even ones use the
    // alphabet.
    for (char& c : text) c = trial % 2 ? static_cast<char>(byte(random)) : alphabet[pick(random)];
    // Trials 0 and 1 of each four are signed, 2 and 3 unsigned, so both kinds of text meet both
    // modes.
    const TExpressionResult result = TExpression::Evaluate(text, 0x1234, 16, trial % 4 < 2);
    EXPECT_TRUE(result.Ok || result.Reason.find(" at column ") != std::string::npos) << text;
  }
}

}  // namespace
