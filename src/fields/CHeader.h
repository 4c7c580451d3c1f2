#pragma once

#include <string>

#include "fields/FieldLayout.h"

// A layout as C preprocessor lines, so that the names a user reads on the page are the names
// their code uses: for each field NAME_Pos, its lowest bit, and NAME_Msk, its bits in place.
class TCHeader {
 public:
  TCHeader() = delete;

  // layoutName goes into the opening comment only. A name given twice is written once, for
  // its first field: a second definition would not compile cleanly.
  static std::string Of(const TFieldLayout& layout, const std::string& layoutName);
};
