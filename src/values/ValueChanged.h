#pragma once

#include <functional>
#include <utility>
#include <vector>

// Those who follow the value shown: each observer is told once after every change, in the
// order they subscribed. The value store announces; the window's own followers and any other
// view of the value subscribe, so the store knows none of them.
class TValueChanged {
 public:
  using TObserver = std::function<void()>;

  // Returns the number that Unsubscribe takes.
  int Subscribe(TObserver observer);
  void Unsubscribe(int subscription);
  // An observer may subscribe or unsubscribe while told; the change reaches those subscribed
  // when it was announced.
  void Announce() const;

 private:
  std::vector<std::pair<int, TObserver>> Observers_;
  int Next_ = 0;
};
