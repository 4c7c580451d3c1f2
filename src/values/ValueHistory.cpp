/*
 * Keeps a list of values with a cursor: undo and redo move the cursor, and recording a new value
 * cuts off what lies beyond it.
 */
#include "values/ValueHistory.h"

#include <utility>

void TValueHistory::Reset(const std::string& value) {
  Values_.assign(1, value);
  Current_ = 0;
  TypingOpen_ = false;
}

void TValueHistory::Record(std::string value, bool typed) {
  if (Values_.empty()) {
    Reset(value);
    return;
  }
  if (typed && TypingOpen_) {
    Values_[Current_] = std::move(value);
    // Typed back to where the number started: the step undoes nothing, so it goes.
    if (Current_ > 0 && Values_[Current_ - 1] == Values_[Current_]) {
      // Typing is open only while Current_ is the last index, so pop_back takes away the current
      // value.
      Values_.pop_back();
      --Current_;
      TypingOpen_ = false;
    }
    return;
  }
  if (value == Values_[Current_]) return;
  Values_.resize(Current_ + 1);
  Values_.push_back(std::move(value));
  // At 257 values the oldest goes, so Current_ is worked out afterwards.
  if (Values_.size() > Capacity) Values_.pop_front();
  Current_ = Values_.size() - 1;
  TypingOpen_ = typed;
}

std::optional<std::string> TValueHistory::Undo() {
  TypingOpen_ = false;
  if (!CanUndo()) return std::nullopt;
  return Values_[--Current_];
}

std::optional<std::string> TValueHistory::Redo() {
  TypingOpen_ = false;
  if (!CanRedo()) return std::nullopt;
  return Values_[++Current_];
}
