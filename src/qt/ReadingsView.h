#pragma once

#include <QTextEdit>

#include "qt/ControlObservation.h"

class TReadingList;

// The readings page on screen: a read-only two-column table of labels and values, in which
// the values can be selected and copied with the mouse or the keyboard.
class TReadingsView : public QTextEdit {
  Q_OBJECT

 public:
  TReadingsView(TReadingList& list, QWidget* parent);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Refresh();

  TReadingList& List_;
  TControlObservation Observation_;
};
