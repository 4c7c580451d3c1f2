/*
 * Recognises the two command lines that a running window can answer, --get alone and --send first
 * with its options behind it. Whatever does not fit exactly yields nothing before any request is
 * made, so the caller can treat the whole command line in another way.
 */
#include "app/terminal/QuickForms.h"

#include <string>

#include "app/terminal/WindowRequests.h"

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
  // A name without a value behind it leaves the index where it was.
  if (argument != "--" + name || index + 1 >= argc) return std::nullopt;
  index += 2;
  return std::string(argv[index - 1]);
}

// Compares the text itself, so "08" or "+8" is refused.
std::optional<int> WidthOf(const std::string& text) {
  for (const int width : {4, 8, 16, 32, 64})
    if (text == std::to_string(width)) return width;
  return std::nullopt;
}
}  // namespace

std::optional<int> AnswerQuickly(int argc, char* argv[]) {
  if (argc < 2) return std::nullopt;
  if (std::string(argv[1]) == "--get") {
    if (argc != 2) return std::nullopt;
    return GetFromWindow();
  }
  int index = 1;
  const std::optional<std::string> text = OptionValue("send", argc, argv, index);
  if (!text) return std::nullopt;
  // Stays 0 when no width is given, which keeps the window's own.
  int width = 0;
  bool isSigned = false;
  while (index < argc) {
    if (std::string(argv[index]) == "--signed") {
      isSigned = true;
      ++index;
      continue;
    }
    const std::optional<std::string> given = OptionValue("width", argc, argv, index);
    const std::optional<int> read = given ? WidthOf(*given) : std::nullopt;
    if (!read) return std::nullopt;
    // When --width is repeated, the last one counts.
    width = *read;
  }
  return SendToWindow(*text, width, isSigned);
}
