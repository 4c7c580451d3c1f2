#pragma once

#include "shell/HelpMenu.h"

// The button that the program adds to the window's caption.
class TCaptionButtons : public THelpMenu {
 public:
  using THelpMenu::THelpMenu;

  // Minimises the whole application.
  void MinimizeApplication(TComponent& sender);
};
