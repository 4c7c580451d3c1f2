#include "app/launcher/QuickForms.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/terminal/WindowRequests.h"
#include "number/Expression.h"
#include "number/FloatExplanation.h"
#include "number/FloatFormat.h"
#include "number/ValueLines.h"

namespace {
// The value of --name, given as "--name=VALUE" at arguments[index] or as "--name VALUE" over
// two; the index moves past it.
std::optional<std::string> OptionValue(const std::string& name, int argc, char* argv[],
                                       int& index) {
  const std::string argument = argv[index];
  const std::string joined = "--" + name + "=";
  if (argument.compare(0, joined.size(), joined) == 0) {
    ++index;
    return argument.substr(joined.size());
  }
  if (argument != "--" + name || index + 1 >= argc) return std::nullopt;
  index += 2;
  return std::string(argv[index - 1]);
}

std::optional<int> WidthOf(const std::string& text) {
  for (const int width : {4, 8, 16, 32, 64})
    if (text == std::to_string(width)) return width;
  return std::nullopt;
}

// The rest of the arguments, from index on: --width N and --signed only, in any order. False
// for anything else, which the whole command line then reads.
bool ReadWidthAndSign(int argc, char* argv[], int index, int& width, bool& isSigned) {
  while (index < argc) {
    if (std::string(argv[index]) == "--signed") {
      isSigned = true;
      ++index;
      continue;
    }
    const std::optional<std::string> given = OptionValue("width", argc, argv, index);
    const std::optional<int> read = given ? WidthOf(*given) : std::nullopt;
    if (!read) return false;
    width = *read;
  }
  return true;
}

// Only texts in which no locale's group separator or non-ASCII character can stand: the
// readers answer for those without asking the locale or Unicode.
bool ReadableWithoutLocale(const std::string& text) {
  for (const char c : text)
    if (c < ' ' || c > '~' || c == '.' || c == ',') return false;
  return true;
}

// --eval EXPR with --width and --signed only, into a pipe or a file; a reason, the labelled
// lines of a terminal and a batch from standard input are left to the whole command line.
std::optional<int> EvaluateQuickly(int argc, char* argv[]) {
  if (::isatty(STDOUT_FILENO)) return std::nullopt;
  int index = 1;
  const std::optional<std::string> expression = OptionValue("eval", argc, argv, index);
  if (!expression || *expression == "-" || !ReadableWithoutLocale(*expression)) return std::nullopt;
  int width = 64;
  bool isSigned = false;
  if (!ReadWidthAndSign(argc, argv, index, width, isSigned)) return std::nullopt;
  const TExpressionResult result = TExpression::Evaluate(*expression, 0, width, isSigned);
  if (!result.Ok) return std::nullopt;
  std::string text = ValueLines(result.Value, width);
  if (const TFloatFormat* format = FloatFormatOfWidth(width))
    text += TFloatExplanation::Line(*format, result.Value) + "\n";
  std::fputs(text.c_str(), stdout);
  return 0;
}
}  // namespace

std::optional<int> AnswerQuickly(int argc, char* argv[]) {
  if (argc < 2) return std::nullopt;
  if (std::string(argv[1]).compare(0, 6, "--eval") == 0) return EvaluateQuickly(argc, argv);
  if (std::string(argv[1]) == "--get") {
    if (argc != 2) return std::nullopt;
    return GetFromWindow();
  }
  int index = 1;
  const std::optional<std::string> text = OptionValue("send", argc, argv, index);
  if (!text) return std::nullopt;
  int width = 0;
  bool isSigned = false;
  if (!ReadWidthAndSign(argc, argv, index, width, isSigned)) return std::nullopt;
  return SendToWindow(*text, width, isSigned);
}
