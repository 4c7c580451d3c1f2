#pragma once

#include <QString>
#include <functional>
#include <string>

#include "device/Device.h"

// Reads a CMSIS System View Description, the XML that chip vendors publish with the registers
// of their microcontrollers, into a TDevice. What the file leaves to inheritance (size, access,
// reset value and mask, protection), derivations (derivedFrom on peripherals, clusters,
// registers, fields and enumerated values, by a simple or a dotted name) and arrays (dim with
// dimIncrement and dimIndex) are resolved as it is read.
//
// A hostile file gets a clear error or a reason, with bounded memory and time: a document type
// declaration (and so any entity) is refused, as are the control characters that XML forbids
// and bytes that are not UTF-8; elements nest at most MaximumDepth deep; a file larger than
// LargestFile is not read; a text is kept to its first LongestText bytes; an array of more
// than LargestArray elements is refused with a reason, and a device expands to at most
// MostRegisters registers. A file is read mapped into memory, and a peripheral that derives
// nothing, and that nothing derives from, is expanded as soon as it is read, so that memory
// holds little more than the device itself.
class TDeviceReader {
 public:
  TDeviceReader() = delete;

  static constexpr long long LargestFile = 128ll << 20;
  static constexpr int MaximumDepth = 64;
  static constexpr int LongestText = 4096;
  static constexpr long long LargestArray = 65536;
  static constexpr long long MostRegisters = 1ll << 21;

  // progress hears the share read so far, 0 to 100, now and then; returning false from it
  // stops the reading with the error "Reading stopped.".
  using TProgress = std::function<bool(int percent)>;

  static TDevice ReadFile(const QString& path, const TProgress& progress = {});
  static TDevice ReadText(const std::string& text);
};
