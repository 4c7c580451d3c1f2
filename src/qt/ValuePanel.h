#pragma once

#include <QLabel>

#include "qt/ControlObservation.h"

class TPanel;

// A read-out panel: its caption centred in a lowered bevel.
class TValuePanel : public QLabel {
  Q_OBJECT

 public:
  TValuePanel(TPanel& panel, QWidget* parent);

 private:
  void Refresh();

  TPanel& Panel_;
  TControlObservation Observation_;
};
