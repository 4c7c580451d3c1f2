/*
 * Checks how settings entries are written as text and read back as booleans and integers. Each
 * reader takes a fallback and returns it for text that it can't read, so the tests choose
 * fallbacks that tell a real result from a default.
 */
#include <gtest/gtest.h>

#include <string>

#include "persistence/EntryText.h"

namespace {

TEST(EntryText, WritesBooleansAsWordsAndIntegersInDecimal) {
  EXPECT_EQ(TEntryText::FromBoolean(true), "True");
  EXPECT_EQ(TEntryText::FromBoolean(false), "False");
  EXPECT_EQ(TEntryText::FromInteger(-23), "-23");
}

TEST(EntryText, ReadsBooleansAsWordsInAnyCaseOrAsNumbers) {
  struct TBooleanCase {
    const char* Text;
    bool Expected;  // with each fallback
  };
  const TBooleanCase words[] = {
      {"True", true},   {"true", true},   {"TRUE", true}, {"tRuE", true},
      {"False", false}, {"FALSE", false}, {"1", true},    {"-3", true},
      {"+7", true},     {"0", false},     {"000", false}, {"0.5", true},
      {"-0.0", false},  {".0", false},    {"2.", true},   {"123456789012345678901234567890", true},
  };
  // Trying both fallbacks proves that the result comes from the text: a row that wasn't understood
  // would fail with one of them.
  for (const TBooleanCase& row : words)
    for (const bool fallback : {false, true})
      EXPECT_EQ(TEntryText::ToBoolean(row.Text, fallback), row.Expected) << row.Text;

  const char* unreadable[] = {"yes", "",  " True", "True ", "1 ",    "0x1",
                              "1e3", ".", "-",     "1.2.3", "Truest"};
  for (const char* text : unreadable)
    for (const bool fallback : {false, true})
      EXPECT_EQ(TEntryText::ToBoolean(text, fallback), fallback) << text;
}

TEST(EntryText, ReadsIntegersThatAnIntHolds) {
  // The lowest int is spelled as a subtraction because 2147483648 doesn't fit an int. One step
  // past the upper end, the reader gives the fallback 5 and doesn't clamp.
  EXPECT_EQ(TEntryText::ToInteger("-2147483648", 5), -2147483647 - 1);
  EXPECT_EQ(TEntryText::ToInteger("2147483647", 5), 2147483647);
  EXPECT_EQ(TEntryText::ToInteger("2147483648", 5), 5);
  EXPECT_EQ(TEntryText::ToInteger("12.0", 5), 5);
  EXPECT_EQ(TEntryText::ToInteger("", 5), 5);
}

}  // namespace
