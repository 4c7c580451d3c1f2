/*
 * Checks how TPastedValueReader::Read turns a clipboard text, a width and a sign mode into bits,
 * possibly with a note, or into a refusal with its reason. Most tests list TPasteCase rows and
 * pass them to ExpectAll, which reduces a result to one comparable text; notes are left out of
 * that text, so the tests about notes call Read themselves. A comma or point groups digits only
 * where the locale says so, so the tests that rely on such grouping set the default locale first.
 * The fixture at the end repeats the range edges and random round trips at five widths, with
 * limits computed in 128-bit arithmetic.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "MachineValue.h"
#include "ScopedDefaultLocale.h"
#include "number/Conversion.h"
#include "number/PastedValue.h"

namespace {

// The edge tests need 2^64 and -2^63 - 1, which no 64-bit type holds. __extension__ keeps GCC and
// Clang from warning about the non-standard type in pedantic builds.
__extension__ using TInt128 = __int128;

// Names for the bool that Read takes, so that a table row shows its sign mode instead of a bare
// true or false.
constexpr bool Unsigned = false;
constexpr bool Signed = true;

// What a paste gave, as one text: the bits when it fits, else the reason marked as a refusal.
std::string OutcomeOf(const TPastedValue& value) {
  // Bits are made of 0 and 1, so a marked refusal can't be mistaken for them. The note is dropped:
  // a row such as 165 passes here even though its result also says it was read as decimal.
  return value.Fits ? value.Bits : "refused: " + value.Reason;
}

// Builds the expected side with the same mark as OutcomeOf; the two must change together, or the
// refusal rows stop matching.
std::string Refused(const std::string& reason) { return "refused: " + reason; }

struct TPasteCase {
  const char* Name;
  std::string Text;
  int Width;
  bool IsSigned;
  // Either exactly Width binary digits, leading zeros included, or a text made by Refused.
  std::string Expected;
};

// Uses a non-fatal check, so one failing row doesn't hide the rows after it. A caller that wants
// to stop early has to ask HasFailure, as the random test at the end does.
void ExpectAll(const std::vector<TPasteCase>& cases) {
  for (const TPasteCase& row : cases) {
    const TPastedValue value = TPastedValueReader::Read(row.Text, row.Width, row.IsSigned);
    EXPECT_EQ(OutcomeOf(value), row.Expected) << row.Name << ": [" << row.Text << "]";
  }
}

std::string DigitsOf(TInt128 value, int base) {
  // Negating is fine for the values used here, which lie close to the 64-bit range; the lowest
  // 128-bit value has no positive counterpart and would overflow.
  if (value < 0) return "-" + DigitsOf(-value, base);
  std::string digits;
  // The body runs once before the test, so that zero gives one digit, 0, rather than an empty
  // text. Digits come out lowest first and are put in front: 26 in base 16 yields A, then 1A.
  do {
    digits.insert(digits.begin(), "0123456789ABCDEF"[static_cast<int>(value % base)]);
    value /= base;
  } while (value != 0);
  return digits;
}

// The text as a reason quotes it, for ASCII texts without line breaks.
std::string Quoted(const std::string& text) {
  // Up to 24 characters stay whole; 25 or more become 23 and the ellipsis, again 24. It counts
  // bytes, hence the limit to ASCII. Despite its name it adds no quotation marks.
  return text.size() > 24 ? text.substr(0, 23) + "\u2026" : text;
}

const std::string Zeros8(8, '0');
const std::string Ones64(64, '1');

// A prefixed or suffixed text is a bit pattern, so 0xFF fits 8 bits even in signed mode, where
// decimal 255 would not. Its width is counted from the highest set bit: 0o377 needs 2 + 3 + 3 = 8
// bits, 0o400 needs 9. The h suffix is tried before an upper-case 0B, so 0B1h is hexadecimal B1.
TEST(PastedValue, EveryNotation) {
  ExpectAll({
      {"decimal", "165", 8, Unsigned, "10100101"},
      {"decimal with leading zeros", "007", 4, Unsigned, "0111"},
      {"decimal zero", "0", 8, Signed, Zeros8},
      {"leading zeros of one digit", "0007", 4, Signed, "0111"},
      {"hex 0x", "0xa5", 8, Unsigned, "10100101"},
      {"hex 0X upper case", "0XA5", 8, Unsigned, "10100101"},
      {"hex mixed-case digits", "0xaBcD", 16, Unsigned, "1010101111001101"},
      {"hex #", "#A5", 8, Unsigned, "10100101"},
      {"hex h suffix", "0A5h", 8, Unsigned, "10100101"},
      {"hex H suffix", "0A5H", 8, Unsigned, "10100101"},
      {"hex h suffix, digit first", "9h", 8, Unsigned, "00001001"},
      {"hex h reads before binary prefix", "0B1h", 8, Unsigned, "10110001"},
      {"hex h after a letter", "A5h", 8, Unsigned, "10100101"},
      {"hex h lower case", "ffh", 8, Unsigned, "11111111"},
      {"bare hex digits", "00E282AC", 32, Unsigned, "00000000111000101000001010101100"},
      {"bare hex lower case", "ff", 8, Signed, "11111111"},
      {"bare hex starting 0B", "0B1F", 16, Unsigned, "0000101100011111"},
      {"decimal 0d", "0d255", 8, Unsigned, "11111111"},
      {"decimal 0d keeps leading zeros decimal", "0d010", 8, Unsigned, "00001010"},
      {"negative 0d", "-0d128", 8, Signed, "10000000"},
      {"0D alone is hex", "0D", 4, Unsigned, "1101"},
      {"binary 0b", "0b10100101", 8, Unsigned, "10100101"},
      {"binary 0b with C suffix", "0b101u", 4, Unsigned, "0101"},
      {"octal 0o", "0o245", 8, Unsigned, "10100101"},
      {"octal 0O", "0O7", 4, Unsigned, "0111"},
      {"pattern is not range-checked in signed mode", "0xFF", 8, Signed, "11111111"},
      {"pattern zero", "0x0", 8, Signed, Zeros8},
      {"pattern leading zeros do not count", "0x00FF", 8, Unsigned, "11111111"},
      {"pattern many leading zeros", "0b" + std::string(200, '0') + "1", 4, Unsigned, "0001"},
      {"octal first digit's top bits", "0o377", 8, Unsigned, "11111111"},
      {"octal one bit too many", "0o400", 8, Unsigned,
       Refused("0o400 needs 9 bits; the width is 8")},
  });
}

TEST(PastedValue, SeparatorsAndBlanks) {
  // Fixes the comma as the group separator for these rows. Without it the result would depend on
  // the locale of the machine that runs the test.
  const TScopedDefaultLocale locale(QLocale::c());
  // A separator has to stand alone between two digits; doubled, leading or trailing ones are
  // refused, and so is one right after a prefix. Spaces, underscores and apostrophes may split
  // groups of any size, so 1 2 is 12. A tab is refused inside a number but trimmed at its ends,
  // and the reason echoes it as a space.
  ExpectAll({
      {"decimal comma groups", "1,000", 16, Unsigned, "0000001111101000"},
      {"decimal space groups", "1 000", 16, Unsigned, "0000001111101000"},
      {"decimal underscore", "1_000", 16, Unsigned, "0000001111101000"},
      {"decimal apostrophe", "1'000", 16, Unsigned, "0000001111101000"},
      {"decimal no-break space", "1\u00A0000", 16, Unsigned, "0000001111101000"},
      {"decimal narrow no-break space", "1\u202F000", 16, Unsigned, "0000001111101000"},
      {"decimal thin space", "1\u2009000", 16, Unsigned, "0000001111101000"},
      {"group sizes are not checked", "1 2", 8, Unsigned, "00001100"},
      {"negative grouped", "-1,000", 16, Signed, "1111110000011000"},
      {"hex underscore", "0xFF_FF", 16, Unsigned, std::string(16, '1')},
      {"hex space", "0xFFFF FFFF", 32, Unsigned, std::string(32, '1')},
      {"hex apostrophe", "0x1'0", 8, Unsigned, "00010000"},
      {"h suffix grouped", "0FF_FFh", 16, Unsigned, std::string(16, '1')},
      {"binary underscore", "0b1010_1010", 8, Unsigned, "10101010"},
      {"octal space", "0o7 7", 8, Unsigned, "00111111"},
      {"comma only groups decimal", "0xFF,FF", 16, Unsigned,
       Refused("\"0xFF,FF\" is not a number")},
      {"no-break space only groups decimal", "0b1\u00A01", 8, Unsigned,
       Refused("\"0b1\u00A01\" is not a number")},
      {"two separators in a row", "1__000", 16, Unsigned, Refused("\"1__000\" is not a number")},
      {"comma and space", "1, 000", 16, Unsigned, Refused("\"1, 000\" is not a number")},
      {"separator first", "_1", 8, Unsigned, Refused("\"_1\" is not a number")},
      {"separator last", "1,", 8, Unsigned, Refused("\"1,\" is not a number")},
      {"separator after prefix", "0x_FF", 8, Unsigned, Refused("\"0x_FF\" is not a number")},
      {"separator between sign and digits", "- 5", 8, Signed, Refused("\"- 5\" is not a number")},
      {"blanks around", " \t\r\n42\r\n ", 8, Unsigned, "00101010"},
      {"no-break spaces around", "\u00A0 42\u00A0", 8, Unsigned, "00101010"},
      {"locale spaces around", "\u202F42\u2009", 8, Unsigned, "00101010"},
      {"blanks around a pattern", "\t0x2A\n", 8, Unsigned, "00101010"},
      {"tab is no separator", "1\t000", 16, Unsigned, Refused("\"1 000\" is not a number")},
      {"decimal point makes a fraction", "1.000", 16, Unsigned,
       Refused("\"1.000\" is not an integer")},
  });
}

TEST(PastedValue, SignsAndSuffixes) {
  // A sign goes with decimal digits and not with a pattern: -5 at 8 bits is 256 - 5 = 251, while
  // -0x5 is refused. The C suffixes take u before or after l or ll in either case, but lul splits
  // the two l and fails. The suffix is part of the text a reason quotes, yet it adds nothing to
  // the bits counted: 0x1FFu needs 9.
  ExpectAll({
      {"plus sign", "+5", 8, Unsigned, "00000101"},
      {"minus sign", "-5", 8, Signed, "11111011"},
      {"minus zero unsigned", "-0", 8, Unsigned, Zeros8},
      {"minus zero signed", "-000", 8, Signed, Zeros8},
      {"minus hex", "-0x5", 8, Signed, Refused("\"-0x5\" is not a number")},
      {"plus hex", "+0x5", 8, Unsigned, Refused("\"+0x5\" is not a number")},
      {"minus #", "-#5", 8, Signed, Refused("\"-#5\" is not a number")},
      {"minus h suffix", "-5h", 8, Signed, Refused("\"-5h\" is not a number")},
      {"minus binary", "-0b1", 8, Signed, Refused("\"-0b1\" is not a number")},
      {"minus octal", "-0o1", 8, Signed, Refused("\"-0o1\" is not a number")},
      {"double minus", "--5", 8, Signed, Refused("\"--5\" is not a number")},
      {"plus minus", "+-5", 8, Signed, Refused("\"+-5\" is not a number")},
      {"trailing minus", "5-", 8, Signed, Refused("\"5-\" is not a number")},
      {"lone minus", "-", 8, Signed, Refused("\"-\" is not a number")},
      {"u", "5u", 8, Unsigned, "00000101"},
      {"L", "5L", 8, Unsigned, "00000101"},
      {"UL", "5UL", 8, Unsigned, "00000101"},
      {"lu", "5lu", 8, Unsigned, "00000101"},
      {"ll", "5ll", 8, Unsigned, "00000101"},
      {"ULL", "5ULL", 8, Unsigned, "00000101"},
      {"llu", "5llu", 8, Unsigned, "00000101"},
      {"mixed case uLL", "5uLL", 8, Unsigned, "00000101"},
      {"negative with suffix", "-5L", 8, Signed, "11111011"},
      {"hex with suffix", "0x1Fu", 8, Unsigned, "00011111"},
      {"hex with long suffix", "0xFFull", 8, Unsigned, "11111111"},
      {"binary with suffix", "0b101UL", 4, Unsigned, "0101"},
      {"octal with suffix", "0o17l", 8, Unsigned, "00001111"},
      {"# with suffix", "#Fu", 4, Unsigned, "1111"},
      {"suffix does not widen the check", "0x1FFu", 8, Unsigned,
       Refused("0x1FFu needs 9 bits; the width is 8")},
      {"suffix alone", "u", 8, Unsigned, Refused("\"u\" is not a number")},
      {"prefix and suffix alone", "0xu", 8, Unsigned, Refused("\"0xu\" is not a number")},
      {"two suffixes", "5uu", 8, Unsigned, Refused("\"5uu\" is not a number")},
      {"lul", "5lul", 8, Unsigned, Refused("\"5lul\" is not a number")},
      {"separator before suffix", "5_u", 8, Unsigned, Refused("\"5_u\" is not a number")},
      {"suffix after h", "0FFhu", 8, Unsigned, Refused("\"0FFhu\" is not a number")},
  });
}

TEST(PastedValue, NotANumber) {
  // Lower-case 0b and 0d commit the text to that base, so 0b1F is refused, whereas the upper-case
  // 0B1F above is read as hexadecimal. Digits from other scripts don't count even though Unicode
  // classes them as decimal digits. A line break between two numbers must not join them into 1234;
  // the reason shows it as one space.
  ExpectAll({
      {"empty", "", 8, Unsigned, Refused("The clipboard holds no number")},
      {"blanks only", " \t\r\n\u00A0", 8, Unsigned, Refused("The clipboard holds no number")},
      {"word", "xyz", 8, Unsigned, Refused("\"xyz\" is not a number")},
      {"quoted trimmed", "  xyz \n", 8, Unsigned, Refused("\"xyz\" is not a number")},
      {"0b is a prefix in lower case", "0b1F", 16, Unsigned, Refused("\"0b1F\" is not a number")},
      {"0d is a prefix in lower case", "0dFF", 16, Unsigned, Refused("\"0dFF\" is not a number")},
      {"prefix only", "0x", 8, Unsigned, Refused("\"0x\" is not a number")},
      {"# only", "#", 8, Unsigned, Refused("\"#\" is not a number")},
      {"binary prefix only", "0b", 8, Unsigned, Refused("\"0b\" is not a number")},
      {"not a hex digit", "0xG", 8, Unsigned, Refused("\"0xG\" is not a number")},
      {"not a binary digit", "0b102", 8, Unsigned, Refused("\"0b102\" is not a number")},
      {"not an octal digit", "0o8", 8, Unsigned, Refused("\"0o8\" is not a number")},
      {"not a hex letter", "FG", 8, Unsigned, Refused("\"FG\" is not a number")},
      {"two numbers on two lines", "12\r\n34", 8, Unsigned, Refused("\"12 34\" is not a number")},
      {"Arabic-Indic digit", "\u0663", 8, Unsigned, Refused("\"\u0663\" is not a number")},
      {"fullwidth digit", "\uFF13", 8, Unsigned, Refused("\"\uFF13\" is not a number")},
      {"ASCII and Arabic-Indic", "1\u0663", 8, Unsigned, Refused("\"1\u0663\" is not a number")},
      {"fullwidth after hex prefix", "0x\uFF11", 8, Unsigned,
       Refused("\"0x\uFF11\" is not a number")},
      {"invalid UTF-8 echoed as replacement", "1\xFF", 8, Unsigned,
       Refused("\"1\uFFFD\" is not a number")},
  });
}

TEST(PastedValue, ReasonQuotesAtMost24Characters) {
  // Each of these digits takes two bytes, so the 24 characters fill 48 bytes, and the cut row
  // below keeps 46 bytes, which is 23 characters.
  const std::string arabic24 = [] {
    std::string text;
    for (int i = 0; i < 24; ++i) text += "\u0663";
    return text;
  }();
  // A text that isn't a number is quoted in quotation marks, which don't count towards the 24,
  // while a number out of range is quoted bare. In the last row 23 F digits need 23 * 4 = 92 bits;
  // the reason reports the need of the whole text, not of the part it shows.
  ExpectAll({
      {"24 characters whole", std::string(24, 'x'), 8, Unsigned,
       Refused("\"" + std::string(24, 'x') + "\" is not a number")},
      {"25 characters cut", std::string(25, 'x'), 8, Unsigned,
       Refused("\"" + std::string(23, 'x') + "\u2026\" is not a number")},
      {"24 two-byte characters whole", arabic24, 8, Unsigned,
       Refused("\"" + arabic24 + "\" is not a number")},
      {"25 two-byte characters cut", arabic24 + "\u0663", 8, Unsigned,
       Refused("\"" + arabic24.substr(0, 46) + "\u2026\" is not a number")},
      {"blanks around not counted", "  " + std::string(24, '9') + "\n", 64, Unsigned,
       Refused(std::string(24, '9') + " is outside the range 0 to 18446744073709551615")},
      {"cut decimal", std::string(25, '9'), 64, Unsigned,
       Refused(std::string(23, '9') + "\u2026 is outside the range 0 to 18446744073709551615")},
      {"cut pattern", "0x" + std::string(23, 'F'), 64, Unsigned,
       Refused("0x" + std::string(21, 'F') + "\u2026 needs 92 bits; the width is 64")},
  });
}

// Far beyond any width: refused at once by length, never wrapped around.
TEST(PastedValue, VeryLongInput) {
  const std::string digits(100000, '7');
  const std::string shown = std::string(23, '7') + "\u2026";
  // The leading 7 takes 3 bits, so the hexadecimal row needs 3 + 99999 * 4 = 399999 bits and the
  // octal one 100000 * 3 = 300000. A prefix or sign uses up part of the 23 characters shown,
  // leaving 21 or 22 digits. Leading zeros are harmless after a prefix, but without one they leave
  // the base in doubt however many there are.
  ExpectAll({
      {"long decimal", digits, 64, Unsigned,
       Refused(shown + " is outside the range 0 to 18446744073709551615")},
      {"long negative decimal", "-" + digits, 64, Signed,
       Refused("-" + std::string(22, '7') +
               "\u2026 is outside the range -9223372036854775808 to 9223372036854775807")},
      {"long hex", "0x" + digits, 64, Unsigned,
       Refused("0x" + std::string(21, '7') + "\u2026 needs 399999 bits; the width is 64")},
      {"long octal", "0o" + digits, 64, Unsigned,
       Refused("0o" + std::string(21, '7') + "\u2026 needs 300000 bits; the width is 64")},
      {"long zeros then digits", std::string(100000, '0') + "255", 8, Unsigned,
       Refused(std::string(23, '0') +
               "\u2026 could be hexadecimal, octal or decimal; write 0x\u2026, 0o\u2026 or "
               "0d\u2026")},
      {"long zeros then a fitting pattern", "0x" + std::string(100000, '0') + "FF", 8, Unsigned,
       "11111111"},
      {"long garbage", std::string(100000, 'z'), 64, Unsigned,
       Refused("\"" + std::string(23, 'z') + "\u2026\" is not a number")},
  });
}

TEST(PastedValue, SixtyFourBitEdges) {
  // 18446744073709551871 is 2^64 + 255, which a 64-bit accumulator would turn into 255 unnoticed.
  // The limits are written out as literals here, so this test doesn't depend on DigitsOf, unlike
  // the edges by width below.
  ExpectAll({
      {"unsigned maximum", "18446744073709551615", 64, Unsigned, Ones64},
      {"unsigned maximum plus one", "18446744073709551616", 64, Unsigned,
       Refused("18446744073709551616 is outside the range 0 to 18446744073709551615")},
      {"2^64 + 255 does not wrap to 255", "18446744073709551871", 64, Unsigned,
       Refused("18446744073709551871 is outside the range 0 to 18446744073709551615")},
      {"ten times the maximum", "184467440737095516150", 64, Unsigned,
       Refused("184467440737095516150 is outside the range 0 to 18446744073709551615")},
      {"signed minimum", "-9223372036854775808", 64, Signed, "1" + std::string(63, '0')},
      {"signed maximum", "9223372036854775807", 64, Signed, "0" + std::string(63, '1')},
      {"signed minimum minus one", "-9223372036854775809", 64, Signed,
       Refused("-9223372036854775809 is outside the range -9223372036854775808 to "
               "9223372036854775807")},
      {"hex maximum", "0xFFFFFFFFFFFFFFFF", 64, Signed, Ones64},
      {"hex one bit too many", "0x1FFFFFFFFFFFFFFFF", 64, Unsigned,
       Refused("0x1FFFFFFFFFFFFFFFF needs 65 bits; the width is 64")},
  });
}

// Texts that more than one notation reads, each as a different number: refused, naming them.
TEST(PastedValue, CouldBeEither) {
  const std::string hexOctalDecimal =
      " could be hexadecimal, octal or decimal; write 0x\u2026, 0o\u2026 or 0d\u2026";
  // The digits decide which bases are named. An 8 or 9 rules out octal, as in 0289; digits of 0
  // and 1 alone add binary, as in 0010; a sign leaves octal and decimal. Once a single reading
  // remains the text is accepted: -089 is -89, or 256 - 89 = 167 at 8 bits. 0000 passes because
  // its readings agree on zero. 1e3 could be hexadecimal 1E3 or 1000, but a leading zero settles
  // it as hexadecimal.
  ExpectAll({
      {"copied octal", "00070501254", 32, Unsigned, Refused("00070501254" + hexOctalDecimal)},
      {"C octal", "017", 8, Unsigned, Refused("017" + hexOctalDecimal)},
      {"copied hex without letters", "0289", 16, Unsigned,
       Refused("0289 could be hexadecimal or decimal; write 0x\u2026 or 0d\u2026")},
      {"copied binary", "0010", 4, Unsigned,
       Refused("0010 could be hexadecimal, octal, binary or decimal; write 0x\u2026, 0o\u2026, "
               "0b\u2026 or 0d\u2026")},
      {"grouped", "0_100", 16, Unsigned,
       Refused("0_100 could be hexadecimal, octal, binary or decimal; write 0x\u2026, "
               "0o\u2026, 0b\u2026 or 0d\u2026")},
      {"signed: octal or decimal", "-010", 8, Signed,
       Refused("-010 could be octal or decimal; write 0o\u2026 or 0d\u2026")},
      {"signed with digits above 7", "-089", 8, Signed, "10100111"},
      {"upper-case 0B", "0B101", 16, Unsigned,
       Refused("0B101 could be hexadecimal or binary; write 0x\u2026 or 0b\u2026")},
      {"upper-case 0D", "0D12", 16, Unsigned,
       Refused("0D12 could be hexadecimal or decimal; write 0x\u2026 or 0d\u2026")},
      {"exponent", "1e3", 16, Unsigned,
       Refused("1e3 could be hexadecimal or a power of ten; write 0x\u2026 or its decimal "
               "digits")},
      {"exponent upper case", "12E5", 32, Unsigned,
       Refused("12E5 could be hexadecimal or a power of ten; write 0x\u2026 or its decimal "
               "digits")},
      {"copied hex with a leading zero is no exponent", "01E3", 16, Unsigned, "0000000111100011"},
      {"zeros only", "0000", 8, Unsigned, Zeros8},
  });
}

// Plain digits are decimal, and the paste says so, as a hex or octal copy could read the same.
TEST(PastedValue, PlainDigitsCarryANote) {
  const std::string note =
      " read as decimal; write 0x\u2026, 0o\u2026 or 0b\u2026 for another base";
  struct TNoteCase {
    const char* Text;
    std::string Note;
  } cases[] = {
      {"25", "25" + note}, {"7", ""},     {"007", ""},  {"-25", ""},
      {"25u", ""},         {"1,000", ""}, {"0x25", ""}, {"0d25", ""},
  };
  const TScopedDefaultLocale locale(QLocale::c());
  for (const TNoteCase& c : cases) {
    // Signed mode matters for -25: unsigned it would wrap and carry a note of another kind.
    const TPastedValue value = TPastedValueReader::Read(c.Text, 16, true);
    EXPECT_TRUE(value.Fits) << c.Text;
    EXPECT_EQ(value.Note, c.Note) << c.Text;
  }
}

// Unsigned, a negative number wraps to the width as C wraps it, and the paste says what it
// became; signed, it is read as it is.
TEST(PastedValue, ANegativeNumberWrapsToAnUnsignedWidthWithANote) {
  const struct {
    const char* Text;
    int Width;
    bool IsSigned;
    // Empty for a refused text. The row -0x1 relies on this: a pattern takes no sign, so there is
    // nothing to wrap and both the bits and the note stay empty.
    const char* Bits;
    const char* Note;
  } cases[] = {
      {"-1", 32, Unsigned, "11111111111111111111111111111111",
       "-1 wraps to 4294967295 at 32 bits unsigned"},
      {"-0x1", 8, Unsigned, "", ""},
      {"-128", 8, Unsigned, "10000000", "-128 wraps to 128 at 8 bits unsigned"},
      {"-1,000", 16, Unsigned, "1111110000011000", "-1,000 wraps to 64536 at 16 bits unsigned"},
      {"-1", 8, Signed, "11111111", ""},
      {"-0", 8, Unsigned, "00000000", ""},
  };
  const TScopedDefaultLocale locale(QLocale::c());
  for (const auto& c : cases) {
    const TPastedValue value = TPastedValueReader::Read(c.Text, c.Width, c.IsSigned);
    EXPECT_EQ(value.Bits, c.Bits) << c.Text;
    EXPECT_EQ(value.Note, c.Note) << c.Text;
  }
}

// A '.' or ',' is a group separator only where the locale says so, and only before three
// digits; anywhere else it marks a fraction, which is refused, never read without the mark.
TEST(PastedValue, LocaleSeparatorsAndFractions) {
  // This is 1234 in 16 bits, what 1,234 means where the comma groups and what 1.234 means where
  // the point does.
  const std::string thousand = "0000010011010010";
  const auto notAnInteger = [](const std::string& text) {
    return Refused("\"" + text + "\" is not an integer");
  };
  struct TLocaleCase {
    const char* Name;
    QLocale Locale;
    // The rows that ExpectAll runs while Locale is the default; the same text may have opposite
    // outcomes in two locales, as 1,234 has in en_US and de_DE.
    std::vector<TPasteCase> Cases;
  } locales[] = {
      {"C",
       QLocale::c(),
       {{"comma groups", "1,234", 16, Unsigned, thousand},
        {"point is a fraction", "1.234", 16, Unsigned, notAnInteger("1.234")},
        {"comma fraction", "12,5", 16, Unsigned, notAnInteger("12,5")},
        {"point fraction", "12.5", 16, Unsigned, notAnInteger("12.5")}}},
      {"en_US",
       QLocale(QLocale::English, QLocale::UnitedStates),
       {{"comma groups", "1,234", 16, Unsigned, thousand},
        {"negative groups", "-1,234", 16, Signed, "1111101100101110"},
        {"groups of two are a fraction", "1,23", 16, Unsigned, notAnInteger("1,23")},
        {"comma fraction", "12,5", 16, Unsigned, notAnInteger("12,5")},
        {"point fraction", "12.5", 16, Unsigned, notAnInteger("12.5")},
        {"grouped fraction", "1,234.5", 16, Unsigned, notAnInteger("1,234.5")},
        {"point after groups is not a group", "1.234", 16, Unsigned, notAnInteger("1.234")}}},
      {"de_DE",
       QLocale(QLocale::German, QLocale::Germany),
       {{"point groups", "1.234", 16, Unsigned, thousand},
        {"point groups twice", "1.234.567", 32, Unsigned, "00000000000100101101011010000111"},
        {"comma fraction", "12,5", 16, Unsigned, notAnInteger("12,5")},
        {"point fraction", "12.5", 16, Unsigned, notAnInteger("12.5")},
        {"grouped fraction", "1.234,5", 16, Unsigned, notAnInteger("1.234,5")},
        {"comma is no group", "1,234", 16, Unsigned, notAnInteger("1,234")},
        {"space still groups", "1 234", 16, Unsigned, thousand},
        {"point does not group hex", "0x1.234", 16, Unsigned,
         Refused("\"0x1.234\" is not a number")}}},
  };
  for (const TLocaleCase& locale : locales) {
    SCOPED_TRACE(locale.Name);
    // Set before the rows are read and scoped to one pass of the loop, so each group of rows runs
    // under its own locale.
    const TScopedDefaultLocale scoped(locale.Locale);
    ExpectAll(locale.Cases);
  }
}

// What each copy command puts on the clipboard reads back to the value it was copied from: the
// notation of the private format always, and the plain text either to the same value, or to a
// value with a note saying it was read as decimal, or not at all; never silently to another.
TEST(PastedValue, CopiesPasteBack) {
  const TScopedDefaultLocale locale(QLocale::c());
  // The seed is fixed and the standard defines this generator's sequence, so a failure comes back
  // with the same values on the next run.
  std::mt19937_64 random(0xc0b1e5u);
  for (const int w : {4, 8, 16, 32, 64}) {
    for (const bool isSigned : {Unsigned, Signed}) {
      for (int i = 0; i < 400; ++i) {
        std::uint64_t value = random();
        // Uniform 64-bit numbers hardly ever have many leading zeros. Shifting every second one
        // right by 0 to 63 places brings in short values, whose copies have few significant digits
        // or padding zeros.
        if (i % 2 == 1) value >>= random() % 64;
        // The value isn't masked to the width first, so this counts on BitsOf keeping just the low
        // w bits. The result is the reference for both ways of pasting below.
        const std::string bits = BitsOf(value, w);
        const std::string decimal =
            isSigned ? TConversion::BinToSignedDec(bits) : TConversion::BinToUnsignedDec(bits);
        // The same bits in the four bases as plain digits, without a prefix. The decimal follows
        // the sign mode, so 1111 at 4 bits is copied as -1 when signed and as 15 when unsigned.
        const struct {
          int Base;
          std::string Digits;
        } copies[] = {{2, bits},
                      {16, TConversion::BinToHex(bits)},
                      {8, TConversion::BinToOct(bits)},
                      {10, decimal}};
        for (const auto& copy : copies) {
          const std::string notation = TPastedValueReader::NotationOf(copy.Base, copy.Digits);
          const TPastedValue fromNotation = TPastedValueReader::Read(notation, w, isSigned);
          // Fatal, unlike the checks in ExpectAll: the loops make 16000 copies, and a broken
          // notation would otherwise report thousands of failures.
          ASSERT_EQ(OutcomeOf(fromNotation), bits) << notation << " at " << w;
          // The notation names its base, so a note here would mean that the reader still saw a
          // doubt.
          EXPECT_EQ(fromNotation.Note, "") << notation;
          const TPastedValue fromText = TPastedValueReader::Read(copy.Digits, w, isSigned);
          // Plain digits may lose their base. The hexadecimal copy 25 reads as decimal 25 instead
          // of 37, which is accepted because a note says so, and a copy such as 0010 may be
          // refused. What remains, a fitting value without a note, has to equal the original.
          if (fromText.Fits && fromText.Note.empty()) {
            ASSERT_EQ(fromText.Bits, bits)
                << copy.Digits << " at " << w << " in base " << copy.Base;
          }
        }
      }
    }
  }
}

// The edges of every width and sign mode, built from the machine's arithmetic.
class PastedValueAtWidth : public ::testing::TestWithParam<int> {
 protected:
  int Width() const { return GetParam(); }
  std::string Bits(TInt128 value) const {
    // The conversion to unsigned works modulo 2^64, so a negative value becomes its two's
    // complement and BitsOf takes the low bits from it: Bits(-1) at width 4 is 1111.
    return BitsOf(static_cast<std::uint64_t>(value), Width());
  }
  std::string TooWide(const std::string& text) const {
    // The count is always one above the width because each caller passes a spelling of 2^w, the
    // smallest pattern that doesn't fit. At width 4 that is 0x10, 0b10000 or 0o20, which need 5
    // bits.
    return Refused(Quoted(text) + " needs " + std::to_string(Width() + 1) + " bits; the width is " +
                   std::to_string(Width()));
  }
};

TEST_P(PastedValueAtWidth, RangeAndPatternEdges) {
  const int w = Width();
  // At width 64 the shift needs the 128-bit type, as shifting a 64-bit number by its full width is
  // undefined. At width 4 the three limits are 15, 7 and -8.
  const TInt128 unsignedMax = (TInt128{1} << w) - 1;
  const TInt128 signedMax = (TInt128{1} << (w - 1)) - 1;
  const TInt128 signedMin = -signedMax - 1;
  const std::string unsignedRange = " is outside the range 0 to " + DigitsOf(unsignedMax, 10);
  const std::string signedRange =
      " is outside the range " + DigitsOf(signedMin, 10) + " to " + DigitsOf(signedMax, 10);
  // These decimals have at most 21 characters even with a sign, below the 24 where a reason starts
  // to cut, so the rows use them uncut. The patterns go through TooWide, which shortens them: at
  // width 64 the binary one is 67 characters long.
  const std::string tooBig = DigitsOf(unsignedMax + 1, 10);
  const std::string signedTooBig = DigitsOf(signedMax + 1, 10);
  const std::string signedTooSmall = DigitsOf(signedMin - 1, 10);
  const std::string hexTooWide = "0x" + DigitsOf(unsignedMax + 1, 16);
  const std::string binaryTooWide = "0b" + DigitsOf(unsignedMax + 1, 2);
  const std::string octalTooWide = "0o" + DigitsOf(unsignedMax + 1, 8);
  // Unsigned, a negative number may wrap as long as its magnitude fits the width. At width 4, -15
  // becomes 16 - 15 = 1 and -8 becomes 8, but -16 is refused with a reason of its own, which names
  // the limit for the magnitude instead of the range.
  ExpectAll({
      {"unsigned zero", "0", w, Unsigned, Bits(0)},
      {"unsigned maximum", DigitsOf(unsignedMax, 10), w, Unsigned, Bits(unsignedMax)},
      {"unsigned maximum plus one", tooBig, w, Unsigned, Refused(tooBig + unsignedRange)},
      {"minus one unsigned wraps", "-1", w, Unsigned, Bits(unsignedMax)},
      {"minus the maximum unsigned wraps to one", "-" + DigitsOf(unsignedMax, 10), w, Unsigned,
       Bits(1)},
      {"minus the maximum plus one unsigned", "-" + tooBig, w, Unsigned,
       Refused("-" + tooBig + " does not wrap to " + std::to_string(w) +
               " bits: its magnitude is above " + DigitsOf(unsignedMax, 10))},
      {"signed maximum", DigitsOf(signedMax, 10), w, Signed, Bits(signedMax)},
      {"signed maximum plus one", signedTooBig, w, Signed, Refused(signedTooBig + signedRange)},
      {"signed minimum", DigitsOf(signedMin, 10), w, Signed, Bits(signedMin)},
      {"signed minimum minus one", signedTooSmall, w, Signed,
       Refused(signedTooSmall + signedRange)},
      {"minus one signed", "-1", w, Signed, Bits(-1)},
      {"signed minimum read unsigned wraps", DigitsOf(signedMin, 10), w, Unsigned,
       Bits(signedMax + 1)},
      {"hex all ones", "0x" + DigitsOf(unsignedMax, 16), w, Signed, Bits(unsignedMax)},
      {"hex one bit too many", hexTooWide, w, Unsigned, TooWide(hexTooWide)},
      {"binary all ones", "0b" + DigitsOf(unsignedMax, 2), w, Unsigned, Bits(unsignedMax)},
      {"binary one bit too many", binaryTooWide, w, Signed, TooWide(binaryTooWide)},
      {"octal all ones", "0o" + DigitsOf(unsignedMax, 8), w, Unsigned, Bits(unsignedMax)},
      {"octal one bit too many", octalTooWide, w, Unsigned, TooWide(octalTooWide)},
  });
}

// Random values printed as C's printf and Qt's locales print them read back to the same bits.
TEST_P(PastedValueAtWidth, ReadsWhatPrintfAndLocalesPrint) {
  const TScopedDefaultLocale locale(QLocale::c());
  const int w = Width();
  // Width 64 is a case of its own because shifting a 64-bit one by 64 places is undefined in C++.
  const std::uint64_t mask = w == 64 ? ~0ULL : (1ULL << w) - 1;
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const QLocale french(QLocale::French, QLocale::France);
  // The argument goes to snprintf unchanged, so its type has to match the format, which the
  // compiler can't check through the lambda's parameter. The longest text is a prefix with 22
  // octal digits, 24 characters, so 40 bytes hold it with room to spare.
  const auto printed = [](const char* format, auto argument) {
    char text[40];
    std::snprintf(text, sizeof text, format, argument);
    return std::string(text);
  };
  // Adding the width gives each one a sequence of its own that is still the same on every run.
  std::mt19937_64 random(0x9a57e000u + static_cast<unsigned>(w));
  for (int i = 0; i < 2000; ++i) {
    std::uint64_t value = random() & mask;
    // As above, every second value is shortened, here by less than the width so that the shift
    // stays within the masked bits.
    if (i % 2 == 1) value >>= random() % static_cast<unsigned>(w);
    // std::uint64_t may be unsigned long on some platforms, while %llu and its relatives expect
    // unsigned long long.
    const auto number = static_cast<unsigned long long>(value);
    const long long signedNumber = SignedOf(BitsOf(value, w));
    const std::string bits = BitsOf(value, w);
    // Drops the leading zeros but keeps one digit for zero. 00000101 becomes 101; in 0000 find
    // returns npos, the larger of the two, so min picks the last position and leaves 0.
    const std::string binary = bits.substr(std::min(bits.find('1'), bits.size() - 1));
    // printf writes no leading zeros, so the plain decimals aren't ambiguous, and the note they
    // may carry isn't compared. The h row puts a 0 in front as assemblers want it, which can
    // produce 0B1h, read as hexadecimal because of its suffix. The English and French rows are
    // printed by their own locales but read under the C locale, which takes the comma and the
    // spaces as groups.
    const std::vector<TPasteCase> cases = {
        {"%llu", printed("%llu", number), w, Unsigned, bits},
        {"%lld", printed("%lld", signedNumber), w, Signed, bits},
        {"0x%llx", printed("0x%llx", number), w, Unsigned, bits},
        {"#%llX", printed("#%llX", number), w, Signed, bits},
        {"0%llXh", printed("0%llXh", number), w, Unsigned, bits},
        {"0o%llo", printed("0o%llo", number), w, Signed, bits},
        {"0b", "0b" + binary, w, Unsigned, bits},
        {"English grouping", english.toString(static_cast<qulonglong>(number)).toStdString(), w,
         Unsigned, bits},
        {"English signed grouping", english.toString(signedNumber).toStdString(), w, Signed, bits},
        {"French grouping", french.toString(static_cast<qulonglong>(number)).toStdString(), w,
         Unsigned, bits},
    };
    ExpectAll(cases);
    // ExpectAll doesn't stop the test by itself, so this ends it after the first value with a
    // failing row instead of repeating the failure for up to 2000 values.
    if (HasFailure()) return;
  }
}

// Runs both tests of the fixture at each width the value takes here; Width() hands them the
// number.
INSTANTIATE_TEST_SUITE_P(EveryWidth, PastedValueAtWidth, ::testing::Values(4, 8, 16, 32, 64),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // GoogleTest requires these names to be unique and made of letters and
                           // digits; without this function they would be plain indices, which
                           // don't show the width that failed.
                           return "Width" + std::to_string(info.param);
                         });

}  // namespace
