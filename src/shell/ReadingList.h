#pragma once

#include <functional>
#include <string>
#include <vector>

#include "number/FloatFormat.h"
#include "number/Readings.h"
#include "shell/Controls.h"

// The readings page: its lines, a label and a value each, and the float entry below them (a
// field for a float text, the format it is read in, a message, and the steps to the adjacent
// floats). The observer hears of a change only when something shown really changed.
class TReadingList : public TControl {
 public:
  // The keys of the steps while the page has the keyboard focus.
  static constexpr const char* NextUpShortcut = "Ctrl+Alt+Up";
  static constexpr const char* NextDownShortcut = "Ctrl+Alt+Down";

  using TControl::TControl;

  const std::vector<TReading>& Lines() const { return Lines_; }
  void SetLines(std::vector<TReading> lines);

  // The format a float typed in the field is read in.
  const TFloatFormat& FloatFormat() const { return *FloatFormat_; }
  void SetFloatFormat(const TFloatFormat& format);
  // What the last float entered became, or why it was refused; empty for nothing to say.
  const std::string& FloatMessage() const { return FloatMessage_; }
  bool FloatMessageIsReason() const { return FloatMessageIsReason_; }
  void SetFloatMessage(std::string message, bool isReason);
  // The steps need a width that is a float's own.
  bool CanStep() const { return CanStep_; }
  void SetCanStep(bool canStep);

  // The user's requests, bound to the float entry at start-up.
  std::function<void(const std::string& text)> OnEnterFloat;
  std::function<void(const TFloatFormat& format)> OnChooseFloatFormat;
  std::function<void()> OnNextUp;
  std::function<void()> OnNextDown;
  std::function<void(int line)> OnCopyLine;
  void ClearEvents() override;

 private:
  std::vector<TReading> Lines_;
  const TFloatFormat* FloatFormat_ = &SingleFloat;
  std::string FloatMessage_;
  bool FloatMessageIsReason_ = false;
  bool CanStep_ = false;
};
