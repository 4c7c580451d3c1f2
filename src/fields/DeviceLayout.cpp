#include "fields/DeviceLayout.h"

namespace {
// A field name as a layout takes it: letters, digits and '_', not starting with a digit.
std::string Identifier(const std::string& name) {
  std::string id;
  for (const char c : name) {
    const bool word =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    id += word ? c : '_';
  }
  if (id.empty() || (id[0] >= '0' && id[0] <= '9')) id.insert(id.begin(), '_');
  return id.substr(0, 64);
}

void AddValues(const TEnumeration& enumeration, TField& field) {
  for (const TEnumeratedValue& named : enumeration.Values)
    if (!named.IsDefault && named.CareMask == ~std::uint64_t{0})
      field.Values.push_back({named.Value, named.Name});
}
}  // namespace

TFieldLayout TDeviceLayout::Of(const TDeviceRegister& reg) {
  TFieldLayout layout;
  for (const TDeviceField& source : reg.Fields) {
    TField field;
    field.Name = Identifier(source.Name);
    field.High = source.Msb;
    field.Low = source.Lsb;
    field.Description = source.Description;
    // The names a read gives come first: a layout shows a value as it reads.
    for (const TEnumeration& enumeration : source.Enumerations)
      if (enumeration.Usage != "write") AddValues(enumeration, field);
    for (const TEnumeration& enumeration : source.Enumerations)
      if (enumeration.Usage == "write") AddValues(enumeration, field);
    layout.Fields.push_back(std::move(field));
  }
  return layout;
}
