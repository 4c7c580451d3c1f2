/*
 * Checks which characters BlueCharacters picks out as numbers, by turning its flags into a string
 * and comparing that with tables of lines. Log lines run with OutputLogRules(), notes lines with
 * no rules at all.
 */
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "qt/NumberHighlighter.h"

namespace {

// One letter a character: 'b' blue, '.' normal.
std::string Painted(const std::string& line, const std::vector<THighlightRule>& rules) {
  std::string painted;
  for (const bool blue : BlueCharacters(QString::fromStdString(line), rules))
    painted += blue ? 'b' : '.';
  return painted;
}

struct TPaintCase {
  const char* Name;
  const char* Line;
  const char* Expected;
};

// Just the value is blue, not the numbers in the label: in "  Bit 3 = 8" column 6 stays plain and
// column 10 is blue. A minus belongs to the value. In the "-1 Sign bit" line the blue run is three
// characters long and so takes in the space after the value.
constexpr TPaintCase OutputLogCases[] = {
    {"bit line", "  Bit 3 = 8", "..........b"},
    {"wide bit line", "  Bit  9 = 512", "...........bbb"},
    {"last bit line", "+ Bit 7 = 128", "..........bbb"},
    {"negative amount", "  Bit 1 = -2", "..........bb"},
    {"sign line", "+ Bit 7 = -1 Sign bit", "..........bbb........"},
    {"positive sign line", "+ Bit 7 = 0 Sign bit", "..........b........."},
    {"total", "  200", "..bbb"},
    {"negative total", "  -3", "..bb"},
    {"lone minus total", "  -", "..b"},
    {"64-bit total", "  18446744073709551615", "..bbbbbbbbbbbbbbbbbbbb"},
    {"hex line, letter", "  Bits  7..4  1100 = C", ".....................b"},
    {"hex line, digit", "  Bits 63..60 1001 = 9", ".....................b"},
    {"octal line", "  Bits  2..0  101 = 5", "....................b"},
    {"partial octal line", "  Bits  7..6   11 = 3", "....................b"},
    {"one-bit octal line", "  Bit      63   1 = 1", "....................b"},
    {"blank line", " ", "."},
};

TEST(OutputHighlighter, PaintsValuesBlueAndLabelsPlain) {
  for (const TPaintCase& test : OutputLogCases)
    EXPECT_EQ(Painted(test.Line, OutputLogRules()), test.Expected) << test.Name;
}

TEST(OutputHighlighter, KeepsEverySeparatorRunPlain) {
  // Starts at two dashes because a single one after the two spaces is the lone minus total, which
  // is blue.
  for (int dashes = 2; dashes <= 64; ++dashes) {
    const std::string line = "  " + std::string(static_cast<size_t>(dashes), '-');
    EXPECT_EQ(Painted(line, OutputLogRules()), std::string(line.size(), '.')) << dashes;
  }
}

// A number is blue when separators or the ends of the line bound it: point, comma, semicolon and
// space split "3.14; 2,5" into four numbers. A letter, minus or bracket touching the digits keeps
// them plain.
constexpr TPaintCase NotesCases[] = {
    {"numbers between separators", "3.14; 2,5", "b.bb..b.b"},
    {"digits inside a word", "x1 1x a1b", "........."},
    {"minus is no separator", "-7 (8)", "......"},
    {"letters stay plain", "ABC 12", "....bb"},
    {"empty", "", ""},
};

TEST(NumberHighlighter, PaintsOnlyNumbersWithoutRules) {
  for (const TPaintCase& test : NotesCases)
    EXPECT_EQ(Painted(test.Line, {}), test.Expected) << test.Name;
}

}  // namespace
