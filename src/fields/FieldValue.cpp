/*
 * Reads a field out of a bit text and writes one back into it. Both ways go through a 64-bit word,
 * where the field's mask picks its bits. Setting tries the field's value names first and then a
 * number, and each refusal returns a reason in place of the new bits.
 */
#include "fields/FieldValue.h"

#include <QString>

#include "number/HexDigits.h"
#include "number/MachineBits.h"
#include "number/PastedValue.h"

namespace {

TFieldSetting Refused(std::string reason) {
  TFieldSetting setting;
  setting.Reason = std::move(reason);
  return setting;
}

int SignificantBits(const std::string& bits) {
  // Leading zeros do not count: "00101" has its first '1' at 2, so 5-2=3 bits. A text without a
  // '1' needs 0.
  const std::size_t first = bits.find('1');
  return first == std::string::npos ? 0 : static_cast<int>(bits.size() - first);
}

// The named value the text names, ignoring letter case and the blanks around it.
const TNamedValue* NamedValueOf(const TField& field, const std::string& text) {
  const QString typed =
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
  for (const TNamedValue& named : field.Values)
    if (typed.compare(QString::fromStdString(named.Name), Qt::CaseInsensitive) == 0) return &named;
  return nullptr;
}

}  // namespace

std::uint64_t TFieldValue::Of(const std::string& bits, const TField& field) {
  const std::uint64_t word = ValueOfBitText(bits);
  return (word & field.Mask()) >> field.Low;
}

std::string TFieldValue::HexText(std::uint64_t value, const TField& field) {
  std::string text = "0x";
  // Round the width up to whole digits: 5 bits give (5+3)/4=2, so digits 1 and 0 are written.
  for (int digit = (field.Width() + 3) / 4 - 1; digit >= 0; --digit)
    text += HexDigitOf(value, digit);
  return text;
}

TFieldSetting TFieldValue::Set(const std::string& bits, const TField& field,
                               const std::string& text) {
  const int width = static_cast<int>(bits.size());
  if (!WithinWidth(field, width))
    return Refused(field.Name + " (" + field.BitsText() + ") lies above the " +
                   std::to_string(width) + "-bit width");
  std::uint64_t fieldValue = 0;
  // Names come before numbers, so a value named "10" is found by its name.
  if (const TNamedValue* named = NamedValueOf(field, text)) {
    fieldValue = named->Value;
  } else {
    if (QString::fromStdString(text).trimmed().startsWith(QLatin1Char('-')))
      return Refused(field.Name + " holds no negative values");
    // Read as wide as any value goes, so that the reason names the field's own width.
    const TPastedValue number = TPastedValueReader::Read(text, 64, false);
    if (!number.Fits) return Refused(number.Reason);
    const int needed = SignificantBits(number.Bits);
    // The merge below does not mask fieldValue, so a wider number would spill into the bits above
    // the field.
    if (needed > field.Width())
      return Refused(text + " needs " + std::to_string(needed) + " bits; " + field.Name + " has " +
                     std::to_string(field.Width()));
    fieldValue = ValueOfBitText(number.Bits);
  }
  const std::uint64_t word = ValueOfBitText(bits);
  TFieldSetting setting;
  setting.Fits = true;
  // Clear the field, then put the new value in. For 10100101, a field 6..4 and the value 3,
  // clearing leaves 10000101 and 3<<4 makes it 10110101.
  setting.Bits = BitTextOf((word & ~field.Mask()) | (fieldValue << field.Low), width);
  return setting;
}
