#pragma once

#include <string>

#include "shell/OptionsMenu.h"

// The Help menu: help topics and the About window.
class THelpMenu : public TOptionsMenu {
 public:
  using TOptionsMenu::TOptionsMenu;

  // Asks the help viewer for the topic's page of the application's help; a missing help file
  // or viewer shows nothing.
  void ShowHelpTopic(const std::string& topic);
  // The About window, modal, gone when it closes.
  void ShowAbout(TComponent& sender);
};
