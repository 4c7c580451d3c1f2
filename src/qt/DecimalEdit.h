#pragma once

#include <QLineEdit>
#include <QString>

#include "qt/ControlObservation.h"

class TPlatform;
enum class TChange;

// The decimal entry on screen: a flat, right-aligned edit box bound both ways to the model's
// edit box. Typed characters pass the model's key filter before they are inserted; every change
// of the text, typed or pasted, is handed to the model, which checks it; a text the model writes
// or puts back replaces the box's text without being handed back. An error escaping the model
// is shown in a modal box and the text stays as it is.
class TDecimalEdit : public QLineEdit {
  Q_OBJECT

 public:
  TDecimalEdit(TEditBox& edit, TPlatform& platform, QWidget* parent = nullptr);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void EditChanged(TChange change);
  void TextChangedHere();
  // Types the event's characters that the model's filter lets through; false when the event
  // is no typing (navigation, shortcuts, control keys) and the box should handle it as usual.
  bool TypeFiltered(QKeyEvent* event);
  void ShowColors();

  TEditBox& Edit_;
  TPlatform& Platform_;
  // The text and caret before the key being handled, so that a text the model puts back
  // gets its caret back too.
  QString TextBeforeKey_;
  int CaretBeforeKey_ = -1;
  TControlObservation Observation_;
};
