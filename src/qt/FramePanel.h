#pragma once

#include <QWidget>

#include "qt/ControlObservation.h"

class TPanel;

// A digit panel: button face inside a flat black border.
class TFramePanel : public QWidget {
  Q_OBJECT

 public:
  TFramePanel(TPanel& panel, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TControlObservation Observation_;
};
