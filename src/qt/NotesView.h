#pragma once

#include <QPlainTextEdit>

#include "qt/ControlObservation.h"

class TNotesMemo;
class TNumberHighlighter;

// The notes page's editor, bound both ways to the model's notes: what the user types goes to
// the model, what the model sets is shown, and neither write comes back as the other. Font,
// word wrap and width follow the model too.
class TNotesView : public QPlainTextEdit {
  Q_OBJECT

 public:
  TNotesView(TNotesMemo& memo, QWidget* parent);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Refresh();
  QString TypedText() const;
  void TextEdited();

  TNotesMemo& Memo_;
  QFont LayoutFont_;
  // The model's text as last shown or handed to it; the editor may spell line breaks its way.
  QString Shown_;
  bool ShowingModel_ = false;
  TNumberHighlighter* Highlighter_;
  // The numbers' colour the text was last highlighted in.
  QColor NumberColour_;
  TControlObservation Observation_;
};
