#pragma once

#include "panels/Common.h"

// The hexadecimal panel.
class THexDigits : public TCommon {
 public:
  using TCommon::TCommon;

  // The cell at a 1-based index, most significant first (1 is Hex15, 16 is Hex0); null for
  // any other index.
  TMaStaticText* CellAt(int index) const;
  // The number of enabled cells: 1, 2, 4, 8 or 16 at widths 4 to 64.
  int EnabledCount() const;
};
