/*
 * Checks the text form of a register layout in both directions. A table of cases feeds
 * TLayoutText::Parse and compares the fields it returns and the problems it reports, down to the
 * wording and line number. The later tests build a TFieldLayout by hand, compare the exact output
 * of TLayoutText::Write and parse it again, which shows what survives the round trip and what
 * Write has to alter first. The last one queries a parsed layout by bit and by mask.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/LayoutText.h"

namespace {

// A field as a case expects it: name, bits as written back, description, named values.
struct TExpectedField {
  std::string Name;
  // Compared with BitsText, which puts ranges in one form: "5..5" in the text comes back as "5".
  std::string Bits;
  std::string Description;
  std::vector<TNamedValue> Values;
};

struct TParseCase {
  // Becomes part of the gtest test name, so it must be unique in the table and made of letters,
  // digits and underscores.
  const char* Name;
  std::string Text;
  std::vector<TExpectedField> Fields;
  std::vector<TLayoutProblem> Problems;
};

class LayoutParse : public ::testing::TestWithParam<TParseCase> {};

TEST_P(LayoutParse, GivesFieldsAndProblems) {
  const TParseCase& c = GetParam();
  const TFieldLayout layout = TLayoutText::Parse(c.Text);
  // Has to be fatal, since the loop below indexes layout.Fields by the expected count.
  ASSERT_EQ(layout.Fields.size(), c.Fields.size());
  for (std::size_t i = 0; i < c.Fields.size(); ++i) {
    EXPECT_EQ(layout.Fields[i].Name, c.Fields[i].Name);
    EXPECT_EQ(layout.Fields[i].BitsText(), c.Fields[i].Bits);
    EXPECT_EQ(layout.Fields[i].Description, c.Fields[i].Description);
    EXPECT_EQ(layout.Fields[i].Values, c.Fields[i].Values);
  }
  EXPECT_EQ(layout.Problems, c.Problems);
}

// A line with a bad name or bad bits yields a problem and no field, and parsing goes on with the
// next line. Overlaps and repeated names are reported but the fields stay: in "A 7..4, B 4..0"
// both hold bit 4, and both are returned. A bad named value is dropped alone, so "3=max 4=over" on
// two bits keeps 3, the largest value that fits, and refuses 4. Values go up to
// 18446744073709551615, which is 2^64 - 1; one more is refused, and its message quotes the word
// shortened with three dots.
const std::vector<TParseCase> ParseCases = {
    {"OneBit", "EN 0", {{"EN", "0", "", {}}}, {}},
    {"Range", "MODE 6..4", {{"MODE", "6..4", "", {}}}, {}},
    {"EqualEndsAreOneBit", "MODE 5..5", {{"MODE", "5", "", {}}}, {}},
    {"WholeWord", "ALL 63..0", {{"ALL", "63..0", "", {}}}, {}},
    {"Description", "MODE 6..4  Mode select ", {{"MODE", "6..4", "Mode select", {}}}, {}},
    {"NamedValues",
     "MODE 6..4 Mode select | 0=off 1=slow 0x2=fast 0b11=turbo",
     {{"MODE", "6..4", "Mode select", {{0, "off"}, {1, "slow"}, {2, "fast"}, {3, "turbo"}}}},
     {}},
    {"ValuesWithoutDescription",
     "EN 0 | 0=off 1=on",
     {{"EN", "0", "", {{0, "off"}, {1, "on"}}}},
     {}},
    {"TabsAndCarriageReturns",
     "\tEN\t0\tEnable\r\nRDY 1\r\n",
     {{"EN", "0", "Enable", {}}, {"RDY", "1", "", {}}},
     {}},
    {"CommentsAndBlanks",
     "# control register\n\n   # indented comment\nEN 0 Channel #1 on\n",
     {{"EN", "0", "Channel #1 on", {}}},
     {}},
    {"Empty", "", {}, {}},
    {"BadName",
     "3D 0\nEN 1",
     {{"EN", "1", "", {}}},
     {{1,
       "\"3D\" is not a field name: a letter or _ first, then letters, digits and _, at most 64"}}},
    {"NoBits", "\nEN", {}, {{2, "EN has no bits: write hi..lo or one bit number"}}},
    {"BadRange",
     "EN 6-4\nA 4:2\nB ..1\nC 1..",
     {},
     {{1, "\"6-4\" is not a bit range: write hi..lo or one bit number"},
      {2, "\"4:2\" is not a bit range: write hi..lo or one bit number"},
      {3, "\"..1\" is not a bit range: write hi..lo or one bit number"},
      {4, "\"1..\" is not a bit range: write hi..lo or one bit number"}}},
    {"LowFirst", "MODE 4..6", {}, {{1, "4..6: the high bit comes first, 6..4"}}},
    {"OutsideSixtyFourBits",
     "HI 64\nX 70..60\nBIG 99999\nOK 63",
     {{"OK", "63", "", {}}},
     {{1, "bit 64 of HI is outside the 64 bits 63..0"},
      {2, "bit 70 of X is outside the 64 bits 63..0"},
      {3, "\"99999\" is not a bit range: write hi..lo or one bit number"}}},
    {"Overlap",
     "A 7..4\nB 4..0\nC 3",
     {{"A", "7..4", "", {}}, {"B", "4..0", "", {}}, {"C", "3", "", {}}},
     {{2, "B (4..0) overlaps A (7..4) of line 1"}, {3, "C (3) overlaps B (4..0) of line 2"}}},
    {"SameName",
     "A 0\nA 1",
     {{"A", "0", "", {}}, {"A", "1", "", {}}},
     {{2, "A is named on line 1 already"}}},
    {"ValueTooWide",
     "MODE 1..0 | 3=max 4=over",
     {{"MODE", "1..0", "", {{3, "max"}}}},
     {{1, "the value 4 does not fit the 2 bits of MODE"}}},
    {"ValueTooWideForOneBit",
     "EN 0 | 2=over",
     {{"EN", "0", "", {}}},
     {{1, "the value 2 does not fit the one bit of EN"}}},
    {"BadNamedValue",
     "EN 0 | on 1= x=y 1=on",
     {{"EN", "0", "", {{1, "on"}}}},
     {{1, "\"on\" is not a named value: write VALUE=NAME, as 2=fast"},
      {1, "\"1=\" is not a named value: write VALUE=NAME, as 2=fast"},
      {1, "\"x=y\" is not a named value: write VALUE=NAME, as 2=fast"}}},
    {"ValueBeyondSixtyFourBits",
     "ALL 63..0 | 18446744073709551615=max 18446744073709551616=over",
     {{"ALL", "63..0", "", {{18446744073709551615ull, "max"}}}},
     {{1, "\"18446744073709551616=...\" is not a named value: write VALUE=NAME, as 2=fast"}}},
    {"LongNameRefused",
     std::string(65, 'N') + " 0",
     {},
     {{1,
       "\"NNNNNNNNNNNNNNNNNNNNN...\" is not a field name: a letter or _ first, then letters, "
       "digits and _, at most 64"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LayoutParse, ::testing::ValuesIn(ParseCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LayoutText, WritesColumnsThatReadBackToTheSameFields) {
  TFieldLayout layout;
  layout.Fields = {
      {"MODE", 6, 4, "Mode select", {{0, "off"}, {2, "fast"}}, 0},
      {"EN", 0, 0, "Enable", {}, 0},
      {"RESERVED_HIGH", 31, 24, "", {}, 0},
  };
  const std::string text = TLayoutText::Write(layout);
  // Columns are as wide as their longest entry plus two spaces: RESERVED_HIGH has 13 characters,
  // so the bits start at offset 15, and "31..24" puts the descriptions 8 further on. A field
  // without description or values ends right after its bits, with no trailing spaces.
  EXPECT_EQ(text,
            "MODE           6..4    Mode select | 0=off 2=fast\n"
            "EN             0       Enable\n"
            "RESERVED_HIGH  31..24\n");
  const TFieldLayout back = TLayoutText::Parse(text);
  EXPECT_EQ(back.Fields, layout.Fields);
  EXPECT_TRUE(back.Problems.empty());
}

TEST(LayoutText, WritesDescriptionsAndValueNamesOnOneLineWithoutBars) {
  TFieldLayout layout;
  layout.Fields = {
      {"A", 3, 0, "Read | write\n  access\tmode  ", {{1, "read only"}, {2, "a|b"}}, 0}};
  const std::string text = TLayoutText::Write(layout);
  // A bar in the description would start the named values when read back, so it is written as '/',
  // and runs of white space, line breaks included, shrink to one space. A space in a value name
  // would split it into two words, so it turns into '_'. The bar in "a|b" can stay, because it
  // comes after the bar that opens the values.
  EXPECT_EQ(text, "A  3..0  Read / write access mode | 1=read_only 2=a|b\n");
  const TFieldLayout back = TLayoutText::Parse(text);
  ASSERT_EQ(back.Fields.size(), 1u);
  EXPECT_EQ(back.Fields[0].Description, "Read / write access mode");
  EXPECT_EQ(back.Fields[0].Values, (std::vector<TNamedValue>{{1, "read_only"}, {2, "a|b"}}));
}

TEST(LayoutText, FieldsAtNameEveryHolderOfABit) {
  const TFieldLayout layout = TLayoutText::Parse("A 7..4\nB 4..0\nC 63");
  // Bit 4 is the low end of A and the high end of B; the holders come in the order of the text.
  ASSERT_EQ(layout.FieldsAt(4).size(), 2u);
  EXPECT_EQ(layout.FieldsAt(4)[0]->Name, "A");
  EXPECT_EQ(layout.FieldsAt(4)[1]->Name, "B");
  EXPECT_TRUE(layout.FieldsAt(40).empty());
  // A and B together cover bits 7..0, which is 0xFF, and C adds bit 63; the shared bit 4 counts
  // once.
  EXPECT_EQ(layout.CoveredMask(), 0x80000000000000FFull);
  EXPECT_EQ(layout.Fields[2].Mask(), 0x8000000000000000ull);
}

}  // namespace
