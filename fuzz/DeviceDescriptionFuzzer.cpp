#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "device/DeviceReader.h"
#include "fields/DeviceLayout.h"
#include "fields/LayoutText.h"

// Any bytes read as a device description. A reading either fails with a reason or gives
// registers of 1 to 64 bits whose fields lie within them, high bit first, and whose layout
// writes out as text that reads back to the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TDevice device =
      TDeviceReader::ReadText(std::string(reinterpret_cast<const char*>(data), size));
  if (device.Ok != device.Error.empty()) std::abort();
  for (const TDevicePeripheral& peripheral : device.Peripherals)
    for (const TDeviceRegister& reg : peripheral.Registers) {
      if (reg.Size < 1 || reg.Size > 64 || reg.Path.empty()) std::abort();
      if (reg.Cluster >= static_cast<int>(peripheral.Clusters.size())) std::abort();
      if ((reg.ResetValue & ~reg.SizeMask()) != 0) std::abort();
      for (const TDeviceField& field : reg.Fields)
        if (field.Lsb < 0 || field.Msb < field.Lsb || field.Msb >= reg.Size) std::abort();
      const std::string text = TLayoutText::Write(TDeviceLayout::Of(reg));
      if (TLayoutText::Write(TLayoutText::Parse(text)) != text) std::abort();
    }
  return 0;
}
