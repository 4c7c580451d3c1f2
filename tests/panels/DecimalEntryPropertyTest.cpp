/*
 * Drives the decimal entry with random typing, pasting and changes of width and sign, and checks
 * after every action that the box, the bits, the hexadecimal text and the log agree. One
 * TRandomUser supplies both the edits and the test's own choices from a single generator, so
 * adding or moving a Pick changes the draws after it. InRange and WellFormed decide which texts
 * the box may hold, and HexOf gives the expected hexadecimal text.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "EditTyping.h"
#include "Harness.h"
#include "MachineValue.h"

namespace {

constexpr int Widths[] = {4, 8, 16, 32, 64};

// Texts near the limits and the malformed shapes, so that random input reaches them often.
const std::vector<std::string> PasteSamples = {
    "",
    "-",
    "0",
    "-0",
    "05",
    "--",
    "1-2",
    "abc",
    "7",
    "8",
    "-8",
    "-9",
    "15",
    "16",
    "127",
    "128",
    "-128",
    "-129",
    "255",
    "256",
    "65535",
    "65536",
    "-32768",
    "-32769",
    "4294967295",
    "4294967296",
    "-2147483648",
    "-2147483649",
    "18446744073709551615",
    "18446744073709551616",
    "9223372036854775807",
    "9223372036854775808",
    "-9223372036854775808",
    "-9223372036854775809",
    "123456789012345678901234567890",
};

// Text that does not parse is out of range. Width 64 is settled before the limit is computed,
// since shifting a 64-bit one by 64 is undefined. At width 8 the signed limit is 128, which admits
// -128 to 127.
bool InRange(const std::string& text, int width, bool isSigned) {
  if (isSigned) {
    const auto value = ParseSigned(text);
    if (!value) return false;
    if (width == 64) return true;
    const std::int64_t limit = std::int64_t{1} << (width - 1);
    return *value >= -limit && *value < limit;
  }
  const auto value = ParseUnsigned(text);
  return value && (width == 64 || *value < (std::uint64_t{1} << width));
}

std::string HexOf(std::uint64_t value, int digits) {
  static constexpr char HexDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (int digit = digits - 1; digit >= 0; --digit) hex += HexDigits[(value >> (4 * digit)) & 15u];
  return hex;
}

// One leading minus is set aside and the rest must be digits without a leading zero, so "-0", "05"
// and "--" all fail.
bool WellFormed(const std::string& text) {
  const size_t digits = text.size() - (text.empty() || text[0] != '-' ? 0 : 1);
  const std::string magnitude = text.substr(text.size() - digits);
  if (magnitude.empty() || magnitude.find_first_not_of("0123456789") != std::string::npos)
    return false;
  return magnitude == "0" ? text == "0" : magnitude[0] != '0';
}

class TRandomUser {
 public:
  explicit TRandomUser(unsigned seed) : Random_(seed) {}

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(Random_); }

  // One action: a few typed keys at a random caret or over a random selection, or a paste.
  void Act(THarness& harness) {
    TEditBox& edit = harness.Form.EditDec;
    const int length = static_cast<int>(edit.Text().size());
    const int start = Pick(length + 1);
    // The length is drawn from what remains after start, so the selection stays inside the text;
    // zero gives a plain caret.
    edit.SetSelection(start, Pick(length - start + 1));
    if (Pick(4) == 0) {
      Paste(harness, Pick(3) == 0 ? RandomText() : PasteSamples[Pick(PasteSamples.size())]);
      return;
    }
    Type(harness, RandomText());
  }

  std::string RandomText() {
    // Repeated characters set the odds: 40 of the 49 are digits, so most keys build numbers while
    // minus, backspace and stray characters still turn up.
    static const std::string keys = "0123456789012345678901234567890123456789--\b\b\bxa .";
    std::string text;
    for (int count = 1 + Pick(4); count > 0; --count)
      text += keys[static_cast<size_t>(Pick(keys.size()))];
    return text;
  }

 private:
  int Pick(size_t count) { return Pick(static_cast<int>(count)); }

  std::mt19937 Random_;
};

// Whatever the user types or pastes, the box ends holding nothing, a lone minus or a
// well-formed number within the range, and the bits hold exactly that number.
TEST(DecimalEntryPropertyTest, TheBoxAlwaysHoldsTheValueOfTheBits) {
  // The fixed seed repeats the same run with a given standard library, so the sequence and action
  // in the trace lead back to a failure.
  TRandomUser user(20240611);
  for (int sequence = 0; sequence < 400; ++sequence) {
    THarness harness;
    int width = Widths[user.Pick(5)];
    bool isSigned = user.Pick(2) == 1;
    harness.SelectWidth(width);
    harness.SelectSigned(isSigned);
    harness.SelectOutput('D');

    for (int action = 0; action < 25; ++action) {
      if (user.Pick(12) == 0) {
        width = Widths[user.Pick(5)];
        harness.SelectWidth(width);
        harness.SelectOutput('D');
      } else if (user.Pick(12) == 0) {
        isSigned = !isSigned;
        harness.SelectSigned(isSigned);
        harness.App.Actions->RefreshOutput();
      } else {
        user.Act(harness);
      }

      const std::string text = harness.Form.EditDec.Text();
      SCOPED_TRACE("sequence " + std::to_string(sequence) + ", action " + std::to_string(action) +
                   ", width " + std::to_string(width) + (isSigned ? " signed" : " unsigned") +
                   ", box '" + text + "'");
      const bool zero = text.empty() || text == "-";
      ASSERT_TRUE(zero || (WellFormed(text) && InRange(text, width, isSigned)));
      const std::string bits = harness.Bits();
      ASSERT_EQ(bits.size(), static_cast<size_t>(width));
      if (zero)
        ASSERT_EQ(UnsignedOf(bits), 0u);
      else if (isSigned)
        ASSERT_EQ(SignedOf(bits), *ParseSigned(text));
      else
        ASSERT_EQ(UnsignedOf(bits), *ParseUnsigned(text));
      ASSERT_EQ(harness.HexText(), HexOf(UnsignedOf(bits), width / 4));
      ASSERT_EQ(harness.Form.MemoOut.GetLine(width + 2), "  " + text);
      ASSERT_FALSE(harness.App.DecDigits->IgnoreNextChange);
    }
  }
}

}  // namespace
