#pragma once

#include <string>

// Text that came from a file (a name, a description, a dump's reason), made safe to print on
// a terminal: the control characters a terminal would obey (C0, DEL and the C1 range) are
// shown as \xNN escapes. Every file-derived text of the terminal forms passes through here.
std::string ShownText(const std::string& fromFile);
