#pragma once

#include <QTextBrowser>

#include "qt/ControlObservation.h"

class TReadingList;

// The readings page on screen: a read-only table of labels and values, in which the values can
// be selected and copied with the mouse or the keyboard, and each line has a Copy link.
class TReadingsView : public QTextBrowser {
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
