#pragma once

#include <QAbstractItemModel>
#include <QFont>
#include <QPalette>
#include <vector>

class TPeripheralTree;

// The rows of the peripherals tree that its search leaves, as a Qt item model: a row's
// children are the shown rows it holds, in order. It copies nothing but the shape; the texts
// are read from the tree as they are painted.
class TPeripheralItemModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  enum TColumn {
    NameColumn,
    AddressColumn,
    SizeColumn,
    AccessColumn,
    ResetColumn,
    ValueColumn,
    DescriptionColumn,
    ColumnCount
  };

  TPeripheralItemModel(const TPeripheralTree& tree, QObject* parent);

  // The shown rows or their texts changed: the model is laid out anew.
  void Reset();
  // The index of the tree's row, in the first column; invalid when the search hides it.
  QModelIndex IndexOfRow(int row) const;
  // The tree's row of an index.
  static int RowOf(const QModelIndex& index);

  QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The colours that mark a value: the palette's, so that a dark theme marks as well.
  void SetPalette(const QPalette& palette);

 private:
  const TPeripheralTree& Tree_;
  // For each row of the tree (one more at the front for the root): where its shown children
  // start in Children_ and how many there are. Position_ is a shown row's place among its
  // siblings.
  std::vector<int> ChildStart_;
  std::vector<int> ChildCount_;
  std::vector<int> Children_;
  std::vector<int> Position_;
  QPalette Palette_;
  QFont Bold_;
};
