#include "shell/Controls.h"

#include <algorithm>

TComponent::TComponent(std::string name, int tag) : Tag(tag), Name_(std::move(name)) {}

void TControl::SetEnabled(bool value) {
  if (Enabled_ == value) return;
  Enabled_ = value;
  Changed();
}

void TControl::SetHint(std::string hint) {
  if (Hint_ == hint) return;
  Hint_ = std::move(hint);
  Changed();
}

void TControl::Changed(TChange change) const {
  if (Observer_) Observer_(change);
}

void TPane::SetCaption(std::string caption) {
  if (Caption_ == caption) return;
  Caption_ = std::move(caption);
  Changed();
}

void TPane::SetFillColor(TColor color) {
  if (FillColor_ == color) return;
  FillColor_ = color;
  Changed();
}

void TPane::SetFrameStyle(TFrameStyle style) {
  if (FrameStyle_ == style) return;
  FrameStyle_ = style;
  Changed();
}

void TPane::Click() {
  if (Enabled() && OnClick) OnClick(*this);
}

void TPane::MouseDown() {
  if (Enabled() && OnMouseDown) OnMouseDown(*this);
}

void TPane::MouseUp() {
  if (Enabled() && OnMouseUp) OnMouseUp(*this);
}

void TPanel::SetCaption(std::string caption) {
  if (Caption_ == caption) return;
  Caption_ = std::move(caption);
  Changed();
}

void TPanel::SetFontColor(TColor color) {
  if (FontColor_ == color) return;
  FontColor_ = color;
  Changed();
}

TMenuItem::TMenuItem(std::string name, std::string caption, int tag)
    : TControl(std::move(name), tag), Caption_(std::move(caption)) {}

void TMenuItem::SetChecked(bool checked) {
  if (Checked_ == checked) return;
  Checked_ = checked;
  Changed();
}

void TMenuItem::Click() {
  if (!Enabled()) return;
  if (AutoCheck) SetChecked(!Checked_);
  if (OnClick) OnClick(*this);
}

void TEditBox::SetText(const std::string& text) {
  if (Text_ == text) return;
  Text_ = text;
  SelStart_ = static_cast<int>(Text_.size());
  SelLength_ = 0;
  Changed();
  if (OnChange) OnChange(*this);
}

void TEditBox::SetFontColor(TColor color) {
  if (FontColor_ == color) return;
  FontColor_ = color;
  Changed();
}

void TEditBox::SetSelection(int start, int length) {
  const int size = static_cast<int>(Text_.size());
  SelStart_ = std::clamp(start, 0, size);
  SelLength_ = std::clamp(length, 0, size - SelStart_);
  Changed();
}

void TEditBox::SelectAll() { SetSelection(0, static_cast<int>(Text_.size())); }

std::string TEditBox::SelectedText() const {
  return Text_.substr(static_cast<size_t>(SelStart_), static_cast<size_t>(SelLength_));
}

void TEditBox::ClearEvents() {
  OnChange = nullptr;
  OnKeyPress = nullptr;
  OnKeyUp = nullptr;
  OnMouseEnter = OnMouseLeave = nullptr;
}

char TEditBox::KeyPress(char key) {
  if (Enabled() && OnKeyPress) OnKeyPress(*this, key);
  return key;
}

void TEditBox::KeyUp(int key, bool shift) {
  if (Enabled() && OnKeyUp) OnKeyUp(*this, key, shift);
}

void TEditBox::MouseEnter() {
  if (Enabled() && OnMouseEnter) OnMouseEnter(*this);
}

void TEditBox::MouseLeave() {
  if (Enabled() && OnMouseLeave) OnMouseLeave(*this);
}

void TNotesMemo::SetText(const QString& text) {
  if (Text_ == text) return;
  Text_ = text;
  Changed();
}

void TNotesMemo::SetFont(const TFont& font) {
  if (Font_ == font) return;
  Font_ = font;
  Changed();
}

void TNotesMemo::SetWordWrap(bool wrap) {
  if (WordWrap_ == wrap) return;
  WordWrap_ = wrap;
  Changed();
}

void TNotesMemo::SetWidth(int width) {
  if (Width_ == width) return;
  Width_ = width;
  Changed();
}

void TPageControl::SetActivePageIndex(int index) {
  if (ActivePageIndex_ == index) return;
  ActivePageIndex_ = index;
  Changed();
}

void TCaptionButton::Click() {
  if (Enabled() && OnClick) OnClick(*this);
}
