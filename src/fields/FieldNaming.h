#pragma once

#include <string>

#include "fields/FieldLayout.h"

// The words that name what a run of bits belongs to, for the digit cells under the pointer.
class TFieldNaming {
 public:
  TFieldNaming() = delete;

  // The fields holding any of the bits high..low, highest first, joined by ", ": a field
  // wholly within the run by its name, a part of one by its bits within the field
  // ("MODE[2]", "PSC[3..0]"), each with its description in brackets when it has one. Empty
  // when no field holds any of the bits.
  static std::string Of(const TFieldLayout& layout, int high, int low);
};
