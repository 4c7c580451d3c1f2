#pragma once

#include <cstdint>
#include <string>

#include "number/PastedValue.h"

// Reads a value that another program sends: first as Paste Value reads the clipboard, then,
// when that refuses it, as a C expression on the current value x, as Edit > Calculate reads it
// ("x | 0x80"). The result is a TPastedValue of the width; when both readings refuse, the
// reason is the expression's for a text that holds an operator or a parenthesis, else the
// paste's.
TPastedValue ReadSentValue(const std::string& text, int width, bool isSigned, std::uint64_t x);
