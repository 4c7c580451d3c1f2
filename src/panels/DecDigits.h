#pragma once

#include <string>

#include "panels/Common.h"

// The decimal entry.
class TDecDigits : public TCommon {
 public:
  using TCommon::TCommon;

  // The pointer is over the edit box.
  bool MouseOver = false;
  // The last accepted text of the edit box: what bad input is replaced with.
  std::string LastText;
  // Raised by the value store just before it writes a different text into the edit box, so
  // that the change event of its own write is not taken as typed input.
  bool IgnoreNextChange = false;
};
