/*
 * Pairs registers with the values that a memory dump gives at their addresses, keeping a reading
 * for a register the dump does not cover.
 */
#include "device/DumpDecoding.h"

bool TRegisterReading::DiffersFromReset() const {
  return Value && Register != nullptr &&
         ((*Value ^ Register->ResetValue) & Register->ResetMask) != 0;
}

TRegisterReading TDumpDecoding::Of(const TDeviceRegister& reg, const TMemoryDump& dump,
                                   TByteOrder order) {
  // The reading points at reg itself, so the device that owns the register must outlive it.
  return {&reg, dump.ValueAt(reg.Address, reg.Size, order)};
}

std::vector<TRegisterReading> TDumpDecoding::Of(const TDevicePeripheral& peripheral,
                                                const TMemoryDump& dump, TByteOrder order) {
  std::vector<TRegisterReading> readings;
  readings.reserve(peripheral.Registers.size());
  for (const TDeviceRegister& reg : peripheral.Registers) readings.push_back(Of(reg, dump, order));
  return readings;
}
