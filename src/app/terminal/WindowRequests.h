#pragma once

#include <string>

// The terminal forms that talk to the running window over the session bus, as a script or a
// debugger calls them once per value. They need no display of their own.

// quorvel --send TEXT [--width N] [--signed]: sets the window's value, starting a window when
// none runs; width 0 keeps the window's. With isSigned the window reads values as signed
// first; without, its sign mode stays. 0 when set; 1 after printing the reason on standard
// error.
int SendToWindow(const std::string& text, int width, bool isSigned);
// quorvel --get: prints the window's value ("0x" and its hexadecimal digits) and returns 0; 1
// with "no Quorvel window is running" when none is.
int GetFromWindow();
