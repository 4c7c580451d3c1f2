#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "app/TerminalLayout.h"
#include "device/Device.h"
#include "number/FloatFormat.h"

// How the answers are written: the plain lines that scripts read, the same lines labelled and
// aligned for a person at a terminal, or one JSON object per answer.
enum class TTerminalStyle { Plain, Labelled, Json };

// What --eval asks for: an expression on a value, at a width and sign mode.
struct TTerminalEvaluation {
  std::string Expression;
  int Width = 64;
  bool IsSigned = false;
  // Any notation that Paste Value reads, checked by the caller; "0" when not given.
  std::string Value = "0";
  // 'H', 'O' or 'D' to add the output log's lines in that base; 0 for none.
  char ExplainBase = 0;
  // The layout whose fields are printed after the value; none when it names none.
  TLayoutSource Fields;
  // The format of the float line; none for the width's own (half at 16, single at 32, double
  // at 64, no line at other widths). A format wider than the width is refused.
  const TFloatFormat* Float = nullptr;
  TTerminalStyle Style = TTerminalStyle::Plain;
};

// Answers expressions one after the other with what the evaluation names, the layout read once.
class TTerminalCalculator {
 public:
  explicit TTerminalCalculator(const TTerminalEvaluation& evaluation);

  // False, with the reason, when the layout or the float format cannot be used.
  bool Ready() const { return Reason_.empty(); }
  const std::string& Reason() const { return Reason_; }

  // Appends the answer to one expression to output: in the plain and labelled styles the
  // result's lines, in JSON one line with the expression and the value in each base or its
  // error. Returns false, with the reason, when the expression has no result; the JSON style
  // has then written the error object.
  bool Answer(std::string_view expression, std::string& output, std::string& reason) const;

 private:
  const TTerminalEvaluation& Evaluation_;
  TTerminalLayout Layout_;
  // In JSON, a device's register is the answer, its value the result's.
  std::unique_ptr<TDevice> Device_;
  const TDeviceRegister* Register_ = nullptr;
  const TFloatFormat* Float_;
  std::string Reason_;
  std::uint64_t X_ = 0;
};

// Prints the answer to the evaluation's expression on standard output: the result in binary
// (grouped by 4), hexadecimal, octal, unsigned and signed decimal, one per line, the float
// they hold, then the fields, the log's lines and the float's fields when asked for. Returns 0; or
// 1 after "quorvel: " and the reason on standard error when the layout or the expression fails.
int EvaluateInTerminal(const TTerminalEvaluation& evaluation);

// The same for each line of input in turn, one expression a line (blank lines are passed
// over), in constant memory; a failed line is named with its number on standard error (in
// JSON, its object says the error) and the lines after it are answered. Returns 1 when any
// line failed or the layout cannot be used, else 0.
int EvaluateLinesInTerminal(const TTerminalEvaluation& evaluation, std::FILE* input);
