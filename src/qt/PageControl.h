#pragma once

#include <QTabWidget>

#include "qt/ControlObservation.h"

class TPageControl;

// The memo pages; the shown page and the model's active page index follow each other.
class TPageControlWidget : public QTabWidget {
  Q_OBJECT

 public:
  TPageControlWidget(TPageControl& pages, QWidget* parent);

  void AddPage(QWidget* page, const QString& title);

 private:
  void Refresh();

  TPageControl& Pages_;
  bool ShowingModel_ = false;
  TControlObservation Observation_;
};
