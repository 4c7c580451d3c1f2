/*
 * Stores new lines and raises the change only when the number of lines, a label or a value
 * differs.
 */
#include "shell/ReadingList.h"

#include <algorithm>
#include <utility>

void TReadingList::SetLines(std::vector<TReading> lines) {
  const auto same = [](const TReading& left, const TReading& right) {
    return left.Label == right.Label && left.Value == right.Value;
  };
  if (std::equal(lines.begin(), lines.end(), Lines_.begin(), Lines_.end(), same)) return;
  Lines_ = std::move(lines);
  Changed();
}
