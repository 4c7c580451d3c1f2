#pragma once

#include "panels/Common.h"

// The octal panel.
class TOctDigits : public TCommon {
 public:
  using TCommon::TCommon;

  // The cell at a 1-based index, most significant first (1 is Oct21, 22 is Oct0); null for
  // any other index.
  TMaStaticText* CellAt(int index) const;
  // The number of enabled cells: 2, 3, 6, 11 or 22 at widths 4 to 64.
  int EnabledCount() const;
};
