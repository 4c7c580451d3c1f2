#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "qt/ControlObservation.h"
#include "shell/Font.h"

class TMemo;
enum class TChange;

// The output log on screen: the model memo's lines, read-only and unwrapped, coloured by the
// number highlighter with the log's own rules, and its marks drawn red on white over exactly
// the marked characters. It follows the memo's change notices and scrolls to the memo's caret
// when asked.
class TMemoView : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMemoView(TMemo& memo, QWidget* parent = nullptr);

 private:
  struct TShownLine {
    std::string Text;
    std::vector<bool> Highlight;
    bool operator==(const TShownLine& other) const {
      return Text == other.Text && Highlight == other.Highlight;
    }
  };

  void MemoChanged(TChange change);
  // Brings the document in line with the memo, touching only the lines that differ, and keeps
  // the scroll position.
  void ShowLines();
  void ShowLine(QTextCursor& cursor, const TShownLine& line);
  void ShowFont();
  void ApplyFont();
  void ScrollToCaret();

  TMemo& Memo_;
  std::vector<TShownLine> Shown_;
  TFont ShownFont_;
  TControlObservation Observation_;
};
