#pragma once

#include "shell/EditMenu.h"

class TPane;

// The Bits menu and its toolbar panes: the sign mode and the bit width.
class TBitsMenu : public TEditMenu {
 public:
  using TEditMenu::TEditMenu;

  // Checks the sign item, fills its pane and derives the other views again from the bits;
  // after start-up also rewrites the log and the range text. Runs in full even when the mode
  // is already active.
  void SelectSigned(TComponent& sender);
  void SelectUnsigned(TComponent& sender);
  // A sign pane selects its mode; the mode fills the pane.
  void SignPaneClick(TPane& sender);

  // The width is the sender's Tag: checks its item and fills its pane (a Tag that is no width
  // checks nothing), gives the width to the bit panel, lays the log out again after start-up,
  // and rewrites the range text.
  void SelectBitWidth(TComponent& sender);
  // A width pane, or the settings loader with the width in the sender's Tag: selects the width,
  // which fills the pane of that width.
  void BitWidthPaneClick(TComponent& sender);

 private:
  void SelectSignMode(bool isSigned);
};
