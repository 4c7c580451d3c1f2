#pragma once

#include <optional>
#include <string>

#include "fields/FieldLayout.h"

// Where --eval's fields come from: a layout file, or a register of a device description.
struct TLayoutSource {
  // A layout text file; empty when none is given.
  std::string LayoutFile;
  // A device description file and "PERIPHERAL.REGISTER" in it; empty when none is given.
  std::string DeviceFile;
  std::string Register;
};

// The layout the source names: none when it names none. Fails with the reason when the file
// cannot be read, a line of a layout file has a problem, or the register is not there.
struct TTerminalLayout {
  bool Ok = true;
  std::string Reason;
  std::optional<TFieldLayout> Layout;

  static TTerminalLayout Of(const TLayoutSource& source);
};
