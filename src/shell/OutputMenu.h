#pragma once

#include <string>

#include "shell/BitsMenu.h"

// The Output menu and its panes: the base in which the output log explains the value.
class TOutputMenu : public TBitsMenu {
 public:
  using TBitsMenu::TBitsMenu;

  // Each does nothing when its base is already chosen; otherwise checks its item alone, fills
  // its pane, titles the log, turns its panel's title yellow and lays the log out anew.
  void SelectOutputDecimal(TComponent& sender);
  void SelectOutputHexadecimal(TComponent& sender);
  void SelectOutputOctal(TComponent& sender);
  // An output pane selects its base; the base fills the pane.
  void OutputPaneClick(TPane& sender);

 private:
  enum class TBase { Decimal, Hexadecimal, Octal };
  void SelectOutput(TBase base);
};
