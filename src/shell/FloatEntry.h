#pragma once

#include <cstdint>
#include <string>

#include "number/FloatFormat.h"

struct TObjectGraph;

// The readings page's float entry: a float typed as text becomes the value's bits, and the
// value steps to the adjacent float of its width's format.
class TFloatEntry {
 public:
  explicit TFloatEntry(TObjectGraph& app) : App(app) {}

  // Reads the text as a float of the chosen format and sets the value to its bits through the
  // value store, as one step of undo, switching the width to the format's first; the log
  // follows. An overflow or underflow is said on the page; text that is no float changes
  // nothing and is refused with the reason, on the page and in the status pane as a paste is.
  void Enter(const std::string& text);
  void ChooseFormat(const TFloatFormat& format);
  // The value becomes the adjacent float above (below) in the width's own format; nothing at
  // a width that has none.
  void NextUp();
  void NextDown();
  // The value of that line of the page, to the clipboard.
  void CopyLine(int line);

  // The page is written: the chosen format follows a change of width to a float's width, and
  // the steps are offered at such widths only.
  void Refresh();

 private:
  void Step(std::uint64_t (*step)(const TFloatFormat& format, std::uint64_t pattern));

  TObjectGraph& App;
  int LastWidth_ = 0;
};
