/*
 * Looks up the fields of a layout by bit or by value, and renders their ranges as text.
 */
#include "fields/FieldLayout.h"

std::string TField::BitsText() const {
  if (High == Low) return std::to_string(Low);
  return std::to_string(High) + ".." + std::to_string(Low);
}

std::string TField::NameOf(std::uint64_t value) const {
  for (const TNamedValue& named : Values)
    if (named.Value == value) return named.Name;
  return {};
}

std::vector<const TField*> TFieldLayout::FieldsAt(int bit) const {
  std::vector<const TField*> holders;
  // The pointers lead into Fields, so they dangle once that vector grows or is destroyed.
  for (const TField& field : Fields)
    if (field.Covers(bit)) holders.push_back(&field);
  return holders;
}

std::uint64_t TFieldLayout::CoveredMask() const {
  std::uint64_t mask = 0;
  for (const TField& field : Fields) mask |= field.Mask();
  return mask;
}
