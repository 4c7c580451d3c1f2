#include "app/TerminalEvaluation.h"

#include <cstdio>

#include "fields/FieldLines.h"
#include "number/Expression.h"
#include "number/FixedWidth.h"
#include "number/FloatExplanation.h"
#include "number/MachineBits.h"
#include "number/PastedValue.h"
#include "output/LogText.h"
#include "text/TerminalText.h"

namespace {
// A reason may quote the expression, an argument or a file.
int Refuse(const std::string& reason) {
  std::fprintf(stderr, "quorvel: %s\n", TTerminalText::Escaped(reason).c_str());
  return 1;
}

std::string GroupedBinary(const std::string& bits) {
  std::string text = "0b";
  for (std::size_t index = 0; index < bits.size(); ++index) {
    if (index > 0 && index % 4 == 0) text += ' ';
    text += bits[index];
  }
  return text;
}

}  // namespace

int EvaluateInTerminal(const TTerminalEvaluation& evaluation) {
  const int width = evaluation.Width;
  const TFloatFormat* floatFormat =
      evaluation.Float != nullptr ? evaluation.Float : FloatFormatOfWidth(width);
  if (floatFormat != nullptr && floatFormat->Width() > width)
    return Refuse("--float " + std::string(floatFormat->Name) + " needs a width of " +
                  std::to_string(floatFormat->Width()) + " or more");
  // Read first, so that a layout that fails leaves nothing half printed.
  const TTerminalLayout layout = TTerminalLayout::Of(evaluation.Fields);
  if (!layout.Ok) return Refuse(layout.Reason);
  const TPastedValue start = TPastedValueReader::Read(evaluation.Value, width, evaluation.IsSigned);
  if (!start.Fits) return Refuse("--value: " + start.Reason);
  const TExpressionResult result = TExpression::Evaluate(
      evaluation.Expression, ValueOfBitText(start.Bits), width, evaluation.IsSigned);
  if (!result.Ok) return Refuse(result.Reason);

  const std::string bits = BitTextOf(result.Value, width);
  std::string text = GroupedBinary(bits) + "\n";
  text += "0x" + DigitTextOf(result.Value, width, 4) + "\n";
  text += "0o" + DigitTextOf(result.Value, width, 3) + "\n";
  text += TFixedWidth(width, false).Decimal(result.Value) + "\n";
  text += TFixedWidth(width, true).Decimal(result.Value) + "\n";
  if (floatFormat != nullptr) text += TFloatExplanation::Line(*floatFormat, result.Value) + "\n";
  if (layout.Layout) {
    text += "\n";
    for (const std::string& line : TFieldLines::Of(*layout.Layout, bits))
      text += TTerminalText::Escaped(line) + "\n";
  }
  if (evaluation.ExplainBase != 0) {
    text += "\n";
    for (const std::string& line :
         OutputLogLines(bits, evaluation.IsSigned, evaluation.ExplainBase))
      text += line + "\n";
    if (floatFormat != nullptr) {
      text += "\n";
      for (const std::string& line : TFloatExplanation::FieldLines(*floatFormat, result.Value))
        text += line + "\n";
    }
  }
  std::fputs(text.c_str(), stdout);
  return 0;
}
