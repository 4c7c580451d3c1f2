/*
 * Makes outside text fit for a message; EchoOf works on code points, so its limit counts
 * characters and not bytes, and it stops one past the limit, which shows that a cut is needed.
 */
#include "number/MessageQuote.h"

#include "number/TextCodes.h"

namespace {
constexpr std::size_t LongestEcho = 24;
}  // namespace

std::string EchoOf(std::string_view text, std::string_view cutMark) {
  std::u32string shown;
  bool afterControl = false;
  for (const char32_t code : CodePointsOf(text)) {
    // A line break or tab would break the status bar's line.
    const bool control = code < 32 || code == 127;
    if (control && afterControl) continue;
    shown += control ? U' ' : code;
    afterControl = control;
    if (shown.size() > LongestEcho) break;
  }
  if (shown.size() > LongestEcho) {
    const std::u32string mark = CodePointsOf(cutMark);
    // With a one-character mark, 23 characters stay.
    shown.resize(LongestEcho - mark.size());
    shown += mark;
  }
  return Utf8Of(shown);
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
