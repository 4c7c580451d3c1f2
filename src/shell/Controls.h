#pragma once

#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "appearance/Colors.h"
#include "appearance/Font.h"

// The control kinds of the window model. A control holds what the logic reads and writes and
// its events as slots; it knows nothing of the toolkit. The Qt layer sets one observer per
// control and repaints from the control whenever the observer is told of a change.

enum class TChange {
  Content,        // a shown property changed: repaint from the control
  ScrollToCaret,  // a memo asks to bring its caret into view
  Selection,      // an edit box's selection was set: show it
};

// Anything the window owns by name: controls, menus, dialogs and services.
class TComponent {
 public:
  explicit TComponent(std::string name, int tag = 0);
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  virtual ~TComponent() = default;

  const std::string& Name() const { return Name_; }
  // Drops every event binding, so that nothing reaches the controllers after teardown.
  virtual void ClearEvents() {}

  int Tag = 0;

 private:
  std::string Name_;
};

class TControl : public TComponent {
 public:
  using TObserver = std::function<void(TChange)>;

  using TComponent::TComponent;

  void SetObserver(TObserver observer) { Observer_ = std::move(observer); }

  bool Enabled() const { return Enabled_; }
  virtual void SetEnabled(bool value);

  const std::string& Hint() const { return Hint_; }
  void SetHint(std::string hint);

 protected:
  void Changed(TChange change = TChange::Content) const;
  // Sets a shown property; the observer hears of it only when the value really changes.
  template <typename T>
  void Assign(T& property, T value) {
    if (property == value) return;
    property = std::move(value);
    Changed();
  }

 private:
  TObserver Observer_;
  bool Enabled_ = true;
  std::string Hint_;
};

// A toolbar or status bar pane.
enum class TFrameStyle { Flat, ButtonDown };

class TPane : public TControl {
 public:
  using TEvent = std::function<void(TPane& sender)>;

  using TControl::TControl;

  const std::string& Caption() const { return Caption_; }
  void SetCaption(std::string caption);
  TColor FillColor() const { return FillColor_; }
  void SetFillColor(TColor color);
  TFrameStyle FrameStyle() const { return FrameStyle_; }
  void SetFrameStyle(TFrameStyle style);

  TEvent OnClick;
  TEvent OnMouseDown;
  TEvent OnMouseUp;
  void ClearEvents() override { OnClick = OnMouseDown = OnMouseUp = nullptr; }

  void Click();
  void MouseDown();
  void MouseUp();

 private:
  std::string Caption_;
  TColor FillColor_ = clBtnFace;
  TFrameStyle FrameStyle_ = TFrameStyle::Flat;
};

// A panel with a caption: the title bars and the read-out panels.
class TPanel : public TControl {
 public:
  using TControl::TControl;

  const std::string& Caption() const { return Caption_; }
  void SetCaption(std::string caption);
  TColor FontColor() const { return FontColor_; }
  void SetFontColor(TColor color);

 private:
  std::string Caption_;
  TColor FontColor_ = clBlack;
};

// A menu item; an item with sub-items is a submenu, one with IsSeparator a separator line.
class TMenuItem : public TControl {
 public:
  using TEvent = std::function<void(TMenuItem& sender)>;

  TMenuItem(std::string name, std::string caption, int tag = 0);

  const std::string& Caption() const { return Caption_; }
  bool Checked() const { return Checked_; }
  void SetChecked(bool checked);

  std::string ShortCut;  // "F5", "Ctrl+U"; empty for none
  // Further keys for the same item, shown nowhere.
  std::vector<std::string> MoreShortCuts;
  // A focused text field that has its own meaning for the keys gets them, not the item.
  bool TextFieldsFirst = false;
  bool AutoCheck = false;
  bool IsSeparator = false;
  std::vector<TMenuItem*> Items;

  TEvent OnClick;
  void ClearEvents() override { OnClick = nullptr; }

  // The user chose the item: an automatic-check item flips Checked before its click event.
  void Click();

 private:
  std::string Caption_;
  bool Checked_ = false;
};

class TPopupMenu : public TComponent {
 public:
  using TComponent::TComponent;

  std::vector<TMenuItem*> Items;
};

// The decimal edit box. Setting a different text raises OnChange before SetText returns;
// setting the same text raises nothing, as a toolkit edit box does.
class TEditBox : public TControl {
 public:
  using TEvent = std::function<void(TEditBox& sender)>;
  using TKeyPressEvent = std::function<void(TEditBox& sender, char& key)>;
  using TKeyUpEvent = std::function<void(TEditBox& sender, int key, bool shift)>;

  using TControl::TControl;

  const std::string& Text() const { return Text_; }
  void SetText(const std::string& text);
  TColor FontColor() const { return FontColor_; }
  void SetFontColor(TColor color);

  int SelStart() const { return SelStart_; }
  int SelLength() const { return SelLength_; }
  void SetSelection(int start, int length);
  void SelectAll();
  // Set while the box holds the keyboard focus: the user may be typing into it.
  bool KeyboardFocus = false;

  TEvent OnChange;
  TKeyPressEvent OnKeyPress;
  TKeyUpEvent OnKeyUp;
  TEvent OnMouseEnter;
  TEvent OnMouseLeave;
  TEvent OnExit;
  void ClearEvents() override;

  // Runs the key filter on a typed character; returns the character to insert, 0 to drop it.
  char KeyPress(char key);
  void KeyUp(int key, bool shift);
  void MouseEnter();
  void MouseLeave();
  // The keyboard focus left the box.
  void Exit();

 private:
  std::string Text_;
  TColor FontColor_ = clBlack;
  int SelStart_ = 0;
  int SelLength_ = 0;
};

// The notes memo: free text the user types.
class TNotesMemo : public TControl {
 public:
  using TEvent = std::function<void(TNotesMemo& sender)>;

  using TControl::TControl;

  const QString& Text() const { return Text_; }
  void SetText(const QString& text);
  const TFont& Font() const { return Font_; }
  void SetFont(const TFont& font);
  bool WordWrap() const { return WordWrap_; }
  void SetWordWrap(bool wrap);
  int Width() const { return Width_; }
  void SetWidth(int width);

  TEvent OnHorizontalScroll;
  void ClearEvents() override { OnHorizontalScroll = nullptr; }

 private:
  QString Text_;
  TFont Font_;
  bool WordWrap_ = true;
  int Width_ = 0;
};

class TPageControl : public TControl {
 public:
  using TControl::TControl;

  int ActivePageIndex() const { return ActivePageIndex_; }
  // Raises OnChange when the index really changes.
  void SetActivePageIndex(int index);

  std::function<void(TPageControl& sender)> OnChange;
  void ClearEvents() override { OnChange = nullptr; }

 private:
  int ActivePageIndex_ = 0;
};

class TCaptionButton : public TControl {
 public:
  using TEvent = std::function<void(TCaptionButton& sender)>;

  using TControl::TControl;

  TEvent OnClick;
  void ClearEvents() override { OnClick = nullptr; }
  void Click();
};

class TFontDialog : public TComponent {
 public:
  using TComponent::TComponent;

  TFont Font;
  bool FixedPitchOnly = false;
};
