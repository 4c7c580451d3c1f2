/*
 * Answers questions about a device model already filled in: bit arithmetic on fields and
 * registers, and lookups by name. Lookups scan the lists in order and return the first match as a
 * pointer into them, valid only until that list changes.
 */
#include "device/Device.h"

#include <algorithm>
#include <cctype>

namespace {
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::toupper(x) == std::toupper(y);
         });
}

std::uint64_t Ones(int width) {
  // Shifting a 64-bit value by 64 is undefined, so the full width is a case of its own.
  return width >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
}
}  // namespace

// Bits 7 down to 4 give Ones(4) << 4 = 0xF0, and ValueIn then reads 0xA from 0xA5.
std::uint64_t TDeviceField::Mask() const { return Ones(Width()) << Lsb; }

std::uint64_t TDeviceField::ValueIn(std::uint64_t registerValue) const {
  return (registerValue >> Lsb) & Ones(Width());
}

const TEnumeratedValue* TDeviceField::Reading(std::uint64_t fieldValue) const {
  const TEnumeratedValue* fallback = nullptr;
  for (const TEnumeration& enumeration : Enumerations) {
    if (enumeration.Usage == "write") continue;
    for (const TEnumeratedValue& named : enumeration.Values) {
      if (named.IsDefault) {
        // The first default is only remembered, as a later value, even in another enumeration, may
        // still match plainly.
        if (fallback == nullptr) fallback = &named;
      } else if (named.Matches(fieldValue)) {
        return &named;
      }
    }
  }
  return fallback;
}

std::uint64_t TDeviceRegister::SizeMask() const { return Ones(Size); }

const TDeviceRegister* TDevicePeripheral::Find(const std::string& path) const {
  for (const TDeviceRegister& reg : Registers)
    if (SameName(reg.Path, path)) return &reg;
  return nullptr;
}

const TDevicePeripheral* TDevice::FindPeripheral(const std::string& name) const {
  for (const TDevicePeripheral& peripheral : Peripherals)
    if (SameName(peripheral.Name, name)) return &peripheral;
  return nullptr;
}

const TDeviceRegister* TDevice::Find(const std::string& peripheralDotPath) const {
  // Only the first dot separates; "PWM0.CH[2].CTRL" looks for "CH[2].CTRL" in PWM0.
  const std::size_t dot = peripheralDotPath.find('.');
  if (dot == std::string::npos) return nullptr;
  const TDevicePeripheral* peripheral = FindPeripheral(peripheralDotPath.substr(0, dot));
  return peripheral == nullptr ? nullptr : peripheral->Find(peripheralDotPath.substr(dot + 1));
}

std::size_t TDevice::RegisterCount() const {
  std::size_t count = 0;
  for (const TDevicePeripheral& peripheral : Peripherals) count += peripheral.Registers.size();
  return count;
}
