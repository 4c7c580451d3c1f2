#pragma once

struct TObjectGraph;

// Every command of the menus, the toolbar and the caption button.
class TActions {
 public:
  explicit TActions(TObjectGraph& app) : App(app) {}

  // Rewrites the output log in place for the current output base; nothing when none is chosen.
  void RefreshOutput();

 private:
  TObjectGraph& App;
};
