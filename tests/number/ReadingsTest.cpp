/*
 * Checks the labelled lines that TReadings::Of makes from a text of binary digits, whose length is
 * the width of the value. An integer and a width go through BitsOf to become that text, and the
 * Reading helpers then pick one line out of the result by its label. Tables with hand-written
 * answers pin the wording and the edge cases, while the last test recomputes the integer lines
 * with compiler builtins and printf for random values. The tests share no state, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "MachineValue.h"
#include "number/Readings.h"

// The readings of a value, line by line, and against the machine's own integers.

namespace {

// The value of the line with this label; fails the test when there is no such line.
std::string Reading(const std::vector<TReading>& readings, const std::string& label) {
  for (const TReading& reading : readings)
    if (reading.Label == label) return reading.Value;
  // ADD_FAILURE marks the test as failed but does not stop it, so the remaining lines are still
  // checked after one label is missing.
  ADD_FAILURE() << "no line " << label;
  return {};
}

// Builds the whole list anew for one line, which suits a single check; tests that look at several
// lines of one value keep the vector and use the other overload.
std::string Reading(std::uint64_t value, int width, const std::string& label) {
  return Reading(TReadings::Of(BitsOf(value, width)), label);
}

// Keeps order and duplicates, so comparing the result with an expected vector catches a missing,
// extra or swapped line.
std::vector<std::string> LabelsOf(const std::vector<TReading>& readings) {
  std::vector<std::string> labels;
  for (const TReading& reading : readings) labels.push_back(reading.Label);
  return labels;
}

TEST(Readings, LinesInOrderWithTheFloatOfTheWidth) {
  const std::vector<std::string> before = {
      "Unsigned",          "Signed",     "Hexadecimal", "Bytes, little-endian",
      "Bytes, big-endian", "Characters", "UTF-8"};
  const std::vector<std::string> after = {"Set bits", "Leading zeros", "Trailing zeros", "Parity",
                                          "Power of two"};
  // A null label marks a width that has no float lines.
  const struct {
    int Width;
    const char* FloatLabel;
  } widths[] = {
      {4, nullptr}, {8, nullptr}, {16, "Half float"}, {32, "Single float"}, {64, "Double float"}};
  for (const auto& row : widths) {
    std::vector<std::string> expected = before;
    // The null check must come first, because a std::string cannot be made from a null pointer.
    // The four float lines belong between the text lines and the counts.
    if (row.FloatLabel)
      expected.insert(expected.end(),
                      {row.FloatLabel, "Exact value", "C hexadecimal", "Float class"});
    expected.insert(expected.end(), after.begin(), after.end());
    // All ones is a NaN at 16, 32 and 64 bits, so the float lines, "Exact value" among them, are
    // expected even when the value is not a number.
    EXPECT_EQ(LabelsOf(TReadings::Of(std::string(static_cast<std::size_t>(row.Width), '1'))),
              expected)
        << row.Width << " bits";
  }
}

TEST(Readings, FloatLineReadsTheBitsOfTheWidth) {
  // The exponent is shown without its bias: the stored 15 less 15 gives 0, and fraction 0x200 of
  // 0x400 adds a half, hence 1.5.
  EXPECT_EQ(Reading(0x3E00, 16, "Half float"), "1.5 (sign +, exponent 0, fraction 0x200)");
  // Stored exponent 128 less 127 gives 1, and the fraction adds a quarter, so the value is -(1.25
  // * 2).
  EXPECT_EQ(Reading(0xC0200000, 32, "Single float"),
            "-2.5 (sign -, exponent 1, fraction 0x200000)");
  // The fraction keeps its leading zeros: 52 bits always take 13 hex digits.
  EXPECT_EQ(Reading(0x3FF0000000000000, 64, "Double float"),
            "1 (sign +, exponent 0, fraction 0x0000000000000)");
  // The single nearest to 0.1 is not 0.1 itself; this line must give every decimal digit of the
  // stored value, not a rounded form.
  EXPECT_EQ(Reading(0x3DCCCCCD, 32, "Exact value"), "0.100000001490116119384765625");
  // The 23 fraction bits 0x4CCCCD are moved left by one to fill six hex digits, which gives
  // 99999A; stored exponent 123 less 127 gives -4.
  EXPECT_EQ(Reading(0x3DCCCCCD, 32, "C hexadecimal"), "0x1.99999ap-4");
  // The exponent bits are all ones and the fraction is not zero, which makes a NaN; its top
  // fraction bit is clear, which makes it signalling.
  EXPECT_EQ(Reading(0x7C01, 16, "Float class"), "signalling NaN");
}

TEST(Readings, TextOutsideOneToSixtyFourBitsIsRefused) {
  EXPECT_THROW(TReadings::Of(""), std::invalid_argument);
  EXPECT_THROW(TReadings::Of(std::string(65, '0')), std::invalid_argument);
  EXPECT_NO_THROW(TReadings::Of(std::string(64, '1')));
}

// The hexadecimal line shows only the digits the width needs, while the byte lines pad to whole
// bytes: 12 bits of 0xABC read as "0xA BC" but "0A BC". Signed takes the top bit of the width as
// the sign, so the same value is 2748 - 4096 = -1348.
TEST(Readings, NumbersAndBytesAtEachWidth) {
  const struct {
    const char* Name;
    int Width;
    std::uint64_t Value;
    const char* Unsigned;
    const char* Signed;
    const char* Hexadecimal;
    const char* LittleEndian;
    const char* BigEndian;
  } cases[] = {
      {"4-bit five", 4, 0x5, "5", "5", "0x5", "05", "05"},
      {"4-bit all ones", 4, 0xF, "15", "-1", "0xF", "0F", "0F"},
      {"4-bit sign bit", 4, 0x8, "8", "-8", "0x8", "08", "08"},
      {"8-bit zero", 8, 0x00, "0", "0", "0x00", "00", "00"},
      {"8-bit sign bit", 8, 0x80, "128", "-128", "0x80", "80", "80"},
      {"8-bit largest positive", 8, 0x7F, "127", "127", "0x7F", "7F", "7F"},
      {"16-bit", 16, 0x12AB, "4779", "4779", "0x12 AB", "AB 12", "12 AB"},
      {"16-bit negative", 16, 0xFF00, "65280", "-256", "0xFF 00", "00 FF", "FF 00"},
      {"32-bit", 32, 0x12345678, "305419896", "305419896", "0x12 34 56 78", "78 56 34 12",
       "12 34 56 78"},
      {"32-bit small keeps every digit", 32, 0x1, "1", "1", "0x00 00 00 01", "01 00 00 00",
       "00 00 00 01"},
      {"64-bit", 64, 0x0123456789ABCDEF, "81985529216486895", "81985529216486895",
       "0x01 23 45 67 89 AB CD EF", "EF CD AB 89 67 45 23 01", "01 23 45 67 89 AB CD EF"},
      {"64-bit sign bit", 64, 0x8000000000000000, "9223372036854775808", "-9223372036854775808",
       "0x80 00 00 00 00 00 00 00", "00 00 00 00 00 00 00 80", "80 00 00 00 00 00 00 00"},
      {"64-bit all ones", 64, ~0ULL, "18446744073709551615", "-1", "0xFF FF FF FF FF FF FF FF",
       "FF FF FF FF FF FF FF FF", "FF FF FF FF FF FF FF FF"},
      {"12 bits make two bytes", 12, 0xABC, "2748", "-1348", "0xA BC", "BC 0A", "0A BC"},
  };
  for (const auto& row : cases) {
    const std::vector<TReading> readings = TReadings::Of(BitsOf(row.Value, row.Width));
    EXPECT_EQ(Reading(readings, "Unsigned"), row.Unsigned) << row.Name;
    EXPECT_EQ(Reading(readings, "Signed"), row.Signed) << row.Name;
    EXPECT_EQ(Reading(readings, "Hexadecimal"), row.Hexadecimal) << row.Name;
    EXPECT_EQ(Reading(readings, "Bytes, little-endian"), row.LittleEndian) << row.Name;
    EXPECT_EQ(Reading(readings, "Bytes, big-endian"), row.BigEndian) << row.Name;
  }
}

// Zeros are counted within the width, so 1 in 4 bits has 3 leading zeros. Zero counts the full
// width at both ends, has even parity and is not a power of two. For 0x0320 the set bits are 9, 8
// and 5, which leaves 6 zeros above and 5 below.
TEST(Readings, CountsAtEachWidth) {
  const struct {
    const char* Name;
    int Width;
    std::uint64_t Value;
    const char* SetBits;
    const char* LeadingZeros;
    const char* TrailingZeros;
    const char* Parity;
    const char* PowerOfTwo;
  } cases[] = {
      {"4-bit zero", 4, 0x0, "0 of 4", "4", "4", "even", "no"},
      {"4-bit all ones", 4, 0xF, "4 of 4", "0", "0", "even", "no"},
      {"4-bit one", 4, 0x1, "1 of 4", "3", "0", "odd", "yes, 2^0"},
      {"8-bit zero", 8, 0x00, "0 of 8", "8", "8", "even", "no"},
      {"8-bit all ones", 8, 0xFF, "8 of 8", "0", "0", "even", "no"},
      {"8-bit top bit", 8, 0x80, "1 of 8", "0", "7", "odd", "yes, 2^7"},
      {"16-bit zero", 16, 0x0000, "0 of 16", "16", "16", "even", "no"},
      {"16-bit all ones", 16, 0xFFFF, "16 of 16", "0", "0", "even", "no"},
      {"16-bit three bits", 16, 0x0320, "3 of 16", "6", "5", "odd", "no"},
      {"32-bit zero", 32, 0x0, "0 of 32", "32", "32", "even", "no"},
      {"32-bit all ones", 32, 0xFFFFFFFF, "32 of 32", "0", "0", "even", "no"},
      {"32-bit power", 32, 0x20, "1 of 32", "26", "5", "odd", "yes, 2^5"},
      {"64-bit zero", 64, 0x0, "0 of 64", "64", "64", "even", "no"},
      {"64-bit all ones", 64, ~0ULL, "64 of 64", "0", "0", "even", "no"},
      {"64-bit top bit", 64, 1ULL << 63, "1 of 64", "0", "63", "odd", "yes, 2^63"},
      {"64-bit two bits apart", 64, 0x8000000000000001, "2 of 64", "0", "0", "even", "no"},
  };
  for (const auto& row : cases) {
    const std::vector<TReading> readings = TReadings::Of(BitsOf(row.Value, row.Width));
    EXPECT_EQ(Reading(readings, "Set bits"), row.SetBits) << row.Name;
    EXPECT_EQ(Reading(readings, "Leading zeros"), row.LeadingZeros) << row.Name;
    EXPECT_EQ(Reading(readings, "Trailing zeros"), row.TrailingZeros) << row.Name;
    EXPECT_EQ(Reading(readings, "Parity"), row.Parity) << row.Name;
    EXPECT_EQ(Reading(readings, "Power of two"), row.PowerOfTwo) << row.Name;
  }
}

// Zero bytes at the front stay visible here as \0, unlike in the UTF-8 line. Bytes from 0x20 to
// 0x7E stand for themselves, except that the backslash is doubled so it can't be mistaken for the
// start of an escape.
TEST(Readings, CharactersShowTheBytesMostSignificantFirst) {
  const struct {
    const char* Name;
    int Width;
    std::uint64_t Value;
    const char* Expected;
  } cases[] = {
      {"printable", 32, 0x41424344, "ABCD"},
      {"newline then nul", 16, 0x0A00, "\\n\\0"},
      {"named escapes", 64, 0x0007'0809'0A0B'0C0D, "\\0\\a\\b\\t\\n\\v\\f\\r"},
      {"backslash doubled", 16, 0x5C6E, "\\\\n"},
      {"printable edges", 16, 0x207E, " ~"},
      {"just outside printable", 32, 0x1F7F80FF, "\\x1F\\x7F\\x80\\xFF"},
      {"hex upper case", 8, 0xAB, "\\xAB"},
      {"4 bits are one byte", 4, 0x9, "\\t"},
  };
  for (const auto& row : cases)
    EXPECT_EQ(Reading(row.Value, row.Width, "Characters"), row.Expected) << row.Name;
}

// Leading zero bytes are dropped, so 0x00E282AC is read as three bytes, but a zero byte further in
// is kept and escaped. One bad sequence rejects the whole line, even after good text. The refused
// cases sit right at the limits: E0 9F BF would be U+07FF, which fits in two bytes, ED A0 80 would
// be the surrogate U+D800, and F4 90 80 80 would be U+110000.
TEST(Readings, Utf8OfTheBytesAfterLeadingZeros) {
  const struct {
    const char* Name;
    int Width;
    std::uint64_t Value;
    // A hex escape in a literal swallows every hex digit after it, so a "B" that follows \xAC has
    // to be in a literal of its own.
    const char* Expected;
  } cases[] = {
      {"zero is empty", 32, 0x0, "empty"},
      {"ASCII after leading zeros", 32, 0x00004142, "AB"},
      {"two bytes", 16, 0xC3A9, "\xC3\xA9"},
      {"euro sign", 32, 0x00E282AC, "\xE2\x82\xAC"},
      {"four bytes", 32, 0xF09F9880, "\xF0\x9F\x98\x80"},
      {"largest code point", 32, 0xF48FBFBF, "\xF4\x8F\xBF\xBF"},
      {"mixed lengths", 64, 0x41C3A9E282AC42,
       "A\xC3\xA9\xE2\x82\xAC"
       "B"},
      {"inner nul and newline escaped", 32, 0x41000A42, "A\\0\\nB"},
      {"DEL escaped", 8, 0x7F, "\\x7F"},
      {"backslash doubled", 8, 0x5C, "\\\\"},
      {"first C1 control", 16, 0xC280, "\\u0080"},
      {"next line C1 control", 16, 0xC285, "\\u0085"},
      {"last C1 control", 16, 0xC29F, "\\u009F"},
      {"first after C1 shown", 16, 0xC2A0, "\xC2\xA0"},
      {"bad second byte", 32, 0x00E228AC, "not valid UTF-8"},
      {"bad third byte", 32, 0x00E28241, "not valid UTF-8"},
      {"bad last of four", 32, 0xF09F9841, "not valid UTF-8"},
      {"lone continuation", 8, 0x80, "not valid UTF-8"},
      {"cut short", 16, 0xE282, "not valid UTF-8"},
      {"lead byte last", 16, 0x41C3, "not valid UTF-8"},
      {"overlong nul", 16, 0xC080, "not valid UTF-8"},
      {"overlong two-byte lead C1", 16, 0xC1BF, "not valid UTF-8"},
      {"overlong three bytes", 32, 0x00E09FBF, "not valid UTF-8"},
      {"overlong four bytes", 32, 0xF08FBFBF, "not valid UTF-8"},
      {"surrogate", 32, 0x00EDA080, "not valid UTF-8"},
      {"last before surrogates", 32, 0x00ED9FBF, "\xED\x9F\xBF"},
      {"above U+10FFFF", 32, 0xF4908080, "not valid UTF-8"},
      {"lead F5", 32, 0xF5808080, "not valid UTF-8"},
      {"lead FF", 8, 0xFF, "not valid UTF-8"},
      {"sequence followed by stray byte", 32, 0x00C3A980, "not valid UTF-8"},
      {"4 bits are one byte", 4, 0xA, "\\n"},
  };
  for (const auto& row : cases)
    EXPECT_EQ(Reading(row.Value, row.Width, "UTF-8"), row.Expected) << row.Name;
}

// Hex digits with a space between bytes, counted from the right.
std::string SpacedByBytes(const std::string& digits) {
  std::string spaced;
  for (std::size_t at = 0; at < digits.size(); ++at) {
    // An even number of digits left means a byte starts here: "ABC" has two left at index 1 and
    // becomes "A BC". The test for at > 0 keeps a space from the front of texts of even length.
    if (at > 0 && (digits.size() - at) % 2 == 0) spaced += ' ';
    spaced += digits[at];
  }
  return spaced;
}

// The integer lines against the machine's arithmetic, at every width from 1 to 64 bits.
TEST(ReadingsAgainstMachine, RandomValuesAtEveryWidth) {
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 random(0x7ead1265u);
  for (int width = 1; width <= 64; ++width) {
    // Width 64 is a case of its own because shifting a 64-bit integer by 64 is undefined.
    const std::uint64_t mask = width == 64 ? ~0ULL : (1ULL << width) - 1;
    const int byteCount = (width + 7) / 8;
    // The first two rounds guarantee zero and all ones at each width. In the others the shift
    // stays below the width.
    for (int i = 0; i < 300; ++i) {
      // Shifted so that short values and long runs of zeros come up as often as long ones.
      const std::uint64_t value =
          i == 0 ? 0 : (i == 1 ? mask : (random() & mask) >> (random() % width));
      const std::string bits = BitsOf(value, width);
      const std::vector<TReading> readings = TReadings::Of(bits);

      EXPECT_EQ(Reading(readings, "Unsigned"), std::to_string(value)) << bits;
      EXPECT_EQ(Reading(readings, "Signed"), std::to_string(SignedOf(bits))) << bits;

      // Room for the longest text, 16 digits and the closing nul.
      char hex[20];
      // Rounds up to whole hex digits, so 12 bits give 3 and 13 bits give 4.
      std::snprintf(hex, sizeof hex, "%0*llX", (width + 3) / 4,
                    static_cast<unsigned long long>(value));
      EXPECT_EQ(Reading(readings, "Hexadecimal"), "0x" + SpacedByBytes(hex)) << bits;
      std::snprintf(hex, sizeof hex, "%0*llX", 2 * byteCount,
                    static_cast<unsigned long long>(value));
      EXPECT_EQ(Reading(readings, "Bytes, big-endian"), SpacedByBytes(hex)) << bits;
      // The swap leaves the value's bytes at the top of the 64 bits, and the shift brings them
      // down: 0xABC in two bytes becomes 0xBC0A after a shift by 48.
      std::snprintf(
          hex, sizeof hex, "%0*llX", 2 * byteCount,
          static_cast<unsigned long long>(__builtin_bswap64(value) >> (64 - 8 * byteCount)));
      EXPECT_EQ(Reading(readings, "Bytes, little-endian"), SpacedByBytes(hex)) << bits;

      const int setBits = __builtin_popcountll(value);
      // The builtin is undefined for zero, hence the separate case. It counts in 64 bits, so the
      // bits above the width are taken off: 1 at width 12 gives 63 - 52 = 11.
      const int leadingZeros = value == 0 ? width : __builtin_clzll(value) - (64 - width);
      const int trailingZeros = value == 0 ? width : __builtin_ctzll(value);
      EXPECT_EQ(Reading(readings, "Set bits"),
                std::to_string(setBits) + " of " + std::to_string(width))
          << bits;
      EXPECT_EQ(Reading(readings, "Leading zeros"), std::to_string(leadingZeros)) << bits;
      EXPECT_EQ(Reading(readings, "Trailing zeros"), std::to_string(trailingZeros)) << bits;
      EXPECT_EQ(Reading(readings, "Parity"), setBits % 2 == 0 ? "even" : "odd") << bits;
      // With a single set bit, the zeros below it are the exponent.
      EXPECT_EQ(Reading(readings, "Power of two"),
                setBits == 1 ? "yes, 2^" + std::to_string(trailingZeros) : "no")
          << bits;
    }
  }
}

}  // namespace
