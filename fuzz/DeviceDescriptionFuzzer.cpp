#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fields/DeviceDescription.h"
#include "fields/LayoutText.h"

// Any bytes read as a device description. A reading either fails with a reason or gives
// registers whose fields have their high bit first and write out as layout text that reads
// back to the same layout text, less the fields past bit 63, which the layout reports.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TDeviceDescription device =
      TDeviceDescriptionReader::ReadText(std::string(reinterpret_cast<const char*>(data), size));
  if (device.Ok != device.Error.empty()) std::abort();
  for (const TDevicePeripheral& peripheral : device.Peripherals)
    for (const TDeviceRegister& reg : peripheral.Registers) {
      for (const TField& field : reg.Layout.Fields)
        if (field.High < field.Low || field.Low < 0) std::abort();
      TFieldLayout within;
      for (const TField& field : reg.Layout.Fields)
        if (field.High <= 63) within.Fields.push_back(field);
      const TFieldLayout again = TLayoutText::Parse(TLayoutText::Write(reg.Layout));
      if (TLayoutText::Write(again) != TLayoutText::Write(within)) std::abort();
    }
  return 0;
}
