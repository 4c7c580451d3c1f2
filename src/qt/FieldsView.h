#pragma once

#include <QWidget>
#include <vector>

#include "qt/ControlObservation.h"
#include "shell/FieldTable.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

// The fields page on screen: the chooser of layouts with its buttons, the problems of the
// layout's text, and either the table of fields, whose decimal and value cells take a typed
// value, or the
// layout's text in an editor that marks the lines with problems as they are typed.
class TFieldsView : public QWidget {
  Q_OBJECT

 public:
  TFieldsView(TFieldTable& table, QWidget* parent);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QWidget* BuildChooser();
  QWidget* BuildEditor();
  void Refresh();
  void ShowChooser();
  void ShowProblems();
  void ShowRows();
  void MarkProblemLines();
  void ValueTyped(int row, int column);

  TFieldTable& Table_;
  QComboBox* Chooser_ = nullptr;
  QPushButton* New_ = nullptr;
  QPushButton* Rename_ = nullptr;
  QPushButton* Delete_ = nullptr;
  QPushButton* Edit_ = nullptr;
  QPushButton* Export_ = nullptr;
  QLabel* Problems_ = nullptr;
  QStackedWidget* Stack_ = nullptr;
  QTableWidget* Grid_ = nullptr;
  QPlainTextEdit* Editor_ = nullptr;
  bool Editing_ = false;
  // The rows as the table shows them now.
  std::vector<TFieldRow> ShownRows_;
  // Writing the widgets from the model, not the user typing.
  bool ShowingModel_ = false;
  TControlObservation Observation_;
};
