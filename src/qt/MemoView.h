#pragma once

#include <QPlainTextEdit>
#include <string>
#include <vector>

#include "appearance/Font.h"
#include "qt/ControlObservation.h"
#include "qt/NumberHighlighter.h"

class QTextBlock;
class QTextCharFormat;
class TMemo;
enum class TChange;

// The output log on screen: the model memo's lines, read-only and unwrapped, coloured by the
// log's number rules, and its marks drawn red on white over exactly the marked characters. It
// follows the memo's change notices and scrolls to the memo's caret when asked.
class TMemoView : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMemoView(TMemo& memo, QWidget* parent = nullptr);

 protected:
  // The base class paints every line between the top and the bottom of what needs repainting;
  // the lines a change rewrites lie far apart (a bit's line and the total), so each part of
  // the region is painted on its own.
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct TShownLine {
    std::string Text;
    std::vector<bool> Highlight;
  };
  struct TCaret {
    int Line;
    int Column;
  };

  // Whether a change to the line is repainted at once: the line is, or may just be, in view. Any
  // other line is laid out and painted when it comes into view.
  bool RepaintsLine(int line) const;
  void MemoChanged(TChange change);
  // Shows a change that waited for the running handlers to return.
  void ShowPendingChange();
  // Shows the memo's font, lines and caret as they are now.
  void CatchUp();
  // Brings the document in line with the memo, touching only the lines that differ, and keeps
  // the scroll position.
  void ShowLines();
  // Writes every line afresh, for a memo whose number of lines changed.
  void ShowAllLines();
  void ShowLine(QTextCursor& cursor, const TShownLine& line);
  void ShowMarkChanges(const QTextBlock& block, const std::string& text,
                       const std::vector<bool>& before, const std::vector<bool>& after);
  void SetFormat(int from, int to, const QTextCharFormat& format);
  void ShowFont();
  void ApplyFont();
  // Places the caret at each position the memo asked for in turn, scrolling each into view, and
  // shows only where that walk ends: one scroll, and no repaint for a caret nobody sees.
  void ScrollToPendingCarets();
  // The cursor at the caret's place in the document; a null cursor for a line it lacks.
  QTextCursor CursorAt(const TCaret& caret) const;
  void PassCaret(const QTextCursor& cursor);
  void PlaceCaret(const QTextCursor& cursor);

  TMemo& Memo_;
  std::vector<TShownLine> Shown_;
  TFont ShownFont_;
  bool ChangePending_ = false;
  // The memo's count of clears when it was last shown.
  int ShownClears_ = 0;
  // The numbers' colour the lines were last written in.
  QColor NumberColour_ = TNumberHighlighter::NumberColor();
  std::vector<TCaret> PendingCarets_;
  TControlObservation Observation_;
};
