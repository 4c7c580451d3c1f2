/*
 * Builds the peripherals page and keeps it in step with the tree model. A user's action runs the
 * matching handler of the tree through RunHandler; changes of the tree come back through
 * Observation_, which leads to Refresh. Refresh sets the captions and states, then the rows, then
 * the chosen row, in this order because laying out the rows drops the selection. ShowingModel_ is
 * set meanwhile, so that text put into the search box by the program is not taken for typing.
 */
#include "qt/PeripheralsView.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "qt/HandlerGuard.h"
#include "qt/PageButton.h"
#include "qt/PeripheralItemModel.h"
#include "shell/PeripheralTree.h"

namespace {

// A search that leaves more rows than this shows them folded: unfolding thousands of rows
// costs more than a keystroke may take, and no one reads that many.
constexpr int MostUnfolded = 2000;

// The byte orders in the order of the chooser's entries.
constexpr TDumpByteOrder ByteOrders[] = {TDumpByteOrder::Device, TDumpByteOrder::Little,
                                         TDumpByteOrder::Big};

}  // namespace

// Observation_ is the last member declared, so it is destroyed before the other members its
// callback leads to.
TPeripheralsView::TPeripheralsView(TPeripheralTree& tree, QWidget* parent)
    : QWidget(parent), Tree_(tree), Observation_(tree, [this](TChange) {
        // A request changes the tree in several steps; the view shows where it ends.
        AfterHandlers(this, [this] { Refresh(); });
      }) {
  setObjectName(QString::fromStdString(tree.Name()));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(3);

  auto* head = new QHBoxLayout;
  Caption_ = new QLabel(this);
  Caption_->setObjectName(QStringLiteral("PeripheralsCaption"));
  Caption_->setWordWrap(true);
  Caption_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  head->addWidget(Caption_, 1);
  Open_ = PageButton(tr("Open\u2026"), "PeripheralsOpen", this);
  Open_->setToolTip(tr("Open a device description (File > Import Registers\u2026)"));
  connect(Open_, &QPushButton::clicked, this, [this] {
    RunHandler([this] {
      // A handler that is not set makes the click do nothing; the other handlers of this page are
      // tested in the same way.
      if (Tree_.OnOpenDevice) Tree_.OnOpenDevice();
    });
  });
  head->addWidget(Open_, 0, Qt::AlignTop);
  column->addLayout(head);

  Search_ = new QLineEdit(this);
  Search_->setObjectName(QStringLiteral("PeripheralSearch"));
  Search_->setPlaceholderText(tr("Search names, addresses, descriptions"));
  Search_->setAccessibleName(tr("Search"));
  Search_->setClearButtonEnabled(true);
  connect(Search_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Refresh may set this text itself, and that also emits textChanged; without the test the
    // model's own search would be sent back to it.
    if (ShowingModel_) return;
    const std::string search = text.toStdString();
    RunHandler([this, search] {
      if (Tree_.OnSearch) Tree_.OnSearch(search);
    });
  });
  column->addWidget(Search_);

  View_ = new QTreeView(this);
  View_->setObjectName(QStringLiteral("PeripheralTree"));
  View_->setAccessibleName(tr("Peripherals"));
  // Rows of one height: the view lays out thousands of them without measuring each.
  View_->setUniformRowHeights(true);
  View_->setAllColumnsShowFocus(true);
  View_->setSelectionBehavior(QAbstractItemView::SelectRows);
  View_->setSelectionMode(QAbstractItemView::SingleSelection);
  View_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The view owns the model, so both go together.
  Model_ = new TPeripheralItemModel(Tree_, View_);
  Model_->SetPalette(palette());
  View_->setModel(Model_);
  View_->header()->setStretchLastSection(true);
  View_->header()->setSectionResizeMode(QHeaderView::Interactive);
  const QFontMetrics metrics = View_->fontMetrics();
  // A register's name sits two levels in, below its peripheral and a cluster.
  const int widths[] = {
      metrics.horizontalAdvance(QStringLiteral("CCMR1_Output[1]M")) + 3 * View_->indentation(),
      metrics.horizontalAdvance(QStringLiteral("0x40020014M")),
      metrics.horizontalAdvance(QStringLiteral("SizeM")),
      metrics.horizontalAdvance(QStringLiteral("read-writeM")),
      metrics.horizontalAdvance(QStringLiteral("0x00000000M")),
      metrics.horizontalAdvance(QStringLiteral("10 of 10 in the dumpM"))};
  // Six widths for seven columns: the description, the last, stretches over what is left. The M at
  // the end of each sample leaves some room beside the text.
  for (int c = 0; c < static_cast<int>(std::size(widths)); ++c) View_->setColumnWidth(c, widths[c]);
  // Takes the row number out of the index before the handler runs, since a handler that leads to a
  // model reset would make the index stale.
  auto choose = [this](const QModelIndex& index) {
    const int row = TPeripheralItemModel::RowOf(index);
    RunHandler([this, row] {
      if (Tree_.OnChoose) Tree_.OnChoose(row);
    });
  };
  connect(View_, &QTreeView::clicked, this, choose);
  connect(View_, &QTreeView::activated, this, choose);
  column->addWidget(View_, 1);
  column->addWidget(BuildDumpBar());
  // Comes last because Refresh touches all the widgets, those of the dump bar included.
  Refresh();
}

// Returns the bar for the caller to place; as a child of the page it is deleted with it. The
// handlers connected here only pass the request on, and the outcome shows when the tree reports
// its change.
QWidget* TPeripheralsView::BuildDumpBar() {
  auto* bar = new QWidget(this);
  auto* rows = new QVBoxLayout(bar);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(3);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(3);
  // The page is 260 pixels wide at the window's least width: the buttons take no more than
  // their texts need.
  OpenDump_ = PageButton(tr("Open Dump\u2026"), "PeripheralsOpenDump", bar);
  OpenDump_->setToolTip(tr("Read a memory dump file over the device's registers"));
  PasteDump_ = PageButton(tr("Paste Dump"), "PeripheralsPasteDump", bar);
  PasteDump_->setToolTip(
      tr("Read the clipboard's text as a memory dump: gdb x/, OpenOCD md, "
         "xxd, hexdump -C or ADDRESS: WORDS lines"));
  connect(OpenDump_, &QPushButton::clicked, this, [this] {
    RunHandler([this] {
      if (Tree_.OnOpenDump) Tree_.OnOpenDump();
    });
  });
  connect(PasteDump_, &QPushButton::clicked, this, [this] {
    RunHandler([this] {
      if (Tree_.OnPasteDump) Tree_.OnPasteDump();
    });
  });
  ByteOrder_ = new QComboBox(bar);
  ByteOrder_->setObjectName(QStringLiteral("PeripheralsByteOrder"));
  ByteOrder_->setAccessibleName(tr("Byte order of the dump"));
  ByteOrder_->addItems({tr("Device's order"), tr("Little endian"), tr("Big endian")});
  // The width follows the minimum contents length of 8 characters instead of the longest entry,
  // which leaves the caption beside it more room; the open list still offers the entries in full.
  ByteOrder_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ByteOrder_->setMinimumContentsLength(8);
  ByteOrder_->setToolTip(tr("The byte order in which the dump's bytes make a register"));
  // The activated signal comes from the user's choice and not from setCurrentIndex, so this
  // handler needs no test of ShowingModel_.
  connect(ByteOrder_, &QComboBox::activated, this, [this](int index) {
    if (index < 0 || index >= static_cast<int>(std::size(ByteOrders))) return;
    // The entry's index picks the order, so the texts added above and ByteOrders must keep the
    // same sequence.
    const TDumpByteOrder order = ByteOrders[index];
    RunHandler([this, order] {
      if (Tree_.OnByteOrder) Tree_.OnByteOrder(order);
    });
  });
  buttons->addWidget(OpenDump_);
  buttons->addWidget(PasteDump_);
  buttons->addStretch(1);
  rows->addLayout(buttons);
  DumpCaption_ = new QLabel(bar);
  DumpCaption_->setObjectName(QStringLiteral("PeripheralsDumpCaption"));
  DumpCaption_->setWordWrap(true);
  DumpCaption_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The byte order beside what the dump was read as.
  auto* order = new QHBoxLayout;
  order->setSpacing(6);
  order->addWidget(ByteOrder_, 0, Qt::AlignTop);
  order->addWidget(DumpCaption_, 1);
  rows->addLayout(order);
  return bar;
}

void TPeripheralsView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::PaletteChange) return;
  // The model holds its own copy of the palette and does not announce the new one, hence the
  // repaint of the viewport.
  Model_->SetPalette(palette());
  View_->viewport()->update();
}

// Can run at any time after construction and as often as needed: the costly layout and the search
// text are touched only when they differ from the tree.
void TPeripheralsView::Refresh() {
  ShowingModel_ = true;
  Caption_->setText(QString::fromStdString(Tree_.Caption()));
  // A tree without rows counts as nothing open: searching and reading a dump are then disabled,
  // while the Open button stays usable.
  const bool open = !Tree_.Rows().empty();
  Search_->setEnabled(open);
  OpenDump_->setEnabled(open);
  PasteDump_->setEnabled(open);
  // Setting an equal text would still move the cursor to the end, which would disturb someone
  // typing in the middle of the search.
  if (Search_->text().toStdString() != Tree_.Search())
    Search_->setText(QString::fromStdString(Tree_.Search()));
  for (int i = 0; i < static_cast<int>(std::size(ByteOrders)); ++i)
    if (ByteOrders[i] == Tree_.ByteOrder()) ByteOrder_->setCurrentIndex(i);
  DumpCaption_->setText(QString::fromStdString(Tree_.DumpCaption()));
  DumpCaption_->setVisible(!Tree_.DumpCaption().empty());
  View_->setColumnHidden(TPeripheralItemModel::ValueColumn, !Tree_.HasDump());
  ShowRows();
  ShowChosen();
  ShowingModel_ = false;
}

// The tree is laid out anew only when its rows or the search changed.
void TPeripheralsView::ShowRows() {
  // Both versions have to match. A change of values alone that leaves them as they were gets no
  // new layout here.
  if (ShownRows_ == Tree_.RowsVersion() && ShownSearch_ == Tree_.ShownVersion()) return;
  ShownRows_ = Tree_.RowsVersion();
  ShownSearch_ = Tree_.ShownVersion();
  // The reset folds the whole tree and clears the current row, so ShowChosen has to follow.
  Model_->Reset();
  const bool narrowed = !Tree_.Search().empty();
  // A search that leaves 2000 rows unfolds them, one that leaves 2001 does not; without a search
  // the tree starts folded.
  if (narrowed && static_cast<int>(Tree_.Shown().size()) <= MostUnfolded) View_->expandAll();
}

void TPeripheralsView::ShowChosen() {
  const QModelIndex chosen = Model_->IndexOfRow(Tree_.Chosen());
  if (!chosen.isValid()) {
    View_->clearSelection();
    return;
  }
  // The row is already current, so the user's scrolling and folding are left alone.
  if (View_->currentIndex() == chosen) return;
  for (QModelIndex up = chosen.parent(); up.isValid(); up = up.parent()) View_->expand(up);
  // Emits neither clicked nor activated, so the choice does not return to the tree as a new one.
  View_->setCurrentIndex(chosen);
  View_->scrollTo(chosen);
}
