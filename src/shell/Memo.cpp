/*
 * Keeps the memo's lines, caret, selection and highlight flags, and tells the view when they
 * change. Content changes go through ContentChanged, which notifies at once or, inside an update
 * bracket, leaves a mark that the outermost EndUpdate turns into one notice. Each line's flags
 * match its text in length, and Highlighted counts those that are on.
 */
#include "shell/Memo.h"

#include <algorithm>

namespace {
const std::vector<bool> NoHighlight;
}  // namespace

const std::string& TMemo::EmptyText() {
  static const std::string empty;
  return empty;
}

void TMemo::BeginUpdate() { ++UpdateCount_; }

void TMemo::EndUpdate() {
  // An EndUpdate without a BeginUpdate is ignored, so the count never drops below 0.
  if (UpdateCount_ == 0) return;
  if (--UpdateCount_ == 0 && PendingRepaint_) {
    PendingRepaint_ = false;
    Changed();
  }
}

void TMemo::ContentChanged() {
  if (Updating())
    PendingRepaint_ = true;
  else
    Changed();
}

void TMemo::Clear() {
  // One line always remains, which keeps the upper limit in SetCaret from falling below 0.
  Lines_.assign(1, TLine{});
  CaretLine_ = 0;
  CaretColumn_ = 0;
  SelLength_ = 0;
  ++Clears_;
  ContentChanged();
}

void TMemo::SetLine(int index, const std::string& text) {
  if (!ValidLine(index)) return;
  // Assigned in place: the line's storage is reused when the log rewrites it.
  TLine& line = Lines_[static_cast<size_t>(index)];
  line.Text = text;
  // New text starts without highlight, so the count below goes back to 0 with it.
  line.Highlight.assign(text.size(), false);
  line.Highlighted = 0;
  CaretLine_ = index;
  CaretColumn_ = static_cast<int>(text.size());
  SelLength_ = 0;
  ContentChanged();
  ScrollCaretIntoView();
}

void TMemo::AppendLine(const std::string& text) {
  Lines_.push_back(TLine{text, std::vector<bool>(text.size(), false), 0});
  ContentChanged();
}

void TMemo::SetCaret(int line, int column) {
  CaretLine_ = std::clamp(line, 0, LineCount() - 1);
  const int length = static_cast<int>(GetLine(CaretLine_).size());
  CaretColumn_ = std::clamp(column, 0, length);
  SelLength_ = 0;
}

void TMemo::SelectFromCaret(int count) {
  const int length = static_cast<int>(GetLine(CaretLine_).size());
  // Stops at the end of the line: with 10 characters and the caret at 7, a count of 5 selects 3.
  SelLength_ = std::clamp(count, 0, length - CaretColumn_);
}

void TMemo::ToggleHighlightOfSelection() {
  if (SelLength_ == 0) return;
  TLine& line = Lines_[static_cast<size_t>(CaretLine_)];
  for (int column = CaretColumn_; column < CaretColumn_ + SelLength_; ++column) {
    const bool on = !line.Highlight[static_cast<size_t>(column)];
    line.Highlight[static_cast<size_t>(column)] = on;
    // Keeps the count in step with the flags, as LineHasHighlight reads only the count.
    line.Highlighted += on ? 1 : -1;
  }
  ContentChanged();
}

bool TMemo::IsHighlighted(int line, int column) const {
  const std::vector<bool>& highlight = LineHighlight(line);
  return column >= 0 && column < static_cast<int>(highlight.size()) &&
         highlight[static_cast<size_t>(column)];
}

const std::vector<bool>& TMemo::LineHighlight(int line) const {
  return ValidLine(line) ? Lines_[static_cast<size_t>(line)].Highlight : NoHighlight;
}

void TMemo::ScrollCaretIntoView() {
  if (!Updating()) Changed(TChange::ScrollToCaret);
}

void TMemo::SetFont(const TFont& font) { Assign(Font_, font); }
