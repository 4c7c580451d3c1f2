#pragma once

#include <string>
#include <string_view>

// Text that came from a file or an argument, made fit to print on a terminal: a terminal obeys
// control characters, so a name in a file could otherwise retitle, clear or reprogram it.
class TTerminalText {
 public:
  TTerminalText() = delete;

  // The UTF-8 text with every character a terminal could take as a command shown as a visible
  // escape: C0 controls other than tab, and DEL, as "\x1b"; C1 controls and the bidirectional
  // embeddings, overrides and isolates (U+202A to U+202E, U+2066 to U+2069) as "\u009b"; and
  // each byte that is not part of well-formed UTF-8 as "\xe9", since an 8-bit terminal takes
  // bytes 80 to 9F as C1 controls. Everything else, tab included, is kept as it is.
  static std::string Escaped(std::string_view text);
  // Each line escaped on its own, its "\n" kept: for a text that the program itself lays out
  // in lines around outside pieces, such as a usage line that names the program as called.
  static std::string EscapedLines(std::string_view text);
};
