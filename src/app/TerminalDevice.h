#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/Device.h"

// What the device forms of the command line ask for: the peripherals of a description, the
// registers of one, one register, or a C header of some; a dump decoded over them.
struct TDeviceQuery {
  std::string DeviceFile;
  bool ListPeripherals = false;
  std::vector<std::string> Peripherals;
  // "PERIPHERAL.PATH"; empty when none is asked for.
  std::string Register;
  // A dump file, "-" for standard input; empty for none.
  std::string DumpFile;
  // The address of a raw binary dump's first byte; none for a text dump.
  std::optional<std::uint64_t> Base;
  // The byte order that overrides the device's own.
  std::optional<TByteOrder> Endian;
  bool Json = false;
  bool Header = false;
};

// Prints the answer on standard output and returns 0; or, when the description or the dump
// cannot be read or names no such peripheral or register, prints "quorvel: " and the reason
// on standard error, nothing on standard output, and returns 1.
int AnswerDeviceQuery(const TDeviceQuery& query);

// The register as the JSON object the forms print, at the value; none prints null.
std::string RegisterJsonText(const TDeviceRegister& reg, std::optional<std::uint64_t> value);
