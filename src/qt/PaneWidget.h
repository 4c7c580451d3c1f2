#pragma once

#include <QString>
#include <QWidget>

#include "qt/ControlObservation.h"

class TPane;

// A toolbar or status bar pane: its caption on its fill colour, in a flat frame or, while the
// model says so, in a pressed one. Presses, releases and clicks go to the pane.
class TPaneWidget : public QWidget {
  Q_OBJECT

 public:
  enum class TLook {
    Button,  // framed, caption centred
    Spacer,  // no frame
    Status,  // no frame, caption at the left, as wide as its text
  };

  TPaneWidget(TPane& pane, TLook look, QWidget* parent);

  TPane& Pane() const { return Pane_; }
  TLook Look() const { return Look_; }
  const QString& Text() const { return Text_; }
  // Held down by the pointer, or the active pane of its group, filled with the tool-tip
  // colour: what assistive tools call pressed.
  bool ShowsPressed() const;
  // A status pane is as wide as its text.
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Refresh();

  TPane& Pane_;
  TLook Look_;
  QString Text_;
  // ShowsPressed as last shown, so that assistive tools hear when it changes.
  bool ShownPressed_ = false;
  bool Pressed_ = false;
  TControlObservation Observation_;
};
