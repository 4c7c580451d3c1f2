#pragma once

class TMaStaticText;
struct TObjectGraph;

// The base of the four panel controllers.
class TCommon {
 public:
  explicit TCommon(TObjectGraph& app) : App(app) {}

  // The cell whose pop-up menu this panel opened last; kept after the menu closes.
  TMaStaticText* PopupCell = nullptr;

 protected:
  // The pointer coming over a cell takes the caret out of the decimal entry to PanelDec, so
  // that typed keys stop editing the number. A digit cell that holds the keyboard focus keeps
  // it: the pointer crossing the panels must not pull the focus from under the arrow keys.
  void TakeFocusOffEntry();

  TObjectGraph& App;
};
