#pragma once

#include <cstdint>
#include <string>

#include "fields/FieldLayout.h"

// The value with one field's bits replaced, or why it could not be.
struct TFieldSetting {
  bool Fits = false;
  // When Fits: the whole value, as long as the bits it was made from.
  std::string Bits;
  // When not Fits: one short sentence for the status bar.
  std::string Reason;
};

// One field of the value: read as an unsigned number, and set from what the user typed.
class TFieldValue {
 public:
  TFieldValue() = delete;

  // bits: the value at the current width, most significant first. A field reaches above the
  // width when its high bit does not lie within it; such a field is shown, not set.
  static bool WithinWidth(const TField& field, int width) { return field.High < width; }
  // The field's bits as an unsigned number; bits above the text count as 0.
  static std::uint64_t Of(const std::string& bits, const TField& field);
  // The field's value in hexadecimal, "0x" and as many digits as the field's width needs.
  static std::string HexText(std::uint64_t value, const TField& field);

  // text: one of the field's named values (any letter case), or a number in any notation a
  // pasted value may take. Refused when the field reaches above the width, when the text is
  // neither, or when the number needs more bits than the field has.
  static TFieldSetting Set(const std::string& bits, const TField& field, const std::string& text);
};
