#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

// The values the user has set, for undo and redo. A value is the text of all 64 bit cells, so
// an undone value is shown at whatever width is current, hidden bits and all.
class TValueHistory {
 public:
  // Values older than this are forgotten.
  static constexpr std::size_t Capacity = 256;

  // Forgets everything; the value is where undo stops.
  void Reset(const std::string& value);

  // A value the user set; nothing when it is the current value. Setting a value drops the
  // values that could have been redone. While typing is open, a typed value replaces the one
  // typed before it, so that a number typed digit by digit is one step.
  void Record(std::string value, bool typed);
  // The next typed value starts a new step.
  void CloseTyping() { TypingOpen_ = false; }

  // The value to show after the step back (forward); nothing at either end.
  std::optional<std::string> Undo();
  std::optional<std::string> Redo();
  bool CanUndo() const { return Current_ > 0; }
  bool CanRedo() const { return Current_ + 1 < Values_.size(); }

 private:
  std::deque<std::string> Values_;
  std::size_t Current_ = 0;
  bool TypingOpen_ = false;
};
