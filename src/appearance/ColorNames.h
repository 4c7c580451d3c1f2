#pragma once

#include <optional>
#include <string>

#include "appearance/Colors.h"

// The colours that the settings file carries by name: the 16 plain colours, four more, the
// default and none, and the system colours.
class TColorNames {
 public:
  TColorNames() = delete;

  // "clRed", "clWindowText"; empty for a colour without a name.
  static std::string NameOf(TColor color);
  // The colour of a name, in any letter case.
  static std::optional<TColor> ColorOf(const std::string& name);
};
