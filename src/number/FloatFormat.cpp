/*
 * Looks up the shared format constants by total width or exact, case-sensitive name; callers get a
 * pointer to the constant itself.
 */
#include "number/FloatFormat.h"

const TFloatFormat* FloatFormatOfWidth(int width) {
  for (const TFloatFormat* format : {&HalfFloat, &SingleFloat, &DoubleFloat})
    if (format->Width() == width) return format;
  return nullptr;
}

const TFloatFormat* FloatFormatNamed(const std::string& name) {
  for (const TFloatFormat* format : {&HalfFloat, &SingleFloat, &DoubleFloat})
    if (name == format->Name) return format;
  return nullptr;
}
