#pragma once

#include <QLineEdit>
#include <QWidget>

#include "qt/ControlObservation.h"

class QLabel;
class TCalculateBar;
class TEditBox;

// The expression field: bound both ways to the model's edit box. Enter, Escape, Up and Down go
// to the calculation bar; everything else is the field's own editing.
class TExpressionField : public QLineEdit {
  Q_OBJECT

 public:
  TExpressionField(TEditBox& edit, TCalculateBar& bar, QWidget* parent);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void EditChanged();
  void TextChangedHere();

  TEditBox& Edit_;
  TCalculateBar& Bar_;
  // True while the field hands its own typing to the model, which must not come back.
  bool Handing_ = false;
  TControlObservation Observation_;
};

// The calculation bar on screen: a caption, the expression field and the preview, one row that
// the main window shows above the status bar while the model's bar is shown.
class TCalculateBarView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int BarHeight = 24;

  TCalculateBarView(TCalculateBar& bar, TEditBox& edit, QWidget* parent);

 signals:
  void ShownChanged(bool shown);

 private:
  void BarChanged();

  TCalculateBar& Bar_;
  QLabel* Preview_;
  TControlObservation Observation_;
};
