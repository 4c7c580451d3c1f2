#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "number/FloatFormat.h"

// A float's bit pattern told in lines for a terminal or a log.
class TFloatExplanation {
 public:
  TFloatExplanation() = delete;

  // "single float 1.5 (sign +, exponent 0, fraction 0x400000)": the format and its reading.
  static std::string Line(const TFloatFormat& format, std::uint64_t pattern);
  // The fields, each with its bits and value (the exponent biased and unbiased), then the
  // exact decimal, the C hexadecimal form and the class, one labelled line each.
  static std::vector<std::string> FieldLines(const TFloatFormat& format, std::uint64_t pattern);
};
