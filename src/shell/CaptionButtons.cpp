/*
 * Passes the button's click to the platform, ignoring its sender.
 */
#include "shell/CaptionButtons.h"

#include "shell/ObjectGraph.h"
#include "shell/Platform.h"

void TCaptionButtons::MinimizeApplication(TComponent&) { App.Platform.MinimizeApplication(); }
