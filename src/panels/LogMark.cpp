#include "panels/LogMark.h"

#include "shell/Memo.h"

void TLogMark::Toggle(TMemo& memo, const std::vector<int>& lines, int characters) {
  memo.BeginUpdate();
  for (int line : lines) {
    // A line the log does not have is left alone rather than marking whichever line the
    // caret would be clamped to.
    if (line < 0 || line >= memo.LineCount()) continue;
    memo.SetCaret(line, 0);
    memo.SelectFromCaret(characters);
    memo.ToggleHighlightOfSelection();
  }
  memo.EndUpdate();
}
