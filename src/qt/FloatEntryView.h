#pragma once

#include <QLineEdit>
#include <QWidget>

#include "qt/ControlObservation.h"

class QComboBox;
class QLabel;
class QPushButton;
class TFloatEntryBox;

// The field a float is typed into: Enter hands its text to the float entry. Once its typing
// has been entered, Ctrl+Z is the window's undo.
class TFloatField : public QLineEdit {
  Q_OBJECT

 public:
  TFloatField(TFloatEntryBox& box, QWidget* parent);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TFloatEntryBox& Box_;
};

// The float entry on screen, above the readings: the field, the format chooser, the two steps
// and the message. The steps' keys work anywhere on the readings page.
class TFloatEntryView : public QWidget {
  Q_OBJECT

 public:
  TFloatEntryView(TFloatEntryBox& box, QWidget* page);

 private:
  void Refresh();

  TFloatEntryBox& Box_;
  QComboBox* Format_;
  QPushButton* NextUp_;
  QPushButton* NextDown_;
  QLabel* Message_;
  TControlObservation Observation_;
};
