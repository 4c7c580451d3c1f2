/*
 * Pins down how number texts are converted, added, compared and grouped at their edges. Most tests
 * are tables of a row name, an actual result and an expected text, handed to one shared checker.
 * Tests of bad input go through a helper that turns the conversion's exception into its message,
 * so that failures fit the same tables. The grouping tests first set the default locale, because
 * the separator comes from there.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <stdexcept>
#include <string>

#include "ScopedDefaultLocale.h"
#include "TextCases.h"
#include "number/Conversion.h"
#include "number/UnitUtils.h"

// The cases that random values of the standard widths never reach: empty texts, lengths that
// are not a width, leading zeros, results longer than asked for, and bad input.

namespace {

// The message a conversion from decimal fails with, or "" when it succeeds.
std::string FailureOf(std::string (*convert)(const std::string&, int), const std::string& decimal) {
  // Only a conversion error is turned into text; any other exception leaves the helper and fails
  // the test.
  try {
    // The result is dropped, and the 2 is just a minimum length, which has no part in the messages
    // expected here.
    convert(decimal, 2);
  } catch (const TConversionError& error) {
    return error.what();
  }
  return "";
}

const std::string SixtyFourOnes(64, '1');
const std::string SignBitOnly64 = "1" + std::string(63, '0');
const std::string AllButSignBit64 = "0" + std::string(63, '1');

TEST(ConversionEdges, BinaryToAndFromDigitTexts) {
  using C = TConversion;
  // Digits are grouped from the right, so a short group can only be the leading one: 10000 splits
  // into 1 and 0000, giving 10 in hex. In octal, 64 ones make 21 full groups and one bit left
  // over, hence a 1 before 21 sevens. Going back to binary, each digit yields its full group,
  // which is why leading zeros stay.
  ExpectAll({
      {"hex of empty", C::BinToHex(""), ""},
      {"hex of one bit", C::BinToHex("1"), "1"},
      {"hex short leading group", C::BinToHex("10000"), "10"},
      {"hex of 64 ones", C::BinToHex(SixtyFourOnes), std::string(16, 'F')},
      {"octal of empty", C::BinToOct(""), ""},
      {"octal short leading group", C::BinToOct("1111"), "17"},
      {"octal of 64 ones", C::BinToOct(SixtyFourOnes), "1" + std::string(21, '7')},
      {"hex to binary of empty", C::HexToBin(""), ""},
      {"hex to binary keeps leading zeros", C::HexToBin("0F"), "00001111"},
      {"hex to binary reads lower case", C::HexToBin("aF"), "10101111"},
      {"octal to binary of empty", C::OctToBin(""), ""},
      {"octal to binary keeps leading zeros", C::OctToBin("07"), "000111"},
      {"invert empty", C::InvertBits(""), ""},
      {"invert flips each bit", C::InvertBits("0110"), "1001"},
      {"invert turns any other character to 1", C::InvertBits("1x0"), "011"},
  });
}

TEST(ConversionEdges, BinaryToDecimal) {
  using C = TConversion;
  // The first character is the sign whatever the length, so a lone 1 is -1 and 10000 is -16
  // although 5 is not a standard width. The 64-bit rows hold the largest and smallest values,
  // where an intermediate result in a signed 64-bit integer could overflow.
  ExpectAll({
      {"unsigned of empty", C::BinToUnsignedDec(""), "0"},
      {"unsigned drops leading zeros", C::BinToUnsignedDec("00101"), "5"},
      {"unsigned of 64 ones", C::BinToUnsignedDec(SixtyFourOnes), "18446744073709551615"},
      {"signed lone 0", C::BinToSignedDec("0"), "0"},
      {"signed lone 1", C::BinToSignedDec("1"), "-1"},
      {"signed 4-bit minimum", C::BinToSignedDec("1000"), "-8"},
      {"signed 4-bit maximum", C::BinToSignedDec("0111"), "7"},
      {"signed 5 bits, not a width", C::BinToSignedDec("10000"), "-16"},
      {"signed 8-bit maximum", C::BinToSignedDec("01111111"), "127"},
      {"signed 8-bit minimum", C::BinToSignedDec("10000000"), "-128"},
      {"signed 8-bit all ones", C::BinToSignedDec("11111111"), "-1"},
      {"signed 64-bit minimum", C::BinToSignedDec(SignBitOnly64), "-9223372036854775808"},
      {"signed 64-bit maximum", C::BinToSignedDec(AllButSignBit64), "9223372036854775807"},
  });
}

TEST(ConversionEdges, Addition) {
  using C = TConversion;
  // The sum keeps the length of the longer text, plus one digit if a carry is left: 0099 + 1 stays
  // four digits as 0100, while 999 + 1 grows to 1000. A text that is exactly 0 hands back the
  // other one unchanged; 00 is added digit by digit, so 00 + 5 gives 05.
  ExpectAll({
      {"zero first returns second as is", C::AddDecimal("0", "007"), "007"},
      {"zero second returns first as is", C::AddDecimal("007", "0"), "007"},
      {"zero plus zero", C::AddDecimal("0", "0"), "0"},
      {"only an exact 0 short-cuts", C::AddDecimal("00", "5"), "05"},
      {"leading zeros stay in the sum", C::AddDecimal("0099", "1"), "0100"},
      {"carry out lengthens", C::AddDecimal("999", "1"), "1000"},
      {"binary carry out lengthens", C::AddBinary("1111", "1"), "10000"},
      {"binary carry into leading zero", C::AddBinary("0111", "1"), "1000"},
      {"binary shorter first", C::AddBinary("1", "0110"), "0111"},
      {"binary of empties", C::AddBinary("", ""), ""},
  });
}

TEST(ConversionEdges, DecimalToHex) {
  using C = TConversion;
  // The second argument is a least number of hex digits, never a limit for positive values: 65535
  // with 2 still gives FFFF. For negative values it also sets the width of the two's complement:
  // -100 with 2 digits is 256 - 100 = 156, or 9C, and -1 gives as many F digits as asked for. An
  // empty text counts as no digits, so only the padding shows.
  ExpectAll({
      {"pads to the minimum", C::DecToHex("255", 2), "FF"},
      {"zero padded", C::DecToHex("0", 4), "0000"},
      {"zero without minimum", C::DecToHex("0", 0), "0"},
      {"empty padded", C::DecToHex("", 2), "00"},
      {"empty without minimum", C::DecToHex("", 0), ""},
      {"leading zeros add no digits", C::DecToHex("000255", 1), "FF"},
      {"sixteen crosses a digit", C::DecToHex("16", 1), "10"},
      {"longer than the minimum is not cut", C::DecToHex("65535", 2), "FFFF"},
      {"64-bit maximum", C::DecToHex("18446744073709551615", 16), std::string(16, 'F')},
      {"beyond 64 bits is not cut", C::DecToHex("18446744073709551616", 16),
       "1" + std::string(16, '0')},
      {"2^128", C::DecToHex("340282366920938463463374607431768211456", 1),
       "1" + std::string(32, '0')},
      {"negative 8-bit minimum", C::NegDecToHex("-128", 2), "80"},
      {"negative one", C::NegDecToHex("-1", 2), "FF"},
      {"negative one at 64 bits", C::NegDecToHex("-1", 16), std::string(16, 'F')},
      {"negative 4-bit minimum", C::NegDecToHex("-8", 1), "8"},
      {"negative hundred", C::NegDecToHex("-100", 2), "9C"},
      {"negative 16-bit minimum", C::NegDecToHex("-32768", 4), "8000"},
      {"negative 64-bit minimum", C::NegDecToHex("-9223372036854775808", 16),
       "8" + std::string(15, '0')},
  });
}

TEST(ConversionEdges, BadDigitNamesItsPosition) {
  using C = TConversion;
  // Positions count from 1 and name the first bad character. The negative conversion counts from
  // behind the minus, so in -1x the x is at 2, not 3. The row of 21 nines shows that the length of
  // the number does not get in the way of finding the bad digit.
  ExpectAll({
      {"letter", FailureOf(C::DecToHex, "12a"), "Bad digit at position 3 in input"},
      {"minus sign", FailureOf(C::DecToHex, "-5"), "Bad digit at position 1 in input"},
      {"plus sign", FailureOf(C::DecToHex, "+5"), "Bad digit at position 1 in input"},
      {"inner space", FailureOf(C::DecToHex, "1 2"), "Bad digit at position 2 in input"},
      {"decimal point", FailureOf(C::DecToHex, "12.0"), "Bad digit at position 3 in input"},
      {"first of two", FailureOf(C::DecToHex, "1x2y"), "Bad digit at position 2 in input"},
      {"beyond 64 bits of digits", FailureOf(C::DecToHex, std::string(21, '9') + "x"),
       "Bad digit at position 22 in input"},
      {"negative, counted after the minus", FailureOf(C::NegDecToHex, "-1x"),
       "Bad digit at position 2 in input"},
      {"negative, second minus", FailureOf(C::NegDecToHex, "--5"),
       "Bad digit at position 1 in input"},
  });
}

TEST(ConversionEdges, DigitOfAnotherScriptPassesTheCheckButNotTheConversion) {
  // An ASCII 4 followed by a digit two from the Arabic-Indic range, which takes two bytes in
  // UTF-8.
  const std::string fourThenArabicIndicTwo = "4\u0662";
  // The text check accepts such digits but the conversion does not, so a caller that has passed
  // the check must still be ready for the exception.
  EXPECT_TRUE(TUtils::IsIntegerText(fourThenArabicIndicTwo));
  EXPECT_EQ(FailureOf(TConversion::DecToHex, fourThenArabicIndicTwo),
            "Bad digit at position 2 in input");
}

TEST(ConversionEdges, Comparison) {
  struct TCompareCase {
    const char* Name;
    int Actual;
    int Expected;
  };
  using C = TConversion;
  // Length decides before the digits do: 99 is below 255 although 9 is above 2. The negative
  // comparison goes by magnitude, opposite to the usual order, so -129 counts as greater than
  // -128.
  const TCompareCase cases[] = {
      {"equal", C::CompareDecimal("255", "255"), C::CompareEqual},
      {"same length, greater", C::CompareDecimal("256", "255"), C::CompareFirstGreater},
      {"shorter is smaller", C::CompareDecimal("99", "255"), C::CompareFirstSmaller},
      {"longer is greater", C::CompareDecimal("1000", "999"), C::CompareFirstGreater},
      {"empty is smallest", C::CompareDecimal("", "0"), C::CompareFirstSmaller},
      {"negative equal", C::CompareNegDecimal("-128", "-128"), C::CompareEqual},
      {"more negative is greater", C::CompareNegDecimal("-129", "-128"), C::CompareFirstGreater},
      {"negative shorter is smaller", C::CompareNegDecimal("-12", "-128"), C::CompareFirstSmaller},
      {"negative longer is greater", C::CompareNegDecimal("-10", "-9"), C::CompareFirstGreater},
  };
  for (const TCompareCase& row : cases) EXPECT_EQ(row.Actual, row.Expected) << row.Name;
}

TEST(ConversionEdges, PowerOfTwoOutsideTheTablesThrows) {
  // The last entries the tables hold. The negative one ends a power earlier, at 62, so asking it
  // for 63 throws although -2^63 fits a signed 64-bit number.
  EXPECT_EQ(TConversion::PowerOfTwo(63), "9223372036854775808");
  EXPECT_EQ(TConversion::NegPowerOfTwo(62), "-4611686018427387904");
  EXPECT_THROW(TConversion::PowerOfTwo(64), std::out_of_range);
  EXPECT_THROW(TConversion::PowerOfTwo(-1), std::out_of_range);
  EXPECT_THROW(TConversion::NegPowerOfTwo(63), std::out_of_range);
  EXPECT_THROW(TConversion::NegPowerOfTwo(-1), std::out_of_range);
}

TEST(GroupThousands, CommaInTheCLocale) {
  // Without this the machine's own locale would choose the separator and the expected texts would
  // not hold everywhere.
  const TScopedDefaultLocale cLocale(QLocale::c());
  using C = TConversion;
  // Groups are counted from the right and the minus is not a digit: -123 gets no comma, and
  // -123456 has none straight after its sign. An empty text reads as 0, but a lone minus stays as
  // it is.
  ExpectAll({
      {"empty is zero", C::GroupThousands(""), "0"},
      {"lone minus", C::GroupThousands("-"), "-"},
      {"three digits", C::GroupThousands("123"), "123"},
      {"three digits negative", C::GroupThousands("-123"), "-123"},
      {"four digits", C::GroupThousands("1234"), "1,234"},
      {"four digits negative", C::GroupThousands("-1234"), "-1,234"},
      {"whole groups only", C::GroupThousands("123456"), "123,456"},
      {"whole groups negative", C::GroupThousands("-123456"), "-123,456"},
      {"64-bit minimum", C::GroupThousands("-9223372036854775808"), "-9,223,372,036,854,775,808"},
      {"64-bit maximum", C::GroupThousands("18446744073709551615"), "18,446,744,073,709,551,615"},
  });
}

TEST(GroupThousands, LocaleSeparatorAsUtf8) {
  {
    // Held in a block of its own, so this object is gone before the French locale is set.
    const TScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(TConversion::GroupThousands("1234567"), "1.234.567");
  }
  const TScopedDefaultLocale french(QLocale(QLocale::French, QLocale::France));
  const std::string separator = QLocale().groupSeparator().toStdString();
  // A separator of more than one byte is the point of this half; with a single byte the next check
  // would prove nothing about UTF-8.
  ASSERT_GT(separator.size(), 1u) << "French should group with a non-ASCII space";
  // The whole separator must go in unbroken between the 1 and the 234.
  EXPECT_EQ(TConversion::GroupThousands("-1234"), "-1" + separator + "234");
}

}  // namespace
