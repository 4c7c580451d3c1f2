/*
 * Builds the table in two passes over the fields. The first formats the five cells of a row and
 * widens each column to its longest cell; the second pads the cells to those widths and joins
 * them.
 */
#include "fields/FieldLines.h"

#include <algorithm>
#include <array>

#include "fields/FieldValue.h"

std::vector<std::string> TFieldLines::Of(const TFieldLayout& layout, const std::string& bits) {
  using TColumns = std::array<std::string, 5>;
  std::vector<TColumns> rows;
  std::array<std::size_t, 5> width{};
  for (const TField& field : layout.Fields) {
    const std::uint64_t value = TFieldValue::Of(bits, field);
    rows.push_back({field.Name, field.BitsText(), TFieldValue::HexText(value, field),
                    std::to_string(value), field.NameOf(value)});
    for (std::size_t c = 0; c < width.size(); ++c)
      width[c] = std::max(width[c], rows.back()[c].size());
  }
  std::vector<std::string> lines;
  for (const TColumns& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      // The decimal column is right-aligned, as numbers are.
      const std::size_t pad = width[c] - row[c].size();
      // The padding goes before the number but after the other cells; the blanks it leaves at the
      // line's end are then dropped.
      line += c == 3 ? std::string(pad, ' ') + row[c] : row[c] + std::string(pad, ' ');
      line += "  ";
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}
