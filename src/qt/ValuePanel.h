#pragma once

#include <QLabel>

#include "qt/ControlObservation.h"

class TPanel;

// A read-out panel: its caption centred in a lowered bevel.
class TValuePanel : public QLabel {
  Q_OBJECT

 public:
  TValuePanel(TPanel& panel, QWidget* parent);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Refresh();
  void ShowColours();

  TPanel& Panel_;
  TControlObservation Observation_;
};
