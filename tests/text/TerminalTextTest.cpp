/*
 * Checks the escaping of text meant for a terminal: control characters, bidirectional controls and
 * bytes that are not valid UTF-8 must come out as visible escapes, and other text unchanged. A
 * table drives the single-string form; a separate test covers the form that keeps line feeds.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/TerminalText.h"

namespace {
struct TEscapeCase {
  const char* Name;
  std::string Text;
  std::string Printed;
};

// gtest prints a parameter through this, so a failing case appears by name and not as raw control
// bytes.
std::ostream& operator<<(std::ostream& stream, const TEscapeCase& escapeCase) {
  return stream << escapeCase.Name;
}

class TerminalTextTest : public testing::TestWithParam<TEscapeCase> {};

TEST_P(TerminalTextTest, ShowsCommandsAsEscapesAndKeepsTheRest) {
  const std::string printed = TTerminalText::Escaped(GetParam().Text);
  EXPECT_EQ(printed, GetParam().Printed);
  for (const char byte : printed) {
    // Where char is signed, a byte such as 0xE9 is negative and would fail the comparison with
    // 0x20.
    const auto code = static_cast<unsigned char>(byte);
    EXPECT_TRUE(code == '\t' || (code >= 0x20 && code != 0x7F)) << "byte " << int(code);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TerminalTextTest,
    testing::Values(
        TEscapeCase{"plain", "CR1 enable [3:0] 0x1F", "CR1 enable [3:0] 0x1F"},
        TEscapeCase{"tab_stays", "a\tb", "a\tb"},
        TEscapeCase{"title_sequence", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        TEscapeCase{"clear_screen", "\x1b[2J", "\\x1b[2J"},
        TEscapeCase{"line_breaks", "a\nb\rc", "a\\x0ab\\x0dc"},
        TEscapeCase{"nul_and_last_c0", std::string("a\0b\x1f", 4), "a\\x00b\\x1f"},
        TEscapeCase{"delete", "a\x7f", "a\\x7f"},
        TEscapeCase{"c1_first_and_last", "\xc2\x80\xc2\x9f", "\\u0080\\u009f"},
        TEscapeCase{"c1_csi",
                    "x\xc2\x9b"
                    "2J",
                    "x\\u009b2J"},
        TEscapeCase{"after_c1_kept", "\xc2\xa0\xc3\xa9", "\xc2\xa0\xc3\xa9"},
        TEscapeCase{"bidirectional_embeddings_and_overrides", "\xe2\x80\xaa\xe2\x80\xae",
                    "\\u202a\\u202e"},
        TEscapeCase{"bidirectional_isolates", "\xe2\x81\xa6\xe2\x81\xa9", "\\u2066\\u2069"},
        TEscapeCase{"neighbours_of_bidirectional_kept", "\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5",
                    "\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5"},
        TEscapeCase{"four_byte_kept", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
        TEscapeCase{"raw_csi_byte",
                    "a\x9b"
                    "2J",
                    "a\\x9b2J"},
        TEscapeCase{"windows_1252_byte", "caf\xe9", "caf\\xe9"},
        TEscapeCase{"cut_sequence", "\xe2\x80", "\\xe2\\x80"},
        TEscapeCase{"overlong_escape", "\xc0\x9b", "\\xc0\\x9b"},
        TEscapeCase{"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        TEscapeCase{"above_unicode", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        TEscapeCase{"backslash_kept", "a\\x1b", "a\\x1b"}),
    [](const testing::TestParamInfo<TEscapeCase>& info) { return std::string(info.param.Name); });

// Only the line feed counts as a line break here: the carriage return before it is escaped, and
// the empty line stays.
TEST(TerminalLinesTest, KeepsLineBreaksAndEscapesWhatIsInTheLines) {
  EXPECT_EQ(TTerminalText::EscapedLines("Usage: \x1b[2Jquorvel\r\n\nend\n"),
            "Usage: \\x1b[2Jquorvel\\x0d\n\nend\n");
  EXPECT_EQ(TTerminalText::EscapedLines(""), "");
}
}  // namespace
