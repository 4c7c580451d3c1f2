#pragma once

#include <cstdint>
#include <string>

// The one crossing between the value as bit text and a machine word, for the features that
// compute with a part of the value (readings, fields).
class TMachineWord {
 public:
  TMachineWord() = delete;

  // bits: most significant first, at most 64; a bit is set exactly when its character is '1'.
  static std::uint64_t FromBits(const std::string& bits);
  // The lowest width bits of value, most significant first; width 1 to 64.
  static std::string ToBits(std::uint64_t value, int width);
};
