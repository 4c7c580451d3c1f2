#include "app/TerminalEvaluation.h"

#include <cstdio>

#include "fields/FieldLines.h"
#include "number/Expression.h"
#include "number/MachineBits.h"
#include "number/PastedValue.h"
#include "number/ValueLines.h"
#include "output/LogText.h"

namespace {
int Refuse(const std::string& reason) {
  std::fprintf(stderr, "quorvel: %s\n", reason.c_str());
  return 1;
}

}  // namespace

int EvaluateInTerminal(const TTerminalEvaluation& evaluation) {
  const int width = evaluation.Width;
  // Read first, so that a layout that fails leaves nothing half printed.
  const TTerminalLayout layout = TTerminalLayout::Of(evaluation.Fields);
  if (!layout.Ok) return Refuse(layout.Reason);
  const TPastedValue start = TPastedValueReader::Read(evaluation.Value, width, evaluation.IsSigned);
  if (!start.Fits) return Refuse("--value: " + start.Reason);
  const TExpressionResult result = TExpression::Evaluate(
      evaluation.Expression, ValueOfBitText(start.Bits), width, evaluation.IsSigned);
  if (!result.Ok) return Refuse(result.Reason);

  const std::string bits = BitTextOf(result.Value, width);
  std::string text = ValueLines(result.Value, width);
  if (layout.Layout) {
    text += "\n";
    for (const std::string& line : TFieldLines::Of(*layout.Layout, bits)) text += line + "\n";
  }
  if (evaluation.ExplainBase != 0) {
    text += "\n";
    for (const std::string& line :
         OutputLogLines(bits, evaluation.IsSigned, evaluation.ExplainBase))
      text += line + "\n";
  }
  std::fputs(text.c_str(), stdout);
  return 0;
}
