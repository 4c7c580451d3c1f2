/*
 * Checks the text lines that show a word's value field by field. Each test parses a layout from
 * text, passes it on with a word written as binary digits, and compares the complete lines, column
 * padding included.
 */
#include <gtest/gtest.h>

#include "fields/FieldLines.h"
#include "fields/LayoutText.h"

namespace {

TEST(FieldLines, OneAlignedLinePerFieldWithItsNamedValue) {
  const TFieldLayout layout = TLayoutText::Parse(
      "CEN 0 Counter enable | 0=stopped 1=counting\n"
      "CMS 6..5 | 2=centre2\n"
      "PSC 23..16 Prescaler\n"
      "HIGH 40..33\n");
  // PSC takes bits 23..16, 11001000, which is 0xC8 or 200. HIGH lies beyond this 32-bit word and
  // reads as zero, and hex values are padded to the field's width.
  EXPECT_EQ(TFieldLines::Of(layout, "00000000110010000000000001000001"),
            (std::vector<std::string>{
                "CEN   0       0x1     1  counting",
                "CMS   6..5    0x2     2  centre2",
                "PSC   23..16  0xC8  200",
                "HIGH  40..33  0x00    0",
            }));
  // With no fields there are no lines at all, even though bits are set.
  EXPECT_TRUE(TFieldLines::Of(TFieldLayout{}, "0101").empty());
}

// A gap is shown as one run, and only if a bit in it is set. In the first word the gaps are all
// zero, so just the fields appear; in the second, bits 5..3 hold 101 and give 0x5.
TEST(FieldLines, SetBitsThatNoFieldHoldsFollowTheFieldsMarked) {
  const TFieldLayout layout = TLayoutText::Parse("A 7..6\nB 2\n");
  const struct {
    const char* Bits;
    std::vector<std::string> Lines;
  } cases[] = {
      {"11000100", {"A  7..6  0x3  3", "B  2     0x1  1"}},
      {"0000000100101011",
       {"A           7..6   0x0   0", "B           2      0x0   0",
        "(reserved)  15..8  0x01  1  set, but no field holds these bits",
        "(reserved)  5..3   0x5   5  set, but no field holds these bits",
        "(reserved)  1..0   0x3   3  set, but no field holds these bits"}},
  };
  for (const auto& test : cases) EXPECT_EQ(TFieldLines::Of(layout, test.Bits), test.Lines);
}

}  // namespace
