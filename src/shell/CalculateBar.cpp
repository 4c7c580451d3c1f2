/*
 * Stores the preview's text and kind together, so that a change to either or both is reported
 * once.
 */
#include "shell/CalculateBar.h"

void TCalculateBar::SetPreview(const std::string& preview, bool isReason) {
  if (Preview_ == preview && PreviewIsReason_ == isReason) return;
  Preview_ = preview;
  PreviewIsReason_ = isReason;
  Changed();
}

void TCalculateBar::ClearEvents() {
  OnApply = nullptr;
  OnClose = nullptr;
  OnOlder = nullptr;
  OnNewer = nullptr;
}
