/*
 * Serves the shown part of a flat list of rows to Qt's views as a tree. Reset turns the tree's
 * shown rows into a compact table of children, from which index and rowCount answer; data reads
 * the texts afresh at each call. An index carries its tree row as internal id, so no node objects
 * are needed. The table fits the tree only as it was at the last Reset, so a change of rows or
 * search needs another one before the view asks again.
 */
#include "qt/PeripheralItemModel.h"

#include "qt/QtColors.h"
#include "shell/PeripheralTree.h"

namespace {
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Slot 0 is the root, slot row + 1 the tree's row.
std::size_t SlotOf(int row) { return static_cast<std::size_t>(row + 1); }
}  // namespace

// Keeps a reference to the tree, which must outlive the model. The first Reset makes the model
// usable at once.
TPeripheralItemModel::TPeripheralItemModel(const TPeripheralTree& tree, QObject* parent)
    : QAbstractItemModel(parent), Tree_(tree) {
  Bold_.setBold(true);
  Reset();
}

// Emits no signal, so the caller has to repaint the view for the new colours to show.
void TPeripheralItemModel::SetPalette(const QPalette& palette) { Palette_ = palette; }

// Counts each parent's children, then gives each parent a run in Children_. With rows 0 to 3 all
// shown and parents -1, 0, 0, -1, the counts are 2, 2, 0, 0, 0, the starts 0, 2, 4, 4, 4, and
// Children_ is 0, 3, 1, 2.
void TPeripheralItemModel::Reset() {
  beginResetModel();
  const std::vector<TPeripheralRow>& rows = Tree_.Rows();
  const std::size_t slotCount = rows.size() + 1;
  ChildStart_.assign(slotCount, 0);
  ChildCount_.assign(slotCount, 0);
  Position_.assign(rows.size(), -1);
  std::vector<int> valid;
  valid.reserve(Tree_.Shown().size());
  for (const int row : Tree_.Shown()) {
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) continue;
    const int parent = rows[static_cast<std::size_t>(row)].Parent;
    // A row whose parent is not shown cannot be placed; the search never leaves one.
    if (parent >= 0 && (parent >= row || Position_[static_cast<std::size_t>(parent)] < 0)) continue;
    // The count before the increment is the row's place among its siblings. A parent has to come
    // before its children in Shown, or its place is still -1 here and the children are skipped.
    Position_[static_cast<std::size_t>(row)] = ChildCount_[SlotOf(parent)]++;
    valid.push_back(row);
  }
  int start = 0;
  for (std::size_t slot = 0; slot < slotCount; ++slot) {
    ChildStart_[slot] = start;
    start += ChildCount_[slot];
  }
  Children_.assign(static_cast<std::size_t>(start), 0);
  for (const int row : valid) {
    const std::size_t slot = SlotOf(rows[static_cast<std::size_t>(row)].Parent);
    Children_[static_cast<std::size_t>(ChildStart_[slot] +
                                       Position_[static_cast<std::size_t>(row)])] = row;
  }
  endResetModel();
}

// An invalid index gives -1, which SlotOf turns into slot 0, so the root needs no case of its own
// in the callers.
int TPeripheralItemModel::RowOf(const QModelIndex& index) {
  return index.isValid() ? static_cast<int>(index.internalId()) : -1;
}

QModelIndex TPeripheralItemModel::IndexOfRow(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= Position_.size()) return {};
  const int position = Position_[static_cast<std::size_t>(row)];
  if (position < 0) return {};
  // The internal id is the tree's row, while the index's own row is the place among siblings; the
  // two differ as soon as rows are nested or hidden.
  return createIndex(position, 0, static_cast<quintptr>(row));
}

QModelIndex TPeripheralItemModel::index(int row, int column, const QModelIndex& parent) const {
  const std::size_t slot = SlotOf(RowOf(parent));
  if (slot >= ChildCount_.size() || row < 0 || row >= ChildCount_[slot] || column < 0 ||
      column >= ColumnCount)
    return {};
  const int child = Children_[static_cast<std::size_t>(ChildStart_[slot] + row)];
  return createIndex(row, column, static_cast<quintptr>(child));
}

// A top-level row has parent -1, for which IndexOfRow returns the invalid index that Qt takes for
// the root.
QModelIndex TPeripheralItemModel::parent(const QModelIndex& child) const {
  const int row = RowOf(child);
  if (row < 0 || static_cast<std::size_t>(row) >= Tree_.Rows().size()) return {};
  return IndexOfRow(Tree_.Rows()[static_cast<std::size_t>(row)].Parent);
}

int TPeripheralItemModel::rowCount(const QModelIndex& parent) const {
  // By Qt's convention only the first column has children.
  if (parent.column() > 0) return 0;
  const std::size_t slot = SlotOf(RowOf(parent));
  return slot < ChildCount_.size() ? ChildCount_[slot] : 0;
}

int TPeripheralItemModel::columnCount(const QModelIndex&) const { return ColumnCount; }

QVariant TPeripheralItemModel::data(const QModelIndex& index, int role) const {
  const int at = RowOf(index);
  if (at < 0 || static_cast<std::size_t>(at) >= Tree_.Rows().size()) return {};
  const TPeripheralRow& row = Tree_.Rows()[static_cast<std::size_t>(at)];
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      switch (column) {
        case NameColumn:
          return FromUtf8(row.Name);
        case AddressColumn:
          return FromUtf8(row.Address);
        case SizeColumn:
          return FromUtf8(row.Size);
        case AccessColumn:
          return FromUtf8(row.Access);
        case ResetColumn:
          return FromUtf8(row.ResetValue);
        case ValueColumn:
          return FromUtf8(row.Value);
        case DescriptionColumn:
          return FromUtf8(row.Description);
        default:
          return {};
      }
    case Qt::ToolTipRole:
      if (column == ValueColumn && row.Mark == TDumpMark::Differs)
        return tr("Differs from the reset value %1").arg(FromUtf8(row.ResetValue));
      // The name and description cells share one tip: the full name, then the description on a
      // second line unless it is empty.
      if (column == DescriptionColumn || column == NameColumn)
        return FromUtf8(row.FullName + (row.Description.empty() ? "" : "\n" + row.Description));
      return {};
    case Qt::FontRole:
      if (column == ValueColumn && row.Mark == TDumpMark::Differs) return Bold_;
      return {};
    case Qt::ForegroundRole:
      if (column != ValueColumn) return {};
      // The accent is chosen against the palette's base colour; the bold font marks the same
      // cells, so the mark does not rest on colour alone.
      if (row.Mark == TDumpMark::Differs) return QBrush(AccentColour(Palette_));
      if (row.Mark == TDumpMark::NotInDump) return Palette_.brush(QPalette::PlaceholderText);
      return {};
    case Qt::TextAlignmentRole:
      if (column == SizeColumn) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    default:
      return {};
  }
}

QVariant TPeripheralItemModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case NameColumn:
      return tr("Name");
    case AddressColumn:
      return tr("Address");
    case SizeColumn:
      return tr("Size");
    case AccessColumn:
      return tr("Access");
    case ResetColumn:
      return tr("Reset");
    case ValueColumn:
      return tr("Value");
    case DescriptionColumn:
      return tr("Description");
    default:
      return {};
  }
}
