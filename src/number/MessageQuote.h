#pragma once

#include <string>
#include <string_view>

// Outside text (typed, pasted, read from a file) as a message shows it: on one line, a run of
// line breaks, tabs and other control characters as one space, and at most 24 characters; a
// longer text keeps its start and ends with cutMark, the 24 characters including it. Bytes
// that are not UTF-8 show as U+FFFD.
std::string EchoOf(std::string_view text, std::string_view cutMark = "\u2026");
// The text in double quotes.
std::string Quoted(std::string_view text);
