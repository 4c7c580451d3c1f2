/*
 * Copies a memo's lines, first to last, into a vector tests can compare.
 */
#pragma once

#include <string>
#include <vector>

#include "shell/Memo.h"

inline std::vector<std::string> LogLines(const TMemo& memo) {
  std::vector<std::string> lines;
  for (int line = 0; line < memo.LineCount(); ++line) lines.push_back(memo.GetLine(line));
  return lines;
}
