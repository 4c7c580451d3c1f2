#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "device/Device.h"
#include "device/MemoryDump.h"

// A register's value from a dump: none when not every byte of it is in the dump.
struct TRegisterReading {
  const TDeviceRegister* Register = nullptr;
  std::optional<std::uint64_t> Value;

  bool InDump() const { return Value.has_value(); }
  // In the dump and not its reset value, under the register's reset mask.
  bool DiffersFromReset() const;
};

class TDumpDecoding {
 public:
  TDumpDecoding() = delete;

  // One reading per register of the peripheral, in the order of its Registers.
  static std::vector<TRegisterReading> Of(const TDevicePeripheral& peripheral,
                                          const TMemoryDump& dump, TByteOrder order);
  static TRegisterReading Of(const TDeviceRegister& reg, const TMemoryDump& dump, TByteOrder order);
};
