#include "app/TerminalEvaluation.h"

#include <QString>
#include <cstdio>

#include "app/TerminalDevice.h"
#include "device/DeviceReader.h"
#include "fields/FieldLines.h"
#include "number/Expression.h"
#include "number/FixedWidth.h"
#include "number/MachineBits.h"
#include "number/PastedValue.h"
#include "output/LogText.h"

namespace {
int Refuse(const std::string& reason) {
  std::fprintf(stderr, "quorvel: %s\n", reason.c_str());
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

// The register of the device as JSON, its value the result's low bits.
int PrintRegisterJson(const TLayoutSource& source, std::uint64_t value) {
  const TDevice device = TDeviceReader::ReadFile(QString::fromLocal8Bit(source.DeviceFile.c_str()));
  const TDeviceRegister* reg = device.Find(source.Register);
  if (reg == nullptr)
    return Refuse("--register: " + source.DeviceFile + " has no register " + source.Register);
  std::fputs(RegisterJsonText(*reg, value & reg->SizeMask()).c_str(), stdout);
  return 0;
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

  if (evaluation.Json) return PrintRegisterJson(evaluation.Fields, result.Value);
  const std::string bits = BitTextOf(result.Value, width);
  std::string text = GroupedBinary(bits) + "\n";
  text += "0x" + DigitTextOf(result.Value, width, 4) + "\n";
  text += "0o" + DigitTextOf(result.Value, width, 3) + "\n";
  text += TFixedWidth(width, false).Decimal(result.Value) + "\n";
  text += TFixedWidth(width, true).Decimal(result.Value) + "\n";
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
