#pragma once

#include <string>
#include <vector>

#include "fields/FieldLayout.h"

// The fields of a value as plain lines for a terminal, one per field in the layout's order:
// the name, the bits as hi..lo (or the one bit), the value in hexadecimal and in decimal, and
// the name of the value when the layout names it; in columns. After them, each run of bits
// that no field covers but that holds set bits, marked "(reserved)", from the highest down.
class TFieldLines {
 public:
  TFieldLines() = delete;

  // bits: the value at its width, most significant first.
  static std::vector<std::string> Of(const TFieldLayout& layout, const std::string& bits);
};
