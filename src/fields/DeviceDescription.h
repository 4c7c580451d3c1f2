#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "fields/FieldLayout.h"

// A register of a device, with its fields as a layout.
struct TDeviceRegister {
  std::string Name;
  std::string Description;
  TFieldLayout Layout;
};

struct TDevicePeripheral {
  std::string Name;
  std::string Description;
  std::vector<TDeviceRegister> Registers;
};

// What a device description file holds, or why it could not be read.
struct TDeviceDescription {
  bool Ok = false;
  // When not Ok: one sentence, with the line where the file went wrong when there is one.
  std::string Error;
  std::string Device;
  std::vector<TDevicePeripheral> Peripherals;

  // "PERIPHERAL.REGISTER", either part in any letter case; null when there is no such register.
  const TDeviceRegister* Find(const std::string& peripheralDotRegister) const;
};

// Reads a CMSIS System View Description: the XML that chip vendors publish with the
// registers of their microcontrollers. Fields give their bits as bitOffset and bitWidth, lsb
// and msb, or bitRange "[msb:lsb]"; enumerated values become named values; a peripheral or
// register derivedFrom another takes its registers or fields first; a dim array is listed by
// its first element, and a cluster's registers as CLUSTER.REGISTER.
//
// A hostile file gets a clear error with bounded memory: a document type declaration (and so
// any entity) is refused, elements nest at most MaximumDepth deep, and a file larger than
// LargestFile is not read at all. Invalid UTF-8 is the reader's encoding error, and so is a C0
// control other than tab, line feed and carriage return, as a byte or a character reference,
// which XML forbids. DEL and C1 controls, which XML allows, are kept: a terminal prints them
// through TTerminalText.
class TDeviceDescriptionReader {
 public:
  TDeviceDescriptionReader() = delete;

  static constexpr long long LargestFile = 128ll << 20;
  static constexpr int MaximumDepth = 64;

  // progress hears the share read so far, 0 to 100, now and then; returning false from it
  // stops the reading with the error "Reading stopped.".
  using TProgress = std::function<bool(int percent)>;

  static TDeviceDescription ReadFile(const QString& path, const TProgress& progress = {});
  static TDeviceDescription ReadText(const std::string& text);
};
