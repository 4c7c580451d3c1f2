#pragma once

#include <functional>
#include <string>

#include "shell/Controls.h"

// The calculation bar: shown on demand, with the result (or the reason for none) of the
// expression typed in its field. Its keys arrive as events: Enter applies, Escape closes, Up
// and Down walk the expressions applied before.
class TCalculateBar : public TControl {
 public:
  using TEvent = std::function<void(TCalculateBar& sender)>;

  using TControl::TControl;

  bool Shown() const { return Shown_; }
  void SetShown(bool shown) { Assign(Shown_, shown); }
  // What the field's expression gives at the current value; empty for an empty field.
  const std::string& Preview() const { return Preview_; }
  // True when the preview is a reason rather than a result.
  bool PreviewIsReason() const { return PreviewIsReason_; }
  void SetPreview(const std::string& preview, bool isReason);

  TEvent OnApply;
  TEvent OnClose;
  TEvent OnOlder;
  TEvent OnNewer;
  void ClearEvents() override;

  void Apply() { Raise(OnApply); }
  void Close() { Raise(OnClose); }
  void Older() { Raise(OnOlder); }
  void Newer() { Raise(OnNewer); }

 private:
  void Raise(const TEvent& event) {
    if (event) event(*this);
  }

  bool Shown_ = false;
  std::string Preview_;
  bool PreviewIsReason_ = false;
};
