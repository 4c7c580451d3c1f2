/*
 * Checks the aligned lines that list each field of a layout with its value taken from a text of
 * bits.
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
  // The text starts with bit 31. Bits 23..16 are 11001000, which is 0xC8 or 200; HIGH lies above
  // the 32 bits and reads as 0, still with two hexadecimal digits.
  EXPECT_EQ(TFieldLines::Of(layout, "00000000110010000000000001000001"),
            (std::vector<std::string>{
                "CEN   0       0x1     1  counting",
                "CMS   6..5    0x2     2  centre2",
                "PSC   23..16  0xC8  200",
                "HIGH  40..33  0x00    0",
            }));
  EXPECT_TRUE(TFieldLines::Of(TFieldLayout{}, "0101").empty());
}

}  // namespace
