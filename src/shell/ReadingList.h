#pragma once

#include <functional>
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

  // The user asked for the value of that line on the clipboard.
  std::function<void(int line)> OnCopyLine;
  void ClearEvents() override { OnCopyLine = nullptr; }

 private:
  std::vector<TReading> Lines_;
};
