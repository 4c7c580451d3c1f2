/*
 * Holds the state changes behind the window model's controls and passes them two ways: to the
 * observer, which repaints, and to the event slots, which run the logic. Setters mostly go through
 * Assign, which stays silent when the value is the same. Input methods such as Click raise a slot
 * only if it is bound and, apart from Exit, only if the control is enabled.
 */
#include "shell/Controls.h"

#include <algorithm>

TComponent::TComponent(std::string name, int tag) : Tag(tag), Name_(std::move(name)) {}

void TControl::SetEnabled(bool value) { Assign(Enabled_, value); }

void TControl::SetHint(std::string hint) { Assign(Hint_, hint); }

void TControl::Changed(TChange change) const {
  if (Observer_) Observer_(change);
}

void TPane::SetCaption(std::string caption) { Assign(Caption_, caption); }

void TPane::SetFillColor(TColor color) { Assign(FillColor_, color); }

void TPane::SetFrameStyle(TFrameStyle style) { Assign(FrameStyle_, style); }

void TPane::Click() {
  if (Enabled() && OnClick) OnClick(*this);
}

void TPane::MouseDown() {
  if (Enabled() && OnMouseDown) OnMouseDown(*this);
}

void TPane::MouseUp() {
  if (Enabled() && OnMouseUp) OnMouseUp(*this);
}

void TPanel::SetCaption(std::string caption) { Assign(Caption_, caption); }

void TPanel::SetFontColor(TColor color) { Assign(FontColor_, color); }

TMenuItem::TMenuItem(std::string name, std::string caption, int tag)
    : TControl(std::move(name), tag), Caption_(std::move(caption)) {}

void TMenuItem::SetChecked(bool checked) { Assign(Checked_, checked); }

void TMenuItem::Click() {
  if (!Enabled()) return;
  // The flip comes first, so the click handler reads the new state.
  if (AutoCheck) SetChecked(!Checked_);
  if (OnClick) OnClick(*this);
}

void TEditBox::SetText(const std::string& text) {
  // Equal text ends here, which also stops a handler that sets the same text again from looping.
  if (Text_ == text) return;
  Text_ = text;
  // Text, caret and selection are all in place before the observer and OnChange run, so neither
  // sees an old position against new text.
  SelStart_ = static_cast<int>(Text_.size());
  SelLength_ = 0;
  Changed();
  if (OnChange) OnChange(*this);
}

void TEditBox::SetFontColor(TColor color) { Assign(FontColor_, color); }

void TEditBox::SetSelection(int start, int length) {
  const int size = static_cast<int>(Text_.size());
  // The start is limited first, then the length to what follows it: in a text of 5, start 3 and
  // length 10 become 3 and 2.
  SelStart_ = std::clamp(start, 0, size);
  SelLength_ = std::clamp(length, 0, size - SelStart_);
  // Told even when nothing moved, unlike Assign.
  Changed(TChange::Selection);
}

void TEditBox::SelectAll() { SetSelection(0, static_cast<int>(Text_.size())); }

void TEditBox::ClearEvents() {
  OnChange = nullptr;
  OnKeyPress = nullptr;
  OnKeyUp = nullptr;
  OnMouseEnter = OnMouseLeave = OnExit = nullptr;
}

char TEditBox::KeyPress(char key) {
  // The handler gets the key by reference and may change it or set it to 0; with no handler or a
  // disabled box it comes back as typed.
  if (Enabled() && OnKeyPress) OnKeyPress(*this, key);
  return key;
}

void TEditBox::KeyUp(int key, bool shift) {
  if (Enabled() && OnKeyUp) OnKeyUp(*this, key, shift);
}

void TEditBox::MouseEnter() {
  if (Enabled() && OnMouseEnter) OnMouseEnter(*this);
}

void TEditBox::Exit() {
  // Cleared before the event, so that the handler sees the box as left; a disabled box still
  // raises it.
  KeyboardFocus = false;
  if (OnExit) OnExit(*this);
}

void TEditBox::MouseLeave() {
  if (Enabled() && OnMouseLeave) OnMouseLeave(*this);
}

void TNotesMemo::SetText(const QString& text) { Assign(Text_, text); }

void TNotesMemo::SetFont(const TFont& font) { Assign(Font_, font); }

void TNotesMemo::SetWordWrap(bool wrap) { Assign(WordWrap_, wrap); }

void TNotesMemo::SetWidth(int width) { Assign(Width_, width); }

void TPageControl::SetActivePageIndex(int index) {
  // Assign does not report whether it changed anything, so this test keeps OnChange from being
  // raised for the same page.
  if (index == ActivePageIndex_) return;
  Assign(ActivePageIndex_, index);
  if (OnChange) OnChange(*this);
}

void TCaptionButton::Click() {
  if (Enabled() && OnClick) OnClick(*this);
}
