/*
 * Checks the text helpers of TUtils against tables of named rows, most densely at the edges: empty
 * text, counts below zero or past the end, the ends of a range and characters outside ASCII.
 * Helpers that return std::string go through ExpectAll, which gets each row with its result
 * already computed. Results of other types (QString, bool, an optional integer) have a local row
 * type and a loop that calls the helper. Each row's name is attached to its check, so a failure
 * points to the row.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "TextCases.h"
#include "number/UnitUtils.h"

namespace {

using U = TUtils;

// A count below zero acts as zero and one past the end takes what there is. Mid counts positions
// from 1, so Mid("abcdef", 2, 3) is "bcd". A start below 1 is moved to 1 without shortening the
// count: Mid("abcdef", -3, 2) is still "ab", not empty.
TEST(TextHelpers, Slicing) {
  ExpectAll({
      {"left part", U::Left("abc", 2), "ab"},
      {"left beyond the end", U::Left("abc", 5), "abc"},
      {"left of none", U::Left("abc", 0), ""},
      {"left of a negative count", U::Left("abc", -1), ""},
      {"left of empty", U::Left("", 2), ""},
      {"right part", U::Right("abc", 2), "bc"},
      {"right whole", U::Right("abc", 3), "abc"},
      {"right beyond the start", U::Right("abc", 5), "abc"},
      {"right of none", U::Right("abc", 0), ""},
      {"right of a negative count", U::Right("abc", -2), ""},
      {"mid inside", U::Mid("abcdef", 2, 3), "bcd"},
      {"mid cut at the end", U::Mid("abcdef", 5, 10), "ef"},
      {"mid last character", U::Mid("abcdef", 6, 1), "f"},
      {"mid start 0 counts as 1", U::Mid("abcdef", 0, 2), "ab"},
      {"mid negative start counts as 1", U::Mid("abcdef", -3, 2), "ab"},
      {"mid start past the end", U::Mid("abcdef", 7, 1), ""},
      {"mid of none", U::Mid("abcdef", 2, 0), ""},
      {"mid of a negative count", U::Mid("abcdef", 2, -1), ""},
      {"drop the sign", U::DropLeading("-123", 1), "123"},
      {"drop the whole text", U::DropLeading("abc", 3), ""},
      {"drop more than the text", U::DropLeading("abc", 4), ""},
      {"drop none", U::DropLeading("abc", 0), "abc"},
      {"drop a negative count", U::DropLeading("abc", -1), "abc"},
      {"drop from empty", U::DropLeading("", 1), ""},
  });
}

// EnsureEndsWith looks at the end of the text alone, so "/dir" still gets its slash and "dir/"
// comes back unchanged. The suffix can be a character or a text, and both forms are held to the
// same results.
TEST(TextHelpers, Building) {
  ExpectAll({
      {"repeat", U::RepeatText("ab", 3), "ababab"},
      {"repeat once", U::RepeatText("ab", 1), "ab"},
      {"repeat none", U::RepeatText("ab", 0), ""},
      {"repeat a negative count", U::RepeatText("ab", -2), ""},
      {"repeat empty", U::RepeatText("", 5), ""},
      {"suffix on empty", U::EnsureEndsWith("", '/'), "/"},
      {"suffix appended", U::EnsureEndsWith("dir", '/'), "dir/"},
      {"suffix already there", U::EnsureEndsWith("dir/", '/'), "dir/"},
      {"suffix only checked at the end", U::EnsureEndsWith("/dir", '/'), "/dir/"},
      {"text suffix appended", U::EnsureEndsWith("dir", "/"), "dir/"},
      {"text suffix already there", U::EnsureEndsWith("dir/", "/"), "dir/"},
      {"text suffix on empty", U::EnsureEndsWith("", "/"), "/"},
  });
}

// Spaces and low control characters, NUL included, count as blank, while DEL and the no-break
// space count as text. Text that is not blank comes back whole, with its outer spaces. The NUL row
// gives its length explicitly, because a string built from the bare literal would end at the NUL
// and test empty text instead.
TEST(TextHelpers, DefaultIfBlank) {
  ExpectAll({
      {"empty", U::DefaultIfBlank("", "x"), "x"},
      {"spaces", U::DefaultIfBlank("  ", "x"), "x"},
      {"control characters", U::DefaultIfBlank("\t\r\n\x01", "x"), "x"},
      {"NUL is blank", U::DefaultIfBlank(std::string("\0 ", 2), "x"), "x"},
      {"text is not trimmed", U::DefaultIfBlank(" 5 ", "x"), " 5 "},
      {"DEL is not blank", U::DefaultIfBlank("\x7f", "x"), "\x7f"},
      {"no-break space is not blank", U::DefaultIfBlank("\u00a0", "x"), "\u00a0"},
  });

  // The wide variant works on QString, which TTextCase cannot hold. Its NUL row is a text of one
  // character, distinct from the empty text in the first row.
  struct TWideCase {
    const char* Name;
    QString Text;
    QString Expected;
  };
  const QString fallback = QStringLiteral("x");
  const TWideCase wideCases[] = {
      {"empty", QString(), fallback},
      {"spaces and tabs", QStringLiteral(" \t "), fallback},
      {"NUL is blank", QString(QChar(0)), fallback},
      {"text is not trimmed", QStringLiteral(" 5 "), QStringLiteral(" 5 ")},
      {"no-break space is not blank", QString(QChar(0x00a0)), QString(QChar(0x00a0))},
      {"ideographic space is not blank", QString(QChar(0x3000)), QString(QChar(0x3000))},
  };
  for (const TWideCase& row : wideCases)
    EXPECT_EQ(U::DefaultIfBlankWide(row.Text, fallback), row.Expected) << row.Name;
}

// Accepts one spelling for each number: an optional minus, then decimal digits with no leading
// zero, apart from "0" itself. Digits of other scripts count too, even one that takes two UTF-16
// units, but a superscript does not. A lone minus is accepted, so a true result does not promise
// that the text holds a number.
TEST(TextHelpers, IsIntegerText) {
  struct TIntegerCase {
    const char* Name;
    std::string Text;
    bool Expected;
  };
  const TIntegerCase cases[] = {
      {"zero", "0", true},
      {"one digit", "7", true},
      {"negative", "-12", true},
      {"all digits", "1234567890", true},
      {"lone minus, left to the callers", "-", true},
      {"empty", "", false},
      {"negative zero", "-0", false},
      {"negative with leading zero", "-05", false},
      {"double zero", "00", false},
      {"leading zeros", "007", false},
      {"zero then sign", "0-", false},
      {"plus sign", "+5", false},
      {"inner minus", "1-2", false},
      {"trailing letter", "12a", false},
      {"leading space", " 1", false},
      {"trailing space", "1 ", false},
      {"Arabic-Indic digits", "\u0661\u0662", true},
      {"negative full-width digit", "-\uff13", true},
      {"digit beyond the 16-bit range", "\U0001d7cf", true},
      {"superscript two is no decimal digit", "\u00b2", false},
      {"bytes that are not UTF-8", "1\xff", false},
  };
  for (const TIntegerCase& row : cases)
    EXPECT_EQ(U::IsIntegerText(row.Text), row.Expected) << row.Name;
}

// Follows other rules than IsIntegerText, so neither can stand in for the other: "+5" and "007"
// are read here but refused there, while an Arabic-Indic digit is accepted there and refused here.
TEST(TextHelpers, ToInteger) {
  struct TValueCase {
    const char* Name;
    std::string Text;
    // An empty optional means refused, which keeps a bad text apart from a valid "0".
    std::optional<std::int64_t> Expected;
  };
  // Both ends belong to the range: -128 and 127 are read, -129 and 128 are refused. A number too
  // long for 64 bits must be refused as well, not wrapped round into the range.
  constexpr std::int64_t Lowest = -128;
  constexpr std::int64_t Highest = 127;
  const TValueCase cases[] = {
      {"zero", "0", 0},
      {"plus sign", "+5", 5},
      {"minus sign", "-5", -5},
      {"leading zeros", "007", 7},
      {"lowest", "-128", -128},
      {"highest", "127", 127},
      {"below the range", "-129", std::nullopt},
      {"above the range", "128", std::nullopt},
      {"beyond 64 bits", "99999999999999999999999", std::nullopt},
      {"empty", "", std::nullopt},
      {"lone sign", "-", std::nullopt},
      {"two signs", "+-1", std::nullopt},
      {"minus then plus", "-+1", std::nullopt},
      {"leading space", " 1", std::nullopt},
      {"trailing space", "1 ", std::nullopt},
      {"fraction", "1.0", std::nullopt},
      {"hexadecimal", "0x1F", std::nullopt},
      {"Arabic-Indic digits", "\u0661", std::nullopt},
  };
  for (const TValueCase& row : cases)
    EXPECT_EQ(U::ToInteger(row.Text, Lowest, Highest), row.Expected) << row.Name;
}

}  // namespace
