/*
 * Sets the message text and its flag together before one change notice, so observers see a
 * matching pair, and drops the request handlers.
 */
#include "shell/FloatEntryBox.h"

#include <utility>

void TFloatEntryBox::SetMessage(std::string message, bool isReason) {
  if (message == Message_ && isReason == MessageIsReason_) return;
  Message_ = std::move(message);
  MessageIsReason_ = isReason;
  Changed();
}

void TFloatEntryBox::ClearEvents() {
  OnEnter = nullptr;
  OnChooseFormat = nullptr;
  OnNextUp = nullptr;
  OnNextDown = nullptr;
}
