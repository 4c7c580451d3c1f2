#pragma once

#include <array>
#include <functional>
#include <string>

#include "shell/Controls.h"

class TPopupMenu;

// The digit cell: one character of a view of the value, with the bits it stands for, the
// largest digit it may show and links to the bit cells it covers. A disabled cell keeps its
// caption and raises no events.
class TMaStaticText : public TControl {
 public:
  using TEvent = std::function<void(TMaStaticText& sender)>;
  using TDragOverEvent = std::function<void(TMaStaticText& sender, TControl& source, bool& accept)>;
  using TDragDropEvent = std::function<void(TMaStaticText& sender, TControl& source)>;
  using TContextPopupEvent = std::function<void(TMaStaticText& sender, bool& handled)>;

  using TControl::TControl;

  const std::string& Caption() const { return Caption_; }
  void SetCaption(std::string caption);
  // The same for a caption of one character, without building a text when it stays.
  void SetDigitCaption(char digit);
  TColor FontColor() const { return FontColor_; }
  void SetFontColor(TColor color);

  // Enabling a hexadecimal or octal cell works out MaxVal and Hint again from its enabled bit
  // cells, so a cell cut by the bit width offers only the digits that fit.
  void SetEnabled(bool value) override;

  int Tag2 = 0;
  int Tag3 = 0;
  int Tag4 = 0;
  int MaxVal = 0;
  int CurrentVal = 0;
  // Least significant first; a link is null where the cell covers no such bit.
  std::array<TMaStaticText*, 4> HexBit{};
  std::array<TMaStaticText*, 3> OctBit{};
  TPopupMenu* PopupMenu = nullptr;
  bool StartsDrag = true;
  // The cell holds the keyboard focus; the pointer coming over a cell then leaves it there.
  bool KeyboardFocus = false;

  TEvent OnMouseEnter;
  TEvent OnMouseLeave;
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;
  TContextPopupEvent OnContextPopup;
  void ClearEvents() override;

  void MouseEnter();
  void MouseLeave();
  // The mouse button was released over this cell after a press on source. Returns whether the
  // cell took the drop (it must be enabled and have a drag-over handler that accepts).
  bool DropFrom(TControl& source);
  // A secondary click: raises the context pop-up event and returns the menu to show, if any.
  TPopupMenu* ContextPopup();

 private:
  std::string Caption_ = "0";
  TColor FontColor_ = clBlack;
};
