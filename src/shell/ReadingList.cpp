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

void TReadingList::SetFloatFormat(const TFloatFormat& format) { Assign(FloatFormat_, &format); }

void TReadingList::SetFloatMessage(std::string message, bool isReason) {
  if (message == FloatMessage_ && isReason == FloatMessageIsReason_) return;
  FloatMessage_ = std::move(message);
  FloatMessageIsReason_ = isReason;
  Changed();
}

void TReadingList::SetCanStep(bool canStep) { Assign(CanStep_, canStep); }

void TReadingList::ClearEvents() {
  OnEnterFloat = nullptr;
  OnChooseFloatFormat = nullptr;
  OnNextUp = nullptr;
  OnNextDown = nullptr;
  OnCopyLine = nullptr;
}
