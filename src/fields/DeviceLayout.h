#pragma once

#include "device/Device.h"
#include "fields/FieldLayout.h"

// A device register's fields as a layout, for the pages and forms that show one value's
// fields: each field with its bits, description and the named values it reads as. A value
// with don't-care digits or a default names no single value and is left out.
class TDeviceLayout {
 public:
  TDeviceLayout() = delete;

  static TFieldLayout Of(const TDeviceRegister& reg);
};
