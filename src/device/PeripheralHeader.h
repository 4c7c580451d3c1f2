#pragma once

#include <string>
#include <vector>

#include "device/Device.h"

// Peripherals as a C header in the naming that embedded code uses: for a peripheral P a
// struct P_Type with one member per register at its offset (arrays as C arrays, clusters as
// nested structs, reserved padding between), P_BASE, a pointer P, and for each field
// P_REG_FIELD_Pos and _Msk and one define per named value, inside an include guard. Names
// given twice across the peripherals are written once, so the header always compiles.
class TPeripheralHeader {
 public:
  TPeripheralHeader() = delete;

  static std::string Of(const TDevice& device, const std::vector<const TDevicePeripheral*>& list);
};
