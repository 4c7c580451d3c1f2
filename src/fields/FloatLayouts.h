#pragma once

#include <QString>
#include <QStringList>

#include "fields/FieldLayout.h"
#include "number/FloatFormat.h"

// The layouts every user has without making them: the sign, exponent and fraction of the
// IEEE-754 half, single and double formats. They are not stored, so they cannot be edited,
// renamed or deleted.
class TFloatLayouts {
 public:
  TFloatLayouts() = delete;

  // "IEEE-754 half", "IEEE-754 single", "IEEE-754 double".
  static QStringList Names();
  // The format of a built-in layout's name; nullptr for any other name.
  static const TFloatFormat* FormatNamed(const QString& name);
  // The fields of the format: each exponent value is named with its unbiased exponent, or as
  // the subnormal and zero or the infinity and NaN exponent.
  static TFieldLayout Of(const TFloatFormat& format);
};
