/*
 * Checks how a typed value replaces a field's bits and how a field is read back, with the whole
 * value held as a text of binary digits. Each row of SetCases goes through BitTextOf to get its
 * starting bits at the given width and then through TFieldValue::Set, which yields either new bits
 * or a reason. A separate test covers reading and the hexadecimal form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/FieldValue.h"
#include "number/MachineBits.h"

namespace {

// Both ends count as part of the field, so 6 and 4 make three bits.
TField FieldOf(std::string name, int high, int low, std::vector<TNamedValue> values = {}) {
  TField field;
  field.Name = std::move(name);
  field.High = high;
  field.Low = low;
  field.Values = std::move(values);
  return field;
}

struct TSetCase {
  const char* Name;
  int Width;
  std::uint64_t Before;
  TField Field;
  std::string Typed;
  // The whole value afterwards, or the reason when Reason is set.
  std::uint64_t After;
  // Empty when the value must be accepted. Otherwise the setting must be refused with exactly this
  // text, and After is not looked at.
  std::string Reason;
};

class FieldSet : public ::testing::TestWithParam<TSetCase> {};

TEST_P(FieldSet, ReplacesOnlyTheFieldsBitsOrSaysWhy) {
  const TSetCase& c = GetParam();
  const std::string before = BitTextOf(c.Before, c.Width);
  const TFieldSetting setting = TFieldValue::Set(before, c.Field, c.Typed);
  if (!c.Reason.empty()) {
    EXPECT_FALSE(setting.Fits);
    EXPECT_EQ(setting.Reason, c.Reason);
    // A refused setting is checked for its reason only, not for its bits.
    return;
  }
  ASSERT_TRUE(setting.Fits) << setting.Reason;
  EXPECT_EQ(setting.Bits, BitTextOf(c.After, c.Width));
  EXPECT_EQ(TFieldValue::Of(setting.Bits, c.Field),
            TFieldValue::Of(BitTextOf(c.After, c.Width), c.Field));
}

// These fields must stay above SetCases, which copies them while the file's objects are
// initialised in order.
const TField Mode = FieldOf("MODE", 6, 4, {{0, "off"}, {1, "slow"}, {2, "fast"}});
const TField Low = FieldOf("EN", 0, 0, {{1, "on"}});
const TField Top = FieldOf("SIGN", 63, 63);
const TField Whole = FieldOf("ALL", 63, 0);

// In MiddleKeepsNeighbours, 5 is 101 and goes into bits 6..4 of 10001111, giving 11011111 with bit
// 7 and the low four bits unchanged. In TooWide, 8 is 1000 and needs four bits where MODE has
// three.
const std::vector<TSetCase> SetCases = {
    // Bit 0 at every width.
    {"BitZeroAt4", 4, 0x0, Low, "1", 0x1, ""},
    {"BitZeroAt8", 8, 0xFE, Low, "on", 0xFF, ""},
    {"BitZeroAt16", 16, 0xFFFF, Low, "0", 0xFFFE, ""},
    {"BitZeroAt32", 32, 0x80000000, Low, "0b1", 0x80000001, ""},
    {"BitZeroAt64", 64, 0xFFFFFFFFFFFFFFFFull, Low, "0", 0xFFFFFFFFFFFFFFFEull, ""},
    // A field inside the word keeps every other bit.
    {"MiddleKeepsNeighbours", 8, 0b10001111, Mode, "5", 0b11011111, ""},
    {"MiddleCleared", 16, 0xFFFF, Mode, "0x0", 0xFF8F, ""},
    {"NamedValueAnyCase", 32, 0, Mode, " FAST ", 0x20, ""},
    {"HexNotations", 32, 0, Mode, "7h", 0x70, ""},
    {"Separators", 64, 0, Whole, "0xFFFF_FFFF_FFFF_FFFF", 0xFFFFFFFFFFFFFFFFull, ""},
    // Bit 63 only lies within 64 bits.
    {"BitSixtyThreeAt64", 64, 0, Top, "1", 0x8000000000000000ull, ""},
    {"BitSixtyThreeCleared", 64, 0xFFFFFFFFFFFFFFFFull, Top, "0", 0x7FFFFFFFFFFFFFFFull, ""},
    {"BitSixtyThreeAbove32", 32, 0, Top, "1", 0, "SIGN (63) lies above the 32-bit width"},
    {"MiddleAbove4", 4, 0, Mode, "1", 0, "MODE (6..4) lies above the 4-bit width"},
    // Values that do not fit.
    {"TooWide", 8, 0, Mode, "8", 0, "8 needs 4 bits; MODE has 3"},
    {"TooWideHex", 8, 0, Low, "0x2", 0, "0x2 needs 2 bits; EN has 1"},
    {"Negative", 8, 0, Mode, "-1", 0, "MODE holds no negative values"},
    {"NotANumber", 8, 0, Mode, "medium", 0, "\"medium\" is not a number"},
    {"BeyondSixtyFourBits", 64, 0, Whole, "0x1_0000_0000_0000_0000", 0,
     "0x1_0000_0000_0000_0000 needs 65 bits; the width is 64"},
};

// The row's name ends up in the test's name, so rows need unique names of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FieldSet, ::testing::ValuesIn(SetCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FieldValue, ReadsTheFieldAsAnUnsignedNumberWithItsHexDigits) {
  // The last byte, 0x53, is 01010011: bits 6..4 are 101, which is 5, and bit 0 is 1. The leading F
  // sets bit 63.
  const std::string bits = BitTextOf(0xF000000000000053ull, 64);
  EXPECT_EQ(TFieldValue::Of(bits, Mode), 5u);
  EXPECT_EQ(TFieldValue::Of(bits, Low), 1u);
  EXPECT_EQ(TFieldValue::Of(bits, Top), 1u);
  EXPECT_EQ(TFieldValue::Of(bits, Whole), 0xF000000000000053ull);
  EXPECT_EQ(TFieldValue::HexText(5, Mode), "0x5");
  EXPECT_EQ(TFieldValue::HexText(0xF000000000000053ull, Whole), "0xF000000000000053");
  // The digits follow the field's width, not the value: bits 12..4 are nine bits and take three
  // digits, so 3 is padded to 0x003.
  EXPECT_EQ(TFieldValue::HexText(3, FieldOf("W", 12, 4)), "0x003");
  // A field above an 8-bit value reads the missing bits as 0.
  EXPECT_EQ(TFieldValue::Of("11111111", FieldOf("HIGH", 11, 6)), 3u);
}

}  // namespace
