#pragma once

#include <string>

#include "app/TerminalLayout.h"

// What --eval asks for: an expression on a value, at a width and sign mode.
struct TTerminalEvaluation {
  std::string Expression;
  int Width = 64;
  bool IsSigned = false;
  // Any notation that Paste Value reads; "0" when not given.
  std::string Value = "0";
  // 'H', 'O' or 'D' to add the output log's lines in that base; 0 for none.
  char ExplainBase = 0;
  // The layout whose fields are printed after the value; none when it names none.
  TLayoutSource Fields;
  // With a device's register: print the register as JSON at the result instead.
  bool Json = false;
};

// Prints the result on standard output in binary (grouped by 4), hexadecimal, octal, unsigned
// and signed decimal, one per line, then the log's lines when asked for, and returns 0; or
// prints "quorvel: " and the reason on standard error and returns 1.
int EvaluateInTerminal(const TTerminalEvaluation& evaluation);
