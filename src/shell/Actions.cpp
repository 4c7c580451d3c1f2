/*
 * Switches a toolbar pane's frame between pressed and flat.
 */
#include "shell/Actions.h"

#include "shell/Controls.h"

void TActions::PanePressed(TPane& sender) { sender.SetFrameStyle(TFrameStyle::ButtonDown); }

void TActions::PaneReleased(TPane& sender) { sender.SetFrameStyle(TFrameStyle::Flat); }
