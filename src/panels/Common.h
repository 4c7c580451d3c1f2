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
  TObjectGraph& App;
};
