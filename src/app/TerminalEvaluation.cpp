/*
 * Evaluates expressions on one starting value and writes each result in several notations, as
 * plain lines, labelled lines or JSON. The calculator's constructor settles what the answers
 * share, namely the layout, the float format, the register and the starting value, or else a
 * reason why it cannot answer. Both entry points therefore check Ready() before they call Answer,
 * which only appends to a string and leaves the printing to them. The batch form splits its input
 * into lines itself and gathers answers in a buffer that it writes out piece by piece.
 */
#include "app/TerminalEvaluation.h"

#include <QString>
#include <array>

#include "app/JsonText.h"
#include "app/TerminalDevice.h"
#include "device/DeviceReader.h"
#include "fields/FieldLines.h"
#include "number/Expression.h"
#include "number/FixedWidth.h"
#include "number/FloatExplanation.h"
#include "number/MachineBits.h"
#include "number/PastedValue.h"
#include "number/ValueLines.h"
#include "output/LogText.h"
#include "text/TerminalText.h"

namespace {
// A longer line is no expression a person or a script writes; it is refused, not held.
constexpr std::size_t LongestLine = 4096;
// Output is handed on in pieces of about this size.
constexpr std::size_t OutputChunk = 1 << 16;

// A reason may quote the expression, an argument or a file.
void Refuse(const std::string& reason) {
  // The reason goes in as an argument, not as the format, so a percent sign in an expression or
  // file name is printed as it is.
  std::fprintf(stderr, "quorvel: %s\n", TTerminalText::Escaped(reason).c_str());
}

// Labels padded to one column, for the labelled style.
constexpr std::array<const char*, 5> Labels = {"bin       ", "hex       ", "oct       ",
                                               "unsigned  ", "signed    "};
// Labels and these names stand in the order of the texts that ValueTexts returns, because Answer
// pairs them by index.
constexpr std::array<const char*, 5> JsonNames = {"bin", "hex", "oct", "unsigned", "signed"};
}  // namespace

// Keeps a reference to the evaluation, not a copy, so the caller's object must outlive the
// calculator. The first problem found becomes the reason.
TTerminalCalculator::TTerminalCalculator(const TTerminalEvaluation& evaluation)
    : Evaluation_(evaluation),
      Layout_(TTerminalLayout::Of(evaluation.Fields)),
      Float_(evaluation.Float != nullptr ? evaluation.Float
                                         : FloatFormatOfWidth(evaluation.Width)) {
  // A 32-bit format at width 16 stops here; the width's own format passes.
  if (Float_ != nullptr && Float_->Width() > evaluation.Width)
    Reason_ = "--float " + std::string(Float_->Name) + " needs a width of " +
              std::to_string(Float_->Width()) + " or more";
  else if (!Layout_.Ok)
    Reason_ = Layout_.Reason;
  if (Reason_.empty() && evaluation.Style == TTerminalStyle::Json &&
      !evaluation.Fields.DeviceFile.empty()) {
    // The layout does not keep the register it was made from, so JSON reads the description again.
    // The device stays in a member because Register_ is found in it and later answers use it.
    Device_ = std::make_unique<TDevice>(
        TDeviceReader::ReadFile(QString::fromLocal8Bit(evaluation.Fields.DeviceFile.c_str())));
    Register_ = Device_->Find(evaluation.Fields.Register);
    if (Register_ == nullptr)
      Reason_ = "--register: " + evaluation.Fields.DeviceFile + " has no register " +
                evaluation.Fields.Register;
  }
  const TPastedValue start =
      TPastedValueReader::Read(evaluation.Value, evaluation.Width, evaluation.IsSigned);
  // Without a fit, X_ stays 0.
  if (start.Fits) X_ = ValueOfBitText(start.Bits);
}

// Each expression starts from the same X_; a result is not carried into the next call. The parts
// are worked out before any are appended, so in the text styles a failed expression leaves output
// as it was.
bool TTerminalCalculator::Answer(std::string_view expression, std::string& output,
                                 std::string& reason) const {
  const TTerminalEvaluation& e = Evaluation_;
  const bool json = e.Style == TTerminalStyle::Json;
  const TExpressionResult result =
      TExpression::Evaluate(std::string(expression), X_, e.Width, e.IsSigned);
  if (!result.Ok) {
    reason = result.Reason;
    if (json)
      output +=
          "{\"expression\":" + JsonText(expression) + ",\"error\":" + JsonText(reason) + "}\n";
    return false;
  }
  const std::string bits = BitTextOf(result.Value, e.Width);
  std::array<std::string, 5> texts = ValueTexts(result.Value, e.Width);
  // A script reads the binary digits without the spaces that group them for a person.
  if (json) texts[0] = "0b" + bits;
  std::vector<std::string> fields;
  if (Layout_.Layout) fields = TFieldLines::Of(*Layout_.Layout, bits);
  const std::string floatLine =
      Float_ != nullptr ? TFloatExplanation::Line(*Float_, result.Value) : std::string();
  std::vector<std::string> explained;
  if (e.ExplainBase != 0) explained = OutputLogLines(bits, e.IsSigned, e.ExplainBase);
  std::vector<std::string> floatExplained;
  if (e.ExplainBase != 0 && Float_ != nullptr)
    floatExplained = TFloatExplanation::FieldLines(*Float_, result.Value);
  if (json && Register_ != nullptr) {
    // The result may be wider than the register: with a mask of 0xFF, 0x1FF is given as 0xFF. This
    // object replaces the usual one, so the expression, float and explanation are not added here.
    output += RegisterJsonText(*Register_, result.Value & Register_->SizeMask());
    return true;
  }
  if (json) {
    output += "{\"expression\":" + JsonText(expression);
    for (std::size_t index = 0; index < texts.size(); ++index)
      output += std::string(",\"") + JsonNames[index] + "\":" + JsonText(texts[index]);
    if (Float_ != nullptr) output += ",\"float\":" + JsonText(floatLine);
    if (Layout_.Layout) output += ",\"fields\":" + JsonList(fields);
    if (e.ExplainBase != 0) output += ",\"explain\":" + JsonList(explained);
    // Filled only when both an explain base and a float format are set, so testing for emptiness
    // covers both conditions.
    if (!floatExplained.empty()) output += ",\"floatExplain\":" + JsonList(floatExplained);
    output += "}\n";
    return true;
  }
  const bool labelled = e.Style == TTerminalStyle::Labelled;
  for (std::size_t index = 0; index < texts.size(); ++index)
    output += (labelled ? Labels[index] : "") + texts[index] + "\n";
  if (Float_ != nullptr) output += floatLine + "\n";
  if (Layout_.Layout) {
    output += "\n";
    // Names and descriptions come from a file.
    for (const std::string& line : fields) output += TTerminalText::Escaped(line) + "\n";
  }
  if (e.ExplainBase != 0) {
    output += "\n";
    for (const std::string& line : explained) output += line + "\n";
  }
  if (!floatExplained.empty()) {
    output += "\n";
    for (const std::string& line : floatExplained) output += line + "\n";
  }
  return true;
}

int EvaluateInTerminal(const TTerminalEvaluation& evaluation) {
  // Read first, so that a layout that fails leaves nothing half printed.
  const TTerminalCalculator calculator(evaluation);
  if (!calculator.Ready()) {
    Refuse(calculator.Reason());
    return 1;
  }
  std::string output;
  std::string reason;
  const bool answered = calculator.Answer(evaluation.Expression, output, reason);
  // Written before the outcome is looked at, because in JSON a failed answer has put its error
  // object in output.
  std::fputs(output.c_str(), stdout);
  if (answered) return 0;
  if (evaluation.Style != TTerminalStyle::Json) Refuse(reason);
  return 1;
}

int EvaluateLinesInTerminal(const TTerminalEvaluation& evaluation, std::FILE* input) {
  const TTerminalCalculator calculator(evaluation);
  // Nothing has been read from input yet, and even in JSON this reason goes to standard error, as
  // it belongs to no single line.
  if (!calculator.Ready()) {
    Refuse(calculator.Reason());
    return 1;
  }
  const bool json = evaluation.Style == TTerminalStyle::Json;
  bool anyFailed = false;
  std::string output;
  std::string line;
  bool tooLong = false;
  long number = 0;
  const auto answerLine = [&] {
    // Blank lines are counted too, so the number matches the line's place in the input.
    ++number;
    std::string reason;
    const std::size_t blank = line.find_first_not_of(" \t\r");
    // Tested before blankness, since line then holds only the first part: 5000 spaces are refused,
    // not passed over.
    if (tooLong) {
      reason = "the line is longer than " + std::to_string(LongestLine) + " bytes";
      if (json)
        output += "{\"line\":" + std::to_string(number) + ",\"error\":" + JsonText(reason) + "}\n";
    } else if (blank == std::string::npos) {
      return;
    } else {
      if (!json && !output.empty() && evaluation.Style == TTerminalStyle::Labelled) output += "\n";
      if (calculator.Answer(line, output, reason)) return;
    }
    // Reached by a line that is too long and by one whose answer failed; in JSON the error object
    // is already in output for both.
    anyFailed = true;
    if (!json) {
      // The answers before it come first, so that the reason stands where the line would.
      std::fwrite(output.data(), 1, output.size(), stdout);
      output.clear();
      std::fflush(stdout);
      Refuse("line " + std::to_string(number) + ": " + reason);
    }
  };
  std::array<char, OutputChunk> buffer;
  for (;;) {
    const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), input);
    for (std::size_t index = 0; index < count; ++index) {
      const char c = buffer[index];
      if (c != '\n') {
        // The line holds at most 4096 bytes. Byte 4097 sets the flag, and the rest is dropped up
        // to the line break, so an endless line cannot fill memory.
        if (line.size() < LongestLine)
          line += c;
        else
          tooLong = true;
        continue;
      }
      answerLine();
      line.clear();
      tooLong = false;
      // Checked between lines, so an answer is not split, and the buffer exceeds the chunk by no
      // more than the latest answer.
      if (output.size() >= OutputChunk) {
        std::fwrite(output.data(), 1, output.size(), stdout);
        output.clear();
      }
    }
    // fread gives fewer bytes than asked only at the end of the input or on an error, so a short
    // piece is the last.
    if (count < buffer.size()) break;
  }
  // The last line may lack a line break and would otherwise go unanswered.
  if (!line.empty() || tooLong) answerLine();
  std::fwrite(output.data(), 1, output.size(), stdout);
  return anyFailed ? 1 : 0;
}
