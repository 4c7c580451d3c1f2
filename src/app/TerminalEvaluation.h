#pragma once

#include <string>

#include "app/TerminalLayout.h"
#include "number/FloatFormat.h"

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
  // The format of the float line; none for the width's own (half at 16, single at 32, double
  // at 64, no line at other widths). A format wider than the width is refused.
  const TFloatFormat* Float = nullptr;
};

// Prints the result on standard output in binary (grouped by 4), hexadecimal, octal, unsigned
// and signed decimal, one per line, the float they hold, then the fields, the log's lines and
// the float's fields when asked for, and returns 0; or
// prints "quorvel: " and the reason on standard error and returns 1.
int EvaluateInTerminal(const TTerminalEvaluation& evaluation);
