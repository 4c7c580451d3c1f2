/*
 * Passes help requests to the platform, adding the window's help file.
 */
#include "shell/HelpMenu.h"

#include "shell/UnitMain.h"

void THelpMenu::ShowHelpTopic(const std::string& topic) {
  App.Platform.ShowHelpTopic(App.FormMain->HelpFile, topic);
}

void THelpMenu::ShowAbout(TComponent&) { App.Platform.ShowAbout(); }
