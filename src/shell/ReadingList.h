#pragma once

#include <vector>

#include "number/Readings.h"
#include "shell/Controls.h"

// The lines of the readings page: a label and a value each.
class TReadingList : public TControl {
 public:
  using TControl::TControl;

  const std::vector<TReading>& Lines() const { return Lines_; }
  // The observer hears of it only when some line really changed.
  void SetLines(std::vector<TReading> lines);

 private:
  std::vector<TReading> Lines_;
};
