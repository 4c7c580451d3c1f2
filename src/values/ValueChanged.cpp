/*
 * Keeps observers in subscription order under rising numbers, and calls them from a copy of the
 * list.
 */
#include "values/ValueChanged.h"

#include <algorithm>

int TValueChanged::Subscribe(TObserver observer) {
  Observers_.emplace_back(Next_, std::move(observer));
  return Next_++;
}

void TValueChanged::Unsubscribe(int subscription) {
  Observers_.erase(
      std::remove_if(Observers_.begin(), Observers_.end(),
                     [subscription](const auto& entry) { return entry.first == subscription; }),
      Observers_.end());
}

void TValueChanged::Announce() const {
  // An observer that subscribes or unsubscribes would otherwise invalidate the iterators of this
  // loop.
  const auto observers = Observers_;
  for (const auto& entry : observers) entry.second();
}
