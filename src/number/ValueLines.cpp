/*
 * Formats one value in five notations; ValueLines joins what ValueTexts returns, so both share one
 * order.
 */
#include "number/ValueLines.h"

#include "number/FixedWidth.h"
#include "number/MachineBits.h"

namespace {
std::string GroupedBinary(const std::string& bits) {
  std::string text = "0b";
  for (std::size_t index = 0; index < bits.size(); ++index) {
    // Groups count from the left, so they line up with the value's low end only when the width is
    // a multiple of four.
    if (index > 0 && index % 4 == 0) text += ' ';
    text += bits[index];
  }
  return text;
}
}  // namespace

std::array<std::string, 5> ValueTexts(std::uint64_t value, int width) {
  return {GroupedBinary(BitTextOf(value, width)), "0x" + DigitTextOf(value, width, 4),
          "0o" + DigitTextOf(value, width, 3), TFixedWidth(width, false).Decimal(value),
          TFixedWidth(width, true).Decimal(value)};
}

std::string ValueLines(std::uint64_t value, int width) {
  std::string text;
  // The last line ends with a line break too.
  for (const std::string& line : ValueTexts(value, width)) text += line + "\n";
  return text;
}
