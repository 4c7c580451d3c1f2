#pragma once

#include <string>
#include <string_view>

// What the reading of numbers asks of the locale and of Unicode, in one place: the number
// library answers with QtCore; a program that links the readers without QtCore (the quick
// terminal forms) gives answers of its own for the texts it reads.

// The default locale's group separator as UTF-8; empty when it has none.
std::string DefaultGroupSeparator();
// The code points of UTF-8 text; a byte that is not valid UTF-8 stands for U+FFFD.
std::u32string CodePointsOf(std::string_view utf8);
// The UTF-8 text of code points.
std::string Utf8Of(const std::u32string& codes);
