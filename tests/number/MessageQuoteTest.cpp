/*
 * Checks that EchoOf fits a text on one line of at most 24 characters, folding runs of control
 * characters and replacing invalid UTF-8, and that Quoted adds double quotes.
 */
#include <gtest/gtest.h>

#include <string>

#include "number/MessageQuote.h"

namespace {

TEST(MessageQuote, EchoesOnOneLineWithinTwentyFourCharacters) {
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
  // The euro sign takes three bytes, so these 24 characters are 72 bytes long and a limit counted
  // in bytes would cut them.
  const std::string euros24 = [] {
    std::string text;
    for (int i = 0; i < 24; ++i) text += "\u20ac";
    return text;
  }();
  const struct {
    const char* Name;
    std::string Text;
    // The mark counts towards the 24: one ellipsis character leaves 23 of the text, three dots
    // leave 21.
    const char* CutMark;
    std::string Echo;
  } cases[] = {
      {"short", "0x1F", "\u2026", "0x1F"},
      {"empty", "", "\u2026", ""},
      {"a run of controls is one space", "1\r\n\t2", "\u2026", "1 2"},
      {"controls at both ends", "\n12\x7f", "\u2026", " 12 "},
      {"exactly 24 kept", alphabet.substr(0, 24), "\u2026", alphabet.substr(0, 24)},
      {"25 cut to 23 and the mark", alphabet.substr(0, 25), "\u2026",
       alphabet.substr(0, 23) + "\u2026"},
      {"a longer mark keeps fewer", alphabet, "...", alphabet.substr(0, 21) + "..."},
      {"characters counted, not bytes", euros24, "\u2026", euros24},
      {"a cut never splits a character", euros24 + "\u20ac", "\u2026",
       euros24.substr(0, 23 * 3) + "\u2026"},
      {"bytes that are not UTF-8", "a\xff", "\u2026", "a\ufffd"},
  };
  for (const auto& row : cases) EXPECT_EQ(EchoOf(row.Text, row.CutMark), row.Echo) << row.Name;
}

TEST(MessageQuote, QuotesInDoubleQuotes) { EXPECT_EQ(Quoted("12,5"), "\"12,5\""); }

}  // namespace
