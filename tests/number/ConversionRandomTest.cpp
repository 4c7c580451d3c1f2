/*
 * Uses the machine as an oracle for TConversion. ValuesOfWidth supplies edge and random integers
 * for a width, and small helpers turn them into the binary, hex, octal and decimal texts that the
 * conversions should give, without calling the code under test. The fixture holds these values and
 * the width, and its tests cover base changes, decimal forms, comparison, addition, inversion and
 * digit grouping. A separate test at the end goes through the powers of two.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ScopedDefaultLocale.h"
#include "number/Conversion.h"

// The number model checked against the machine's own 64-bit arithmetic, at every width and in
// both sign modes.

namespace {

// The sum of two 64-bit values can need 65 bits, which this type holds. The __extension__ prefix
// keeps pedantic builds from warning about the non-standard type.
__extension__ using TUint128 = unsigned __int128;

constexpr int RandomValuesPerWidth = 3000;

std::uint64_t MaskOf(int width) { return width == 64 ? ~0ULL : (1ULL << width) - 1; }

std::string BinaryOf(std::uint64_t value, int width) {
  std::string bits(static_cast<std::size_t>(width), '0');
  // Bit 0 is the last character of the text: 6 at width 4 gives "0110".
  for (int bit = 0; bit < width; ++bit)
    if ((value >> bit) & 1) bits[static_cast<std::size_t>(width - 1 - bit)] = '1';
  return bits;
}

std::string Formatted(const char* format, int digits, std::uint64_t value) {
  char text[32];
  // The '*' in the format takes digits as a minimum width padded with zeros, so longer numbers are
  // not cut. The cast matches the "ll" in the format, as std::uint64_t may be another type of the
  // same size. The longest text, 22 octal digits, fits the buffer.
  std::snprintf(text, sizeof text, format, digits, static_cast<unsigned long long>(value));
  return text;
}

std::string HexOf(std::uint64_t value, int digits) { return Formatted("%0*llX", digits, value); }
std::string OctalOf(std::uint64_t value, int digits) { return Formatted("%0*llo", digits, value); }

// The standard library has no std::to_string for 128 bits. Digits come out lowest first and are
// reversed at the end; the do loop makes 0 give "0" and not an empty text.
std::string DecimalOf(TUint128 value) {
  std::string reversed;
  do {
    reversed += static_cast<char>('0' + static_cast<int>(value % 10));
    value /= 10;
  } while (value != 0);
  return std::string(reversed.rbegin(), reversed.rend());
}

// The two's complement reading of the low `width` bits.
std::int64_t SignedOf(std::uint64_t value, int width) {
  const std::uint64_t signBit = 1ULL << (width - 1);
  // Fills the bits above the width with ones when the sign bit is set: 1000 at width 4 becomes
  // 0xFFFFFFFFFFFFFFF8, which is -8.
  return static_cast<std::int64_t>((value & signBit) ? value | ~MaskOf(width) : value);
}

template <typename T>
int ExpectedComparison(T first, T second) {
  if (first == second) return TConversion::CompareEqual;
  return first > second ? TConversion::CompareFirstGreater : TConversion::CompareFirstSmaller;
}

// The edges where carries and signs turn, then random values, half of them shortened so that
// short texts occur as often as full-width ones.
std::vector<std::uint64_t> ValuesOfWidth(int width) {
  const std::uint64_t mask = MaskOf(width);
  const std::uint64_t signBit = 1ULL << (width - 1);
  std::vector<std::uint64_t> values = {0, mask, mask - 1, signBit - 1, signBit, signBit + 1};
  // Each power of two and the number just below it, where the count of binary digits changes.
  // Values that occur twice do no harm.
  for (int bit = 0; bit < width; ++bit) {
    values.push_back(1ULL << bit);
    values.push_back((1ULL << bit) - 1);
  }
  std::mt19937_64 random(0x5eed0000u + static_cast<unsigned>(width));
  for (int i = 0; i < RandomValuesPerWidth; ++i) {
    const std::uint64_t value = random() & mask;
    // The shift runs from 0 to width - 1, so it stays defined and can leave as little as one bit.
    values.push_back(i % 2 == 0 ? value : value >> (random() % static_cast<unsigned>(width)));
  }
  return values;
}

class ConversionAgainstMachine : public ::testing::TestWithParam<int> {
 protected:
  int Width() const { return GetParam(); }
  std::uint64_t Mask() const { return MaskOf(Width()); }
  int HexDigits() const { return Width() / 4; }
  // Rounds up, as three bits make one octal digit: 8 bits need 3 digits and 64 bits need 22.
  int OctalDigits() const { return (Width() + 2) / 3; }
  std::string Bits(std::uint64_t value) const { return BinaryOf(value, Width()); }
  std::int64_t Signed(std::uint64_t value) const { return SignedOf(value, Width()); }

  // Each value with a partner of another size, one of the same size and its successor.
  template <typename Check>
  void ForEachPair(Check check) const {
    const std::size_t count = Values.size();
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint64_t value = Values[i];
      // The successor wraps to 0 after the largest value, which gives a carry through the full
      // width.
      for (const std::uint64_t partner :
           {Values[count - 1 - i], Values[(i + 1) % count], (value + 1) & Mask()}) {
        check(value, partner);
        // A failed ASSERT inside check returns from that lambda alone, so the loop has to look for
        // the failure itself or it would go on through thousands of pairs.
        if (HasFatalFailure()) return;
      }
    }
  }

  // GetParam may be called here because gtest sets the parameter before it constructs the fixture.
  const std::vector<std::uint64_t> Values = ValuesOfWidth(GetParam());
};

TEST_P(ConversionAgainstMachine, BinaryToHexAndOctalAndBack) {
  for (const std::uint64_t value : Values) {
    const std::string bits = Bits(value);
    const std::string hex = HexOf(value, HexDigits());
    const std::string octal = OctalOf(value, OctalDigits());
    ASSERT_EQ(TConversion::BinToHex(bits), hex) << bits;
    ASSERT_EQ(TConversion::BinToOct(bits), octal) << bits;
    ASSERT_EQ(TConversion::HexToBin(hex), bits) << hex;
    std::string lowerHex = hex;
    std::transform(hex.begin(), hex.end(), lowerHex.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    ASSERT_EQ(TConversion::HexToBin(lowerHex), bits) << lowerHex;
    // OctToBin gives three bits for each digit, more than the width holds: 3 digits for 8 bits
    // make 9, so one zero leads, and 22 digits for 64 bits make 66, so two do.
    const std::string octalPadding(static_cast<std::size_t>(3 * OctalDigits() - Width()), '0');
    ASSERT_EQ(TConversion::OctToBin(octal), octalPadding + bits) << octal;
  }
}

TEST_P(ConversionAgainstMachine, UnsignedDecimalAndBack) {
  for (const std::uint64_t value : Values) {
    const std::string decimal = std::to_string(value);
    ASSERT_EQ(TConversion::BinToUnsignedDec(Bits(value)), decimal) << Bits(value);
    ASSERT_EQ(TConversion::DecToHex(decimal, HexDigits()), HexOf(value, HexDigits())) << decimal;
    // With a minimum of one digit the result must come without padding, where the line above asks
    // for the full width.
    ASSERT_EQ(TConversion::DecToHex(decimal, 1), HexOf(value, 1)) << decimal;
  }
}

TEST_P(ConversionAgainstMachine, SignedDecimalAndBack) {
  for (const std::uint64_t value : Values) {
    const std::int64_t number = Signed(value);
    const std::string decimal = std::to_string(number);
    ASSERT_EQ(TConversion::BinToSignedDec(Bits(value)), decimal) << Bits(value);
    // The sign picks the function, as the minus is accepted by NegDecToHex alone. It gives the
    // two's complement at the digits asked for, so -1 at width 8 must return to "FF".
    const std::string hex = number < 0 ? TConversion::NegDecToHex(decimal, HexDigits())
                                       : TConversion::DecToHex(decimal, HexDigits());
    ASSERT_EQ(hex, HexOf(value, HexDigits())) << decimal;
  }
}

TEST_P(ConversionAgainstMachine, UnsignedDecimalAdditionAndComparison) {
  ForEachPair([](std::uint64_t first, std::uint64_t second) {
    const std::string a = std::to_string(first);
    const std::string b = std::to_string(second);
    // Widening first before adding keeps the carry out of 64 bits, which a plain sum would lose.
    ASSERT_EQ(TConversion::AddDecimal(a, b), DecimalOf(TUint128{first} + second))
        << a << " + " << b;
    ASSERT_EQ(TConversion::CompareDecimal(a, b), ExpectedComparison(first, second))
        << a << " vs " << b;
  });
}

TEST_P(ConversionAgainstMachine, SignedComparisonWithinOneSign) {
  ForEachPair([this](std::uint64_t firstBits, std::uint64_t secondBits) {
    const std::int64_t first = Signed(firstBits);
    const std::int64_t second = Signed(secondBits);
    const std::string a = std::to_string(first);
    const std::string b = std::to_string(second);
    // Pairs of unlike sign match neither branch and are passed over, since both functions compare
    // two numbers of the same sign.
    if (first < 0 && second < 0) {
      // The more negative number has the greater magnitude.
      ASSERT_EQ(TConversion::CompareNegDecimal(a, b), ExpectedComparison(second, first))
          << a << " vs " << b;
    } else if (first >= 0 && second >= 0) {
      ASSERT_EQ(TConversion::CompareDecimal(a, b), ExpectedComparison(first, second))
          << a << " vs " << b;
    }
  });
}

TEST_P(ConversionAgainstMachine, BinaryAdditionAndInversion) {
  ForEachPair([this](std::uint64_t first, std::uint64_t second) {
    const std::uint64_t sum = (first + second) & Mask();
    const bool carryOut = TUint128{first} + second > Mask();
    // AddBinary does not wrap: a carry out lengthens the text. At width 4, 1111 + 0001 has the
    // masked sum 0000 and must give "10000".
    const std::string expected = (carryOut ? "1" : "") + Bits(sum);
    ASSERT_EQ(TConversion::AddBinary(Bits(first), Bits(second)), expected)
        << Bits(first) << " + " << Bits(second);
  });
  for (const std::uint64_t value : Values) {
    const bool carryOut = value == Mask();
    // The shorter operand must be lined up at the right; the largest value carries through to a
    // new leading 1.
    ASSERT_EQ(TConversion::AddBinary(Bits(value), "1"),
              (carryOut ? "1" : "") + Bits((value + 1) & Mask()))
        << Bits(value);
    // The machine's ~ also sets the bits above the width, so they are masked off.
    ASSERT_EQ(TConversion::InvertBits(Bits(value)), Bits(~value & Mask())) << Bits(value);
  }
}

TEST_P(ConversionAgainstMachine, GroupedInBothSignModes) {
  // GroupThousands takes its separator from the default locale, so that is pinned for the test and
  // the result does not depend on the machine's settings.
  const TScopedDefaultLocale cLocale(QLocale::c());
  // The C locale's separator is ',', as the English locale's, which groups numbers for us.
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  for (const std::uint64_t value : Values) {
    // Qt's own integer types pick the matching toString overload, whatever type std::uint64_t
    // stands for.
    const qulonglong unsignedValue = value;
    const qlonglong signedValue = Signed(value);
    ASSERT_EQ(TConversion::GroupThousands(std::to_string(unsignedValue)),
              english.toString(unsignedValue).toStdString());
    ASSERT_EQ(TConversion::GroupThousands(std::to_string(signedValue)),
              english.toString(signedValue).toStdString());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWidth, ConversionAgainstMachine, ::testing::Values(4, 8, 16, 32, 64),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Width" + std::to_string(info.param);
                         });

TEST(PowersOfTwoAgainstMachine, EveryBitPosition) {
  for (int n = 0; n < 64; ++n) {
    const std::string magnitude = std::to_string(1ULL << n);
    EXPECT_EQ(TConversion::PowerOfTwo(n), magnitude) << n;
    // The negative powers end at -2^62, one step before the positive ones, which reach 2^63.
    if (n < 63) {
      EXPECT_EQ(TConversion::NegPowerOfTwo(n), "-" + magnitude) << n;
    }
  }
}

}  // namespace
