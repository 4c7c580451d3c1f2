#include "fields/FieldLines.h"

#include <algorithm>
#include <array>

#include "device/ReservedBits.h"
#include "fields/FieldValue.h"
#include "number/MachineBits.h"

std::vector<std::string> TFieldLines::Of(const TFieldLayout& layout, const std::string& bits) {
  using TColumns = std::array<std::string, 5>;
  std::vector<TColumns> rows;
  std::array<std::size_t, 5> width{};
  for (const TField& field : layout.Fields) {
    const std::uint64_t value = TFieldValue::Of(bits, field);
    rows.push_back({field.Name, field.BitsText(), TFieldValue::HexText(value, field),
                    std::to_string(value), field.NameOf(value)});
  }
  // Set bits that no field holds are usually a fault of the code that wrote the value; a
  // layout without fields says nothing of any bit, though.
  const std::uint64_t covered = layout.Fields.empty() ? ~std::uint64_t{0} : layout.CoveredMask();
  for (const TReservedGap& gap :
       TReservedBits::SetIn(ValueOfBitText(bits), covered, static_cast<int>(bits.size()))) {
    TField asField;
    asField.High = gap.Msb;
    asField.Low = gap.Lsb;
    rows.push_back({"(reserved)", asField.BitsText(), TFieldValue::HexText(gap.Value, asField),
                    std::to_string(gap.Value), "set, but no field holds these bits"});
  }
  for (const TColumns& row : rows)
    for (std::size_t c = 0; c < width.size(); ++c) width[c] = std::max(width[c], row[c].size());
  std::vector<std::string> lines;
  for (const TColumns& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      // The decimal column is right-aligned, as numbers are.
      const std::size_t pad = width[c] - row[c].size();
      line += c == 3 ? std::string(pad, ' ') + row[c] : row[c] + std::string(pad, ' ');
      line += "  ";
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}
