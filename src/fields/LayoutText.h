#pragma once

#include <string>

#include "fields/FieldLayout.h"

// The text form of a layout, one field a line, made to be read, written and compared by hand:
//
//   # Lines whose first non-blank character is '#' are comments; blank lines are skipped.
//   EN      0      Counter enable
//   MODE    6..4   Mode select | 0=off 1=slow 2=fast
//
// A line holds a name (a letter or '_', then letters, digits and '_'), the bits as hi..lo or
// one bit number within 0..63, an optional description, and after a '|' optional named values
// VALUE=NAME, the value in decimal, 0x hexadecimal or 0b binary.
class TLayoutText {
 public:
  TLayoutText() = delete;

  // Every line that can be read gives a field. A line that cannot gives a problem with its
  // number and reason and no field; the other lines still count. A field that overlaps an
  // earlier one, repeats a name or names a value that does not fit is kept, and flagged.
  static TFieldLayout Parse(const std::string& text);

  // The layout as text in columns; Parse reads it back to the same fields. Descriptions and
  // value names are put on one line without '|' so that they survive the trip.
  static std::string Write(const TFieldLayout& layout);
};
