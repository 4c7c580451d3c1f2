#pragma once

#include <QString>
#include <QWidget>

#include "qt/ControlObservation.h"

class TPanel;

// A panel's title bar: a gradient from medium grey to the dark shadow colour with the caption
// at the left in the model's font colour; both follow the palette.
class TTitleBar : public QWidget {
  Q_OBJECT

 public:
  TTitleBar(TPanel& panel, QWidget* parent);

  const QString& Text() const { return Text_; }
  const QColor& TextColor() const { return TextColor_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Refresh();

  TPanel& Panel_;
  QString Text_;
  QColor TextColor_;
  TControlObservation Observation_;
};
