#pragma once

#include "shell/CaptionButtons.h"

class TPane;

// Every command of the menus, the toolbar and the caption button: the last of the chain of
// menus, and the one object that receives their events.
class TActions : public TCaptionButtons {
 public:
  using TCaptionButtons::TCaptionButtons;

  // The pressed look of a toolbar pane while the mouse button is held on it, flat after.
  void PanePressed(TPane& sender);
  void PaneReleased(TPane& sender);
};
