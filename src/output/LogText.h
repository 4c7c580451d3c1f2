#pragma once

#include <string>
#include <vector>

// The output log's lines for one value, without a window: for the command line.
//
// bits: the value, one '0'/'1' per bit of the width (4, 8, 16, 32 or 64), most significant
// first. base: 'H', 'O' or 'D'. The lines are the ones the log writer puts in the window's log
// at that width, sign mode and base, written by that same writer on a window model of their own
// that nothing shows and that reads and writes no file.
std::vector<std::string> OutputLogLines(const std::string& bits, bool isSigned, char base);
