#pragma once

#include <functional>
#include <string>

#include "number/FloatFormat.h"
#include "shell/Controls.h"

// The float entry of the readings page: a field for a float text, the format it is read in, a
// message, and the steps to the adjacent floats. The observer hears of a change only when
// something shown really changed.
class TFloatEntryBox : public TControl {
 public:
  // The keys of the steps while the readings page has the keyboard focus.
  static constexpr const char* NextUpShortcut = "Ctrl+Shift+Up";
  static constexpr const char* NextDownShortcut = "Ctrl+Shift+Down";

  using TControl::TControl;

  // The format a float typed in the field is read in.
  const TFloatFormat& Format() const { return *Format_; }
  void SetFormat(const TFloatFormat& format) { Assign(Format_, &format); }
  // What the last float entered became, or why it was refused; empty for nothing to say.
  const std::string& Message() const { return Message_; }
  bool MessageIsReason() const { return MessageIsReason_; }
  void SetMessage(std::string message, bool isReason);
  // The steps need a width that is a float's own.
  bool CanStep() const { return CanStep_; }
  void SetCanStep(bool canStep) { Assign(CanStep_, canStep); }

  // The user's requests, bound to the float entry at start-up.
  std::function<void(const std::string& text)> OnEnter;
  std::function<void(const TFloatFormat& format)> OnChooseFormat;
  std::function<void()> OnNextUp;
  std::function<void()> OnNextDown;
  void ClearEvents() override;

 private:
  const TFloatFormat* Format_ = &SingleFloat;
  std::string Message_;
  bool MessageIsReason_ = false;
  bool CanStep_ = false;
};
