#pragma once

#include <string>
#include <vector>

#include "shell/Controls.h"

// The output memo: an indexed list of lines (no word wrap, so a line of the list is a line on
// the screen), a caret with a selection inside one line, and a highlight style that can be
// toggled on the selected characters. Writes inside an update bracket are shown once, when the
// outermost bracket closes, and never scroll.
class TMemo : public TControl {
 public:
  using TControl::TControl;

  void BeginUpdate();
  void EndUpdate();
  bool Updating() const { return UpdateCount_ > 0; }

  // Leaves exactly one empty line. What is written afterwards is a new text, shown from its
  // start.
  void Clear();
  // How often the memo was cleared: a view that last showed another count shows a new text.
  int Clears() const { return Clears_; }
  // Replaces the line's text and its highlight; the caret moves to the end of the new text and,
  // outside an update bracket, is scrolled into view. An index out of range is ignored.
  void SetLine(int index, const std::string& text);
  void AppendLine(const std::string& text);
  // The line's text; empty for an index out of range.
  // Inline, as the log's writers compare every line on each change of the value.
  const std::string& GetLine(int index) const {
    return ValidLine(index) ? Lines_[static_cast<size_t>(index)].Text : EmptyText();
  }
  int LineCount() const { return static_cast<int>(Lines_.size()); }

  int CaretLine() const { return CaretLine_; }
  int CaretColumn() const { return CaretColumn_; }
  int SelLength() const { return SelLength_; }
  // Puts the caret at a column of a line and collapses the selection.
  void SetCaret(int line, int column);
  // Extends the selection from the caret over up to count characters of the caret's line.
  void SelectFromCaret(int count);
  // Flips the highlight of every selected character.
  void ToggleHighlightOfSelection();
  bool IsHighlighted(int line, int column) const;
  // One flag per character of the line, true where the highlight style is on.
  const std::vector<bool>& LineHighlight(int line) const;
  // Whether any character of the line has the highlight style on.
  bool LineHasHighlight(int line) const {
    return ValidLine(line) && Lines_[static_cast<size_t>(line)].Highlighted > 0;
  }

  // Brings the caret into view; ignored while an update bracket is open.
  void ScrollCaretIntoView();

  const TFont& Font() const { return Font_; }
  void SetFont(const TFont& font);

 private:
  struct TLine {
    std::string Text;
    std::vector<bool> Highlight;
    // How many of Highlight's flags are on, so that asking needs no walk over them.
    int Highlighted = 0;
  };

  bool ValidLine(int index) const { return index >= 0 && index < LineCount(); }
  static const std::string& EmptyText();
  void ContentChanged();

  std::vector<TLine> Lines_{TLine{}};
  int UpdateCount_ = 0;
  bool PendingRepaint_ = false;
  int CaretLine_ = 0;
  int CaretColumn_ = 0;
  int SelLength_ = 0;
  int Clears_ = 0;
  TFont Font_;
};
