#pragma once

// Drops the keyboard input waiting for the program: key presses and releases, shortcut
// requests and input-method text, including what the window system delivered while the thread
// slept. Everything else waiting (mouse, paint, posted events) is handled as usual.
void FlushPendingKeyEvents();
