#include "number/ValueLines.h"

#include "number/FixedWidth.h"
#include "number/MachineBits.h"

namespace {
std::string GroupedBinary(const std::string& bits) {
  std::string text = "0b";
  for (std::size_t index = 0; index < bits.size(); ++index) {
    if (index > 0 && index % 4 == 0) text += ' ';
    text += bits[index];
  }
  return text;
}
}  // namespace

std::string ValueLines(std::uint64_t value, int width) {
  std::string text = GroupedBinary(BitTextOf(value, width)) + "\n";
  text += "0x" + DigitTextOf(value, width, 4) + "\n";
  text += "0o" + DigitTextOf(value, width, 3) + "\n";
  text += TFixedWidth(width, false).Decimal(value) + "\n";
  text += TFixedWidth(width, true).Decimal(value) + "\n";
  return text;
}
