#pragma once

#include <QWidget>

#include "qt/ControlObservation.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class TPeripheralItemModel;
class TPeripheralTree;

// The peripherals page on screen: what is open, the search box, the tree of peripherals,
// clusters and registers with their values from a dump, and the dump's buttons and byte
// order. A click or Enter on a row chooses it.
class TPeripheralsView : public QWidget {
  Q_OBJECT

 public:
  TPeripheralsView(TPeripheralTree& tree, QWidget* parent);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QWidget* BuildDumpBar();
  void Refresh();
  void ShowRows();
  void ShowChosen();

  TPeripheralTree& Tree_;
  QLabel* Caption_ = nullptr;
  QPushButton* Open_ = nullptr;
  QLineEdit* Search_ = nullptr;
  QTreeView* View_ = nullptr;
  TPeripheralItemModel* Model_ = nullptr;
  QPushButton* OpenDump_ = nullptr;
  QPushButton* PasteDump_ = nullptr;
  QComboBox* ByteOrder_ = nullptr;
  QLabel* DumpCaption_ = nullptr;
  // The versions of the rows and of the search that the tree shows now.
  int ShownRows_ = -1;
  int ShownSearch_ = -1;
  bool ShowingModel_ = false;
  TControlObservation Observation_;
};
