#pragma once

#include <optional>

// The terminal forms that main() answers without loading the window's module, and so without
// any toolkit library: --eval (with --width and --signed), --send (with --width and --signed)
// and --get given first, in their plain shapes. Anything else
// (another option, an unreadable width) is left to the whole command line, which gives the
// same answers and reasons.
std::optional<int> AnswerQuickly(int argc, char* argv[]);
