#include "qt/FieldsView.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>

#include "qt/HandlerGuard.h"
#include "qt/PageButton.h"
#include "qt/QtColors.h"
#include "shell/FieldTable.h"

namespace {

enum TColumn { NameColumn, BitsColumn, HexColumn, DecimalColumn, MeaningColumn, DescriptionColumn };
constexpr int ColumnCount = 6;
// How far a gap row's ground moves from the table's ground towards its text.
constexpr double GapShade = 0.06;
// How far a problem line's ground moves towards red.
constexpr double ProblemShade = 0.15;

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TFieldsView::TFieldsView(TFieldTable& table, QWidget* parent)
    : QWidget(parent), Table_(table), Observation_(table, [this](TChange) { Refresh(); }) {
  setObjectName(QString::fromStdString(table.Name()));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(BuildChooser());
  Problems_ = new QLabel(this);
  Problems_->setObjectName(QStringLiteral("FieldProblems"));
  Problems_->setWordWrap(true);
  Problems_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  column->addWidget(Problems_);

  Stack_ = new QStackedWidget(this);
  Grid_ = new QTableWidget(0, ColumnCount, Stack_);
  Grid_->setObjectName(QStringLiteral("FieldGrid"));
  Grid_->setHorizontalHeaderLabels(
      {tr("Field"), tr("Bits"), tr("Hex"), tr("Decimal"), tr("Value"), tr("Description")});
  Grid_->verticalHeader()->hide();
  // Compact rows: the page is as high as the digit panels, and a register has many fields.
  Grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  Grid_->verticalHeader()->setDefaultSectionSize(Grid_->fontMetrics().height() + 4);
  Grid_->horizontalHeader()->setStretchLastSection(true);
  Grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Tab and Shift+Tab leave the table, as in every other table of the desktop; the arrows
  // move within it.
  Grid_->setTabKeyNavigation(false);
  Grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  connect(Grid_, &QTableWidget::cellChanged, this, &TFieldsView::ValueTyped);
  // Header cells as wide as their captions, so an empty table needs no scroll bar.
  Grid_->resizeColumnsToContents();
  Stack_->addWidget(Grid_);
  Stack_->addWidget(BuildEditor());
  column->addWidget(Stack_, 1);
  Refresh();
}

QWidget* TFieldsView::BuildChooser() {
  auto* bar = new QWidget(this);
  auto* rows = new QVBoxLayout(bar);
  rows->setContentsMargins(0, 0, 0, 4);
  rows->setSpacing(3);
  Chooser_ = new QComboBox(bar);
  Chooser_->setObjectName(QStringLiteral("FieldLayouts"));
  Chooser_->setAccessibleName(tr("Layout"));
  Chooser_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  Chooser_->setMinimumContentsLength(8);
  connect(Chooser_, &QComboBox::activated, this, [this](int index) {
    const QString name = index <= 0 ? QString() : Chooser_->itemText(index);
    RunHandler([this, name] {
      if (Table_.OnChoose) Table_.OnChoose(name);
    });
    Refresh();
  });
  rows->addWidget(Chooser_);
  New_ = PageButton(tr("New"), "FieldNew", bar);
  Rename_ = PageButton(tr("Rename"), "FieldRename", bar);
  Delete_ = PageButton(tr("Delete"), "FieldDelete", bar);
  Edit_ = PageButton(tr("Edit"), "FieldEdit", bar);
  Export_ = PageButton(tr("C Header"), "FieldExport", bar);
  Export_->setToolTip(tr("Copy the fields as C #define lines"));
  // Each button hands its request to the model, which decides and asks for what it needs.
  const auto request = [this](QPushButton* button, std::function<void()>& handler) {
    connect(button, &QPushButton::clicked, this, [&handler] {
      RunHandler([&handler] {
        if (handler) handler();
      });
    });
  };
  request(New_, Table_.OnNew);
  request(Rename_, Table_.OnRename);
  request(Delete_, Table_.OnDelete);
  request(Edit_, Table_.OnEdit);
  request(Export_, Table_.OnExport);
  auto* row = new QHBoxLayout;
  row->setSpacing(3);
  for (QPushButton* button : {New_, Rename_, Delete_, Edit_, Export_}) row->addWidget(button);
  row->addStretch(1);
  rows->addLayout(row);
  return bar;
}

QWidget* TFieldsView::BuildEditor() {
  auto* editor = new QWidget(Stack_);
  auto* column = new QVBoxLayout(editor);
  column->setContentsMargins(0, 0, 0, 0);
  Editor_ = new QPlainTextEdit(editor);
  Editor_->setObjectName(QStringLiteral("FieldText"));
  Editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  Editor_->setFont(QFont(QStringLiteral("Courier New")));
  connect(Editor_, &QPlainTextEdit::textChanged, this, [this] {
    if (ShowingModel_) return;
    const std::string text = Editor_->toPlainText().toStdString();
    RunHandler([this, text] {
      if (Table_.OnEditChanged) Table_.OnEditChanged(text);
    });
  });
  column->addWidget(Editor_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* save = PageButton(tr("Save"), "FieldSave", editor);
  auto* cancel = PageButton(tr("Cancel"), "FieldCancel", editor);
  connect(save, &QPushButton::clicked, this, [this] {
    const std::string text = Editor_->toPlainText().toStdString();
    RunHandler([this, text] {
      if (Table_.OnApplyEdit) Table_.OnApplyEdit(text);
    });
  });
  connect(cancel, &QPushButton::clicked, this, [this] {
    RunHandler([this] {
      if (Table_.OnCancelEdit) Table_.OnCancelEdit();
    });
  });
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  column->addLayout(buttons);
  return editor;
}

void TFieldsView::Refresh() {
  ShowingModel_ = true;
  ShowChooser();
  // The text is loaded only on the step into editing. Loading it at every notice would reset the
  // caret and the undo history while the user types.
  if (Table_.Editing() && !Editing_) Editor_->setPlainText(FromUtf8(Table_.EditText()));
  // Set after the comparison above, which needs the previous state, and before ShowProblems, which
  // marks lines only while editing.
  Editing_ = Table_.Editing();
  Stack_->setCurrentIndex(Editing_ ? 1 : 0);
  ShowProblems();
  ShowRows();
  ShowingModel_ = false;
}

void TFieldsView::ShowChooser() {
  QStringList items{tr("(no layout)")};
  items += Table_.Layouts();
  QStringList shown;
  for (int i = 0; i < Chooser_->count(); ++i) shown += Chooser_->itemText(i);
  if (shown != items) {
    Chooser_->clear();
    Chooser_->addItems(items);
  }
  const int active = Table_.Active().isEmpty() ? 0 : items.indexOf(Table_.Active());
  Chooser_->setCurrentIndex(active < 0 ? 0 : active);
  for (QPushButton* button : {Rename_, Delete_, Edit_})
    button->setEnabled(Table_.CanChangeActive());
  Export_->setEnabled(Table_.CanExport());
  New_->setEnabled(Table_.CanCreate());
  Chooser_->setEnabled(Table_.CanChoose());
}

void TFieldsView::ShowProblems() {
  // A few lines at the most: the editor marks every line with a problem.
  constexpr std::size_t MostShown = 4;
  const std::vector<TLayoutProblem>& problems = Table_.Problems();
  QStringList lines;
  for (std::size_t i = 0; i < problems.size() && i < MostShown; ++i)
    lines += tr("Line %1: %2").arg(problems[i].Line).arg(FromUtf8(problems[i].Reason));
  if (problems.size() > MostShown)
    lines += tr("and %n more", nullptr, static_cast<int>(problems.size() - MostShown));
  ShowRoleColour(*Problems_, QPalette::WindowText, ProblemTextColour());
  Problems_->setText(lines.join(QLatin1Char('\n')));
  Problems_->setVisible(!lines.isEmpty());
  if (Editing_) MarkProblemLines();
}

// The lines with problems get a pale red background in the editor.
void TFieldsView::MarkProblemLines() {
  QList<QTextEdit::ExtraSelection> marks;
  for (const TLayoutProblem& problem : Table_.Problems()) {
    const QTextBlock block = Editor_->document()->findBlockByNumber(problem.Line - 1);
    if (!block.isValid()) continue;
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(block);
    mark.format.setBackground(
        Mixed(palette().color(QPalette::Base), QColor(Qt::red), ProblemShade));
    mark.format.setProperty(QTextFormat::FullWidthSelection, true);
    marks.append(mark);
  }
  Editor_->setExtraSelections(marks);
}

namespace {
// Rows of the same shape differ only in their values.
bool SameShape(const std::vector<TFieldRow>& first, const std::vector<TFieldRow>& second) {
  return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                    [](const TFieldRow& a, const TFieldRow& b) {
                      return a.Field == b.Field && a.Name == b.Name && a.Bits == b.Bits &&
                             a.AboveWidth == b.AboveWidth && a.Description == b.Description &&
                             a.ReservedSet == b.ReservedSet;
                    });
}
}  // namespace

// A new value writes the three value cells of the rows whose value changed; a new layout or
// width lays the table out anew. Every cell written costs a layout of the table, so a click
// writes no more than it must.
void TFieldsView::ShowRows() {
  const std::vector<TFieldRow>& rows = Table_.Rows();
  if (SameShape(rows, ShownRows_)) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r] == ShownRows_[r]) continue;
      const int row = static_cast<int>(r);
      Grid_->item(row, HexColumn)->setText(FromUtf8(rows[r].Hex));
      Grid_->item(row, DecimalColumn)->setText(FromUtf8(rows[r].Decimal));
      Grid_->item(row, MeaningColumn)->setText(FromUtf8(rows[r].Meaning));
    }
    ShownRows_ = rows;
    return;
  }
  ShownRows_ = rows;
  // The page's own palette: on a change of palette it is new before its children's are.
  const QColor ground = palette().color(QPalette::Base);
  const QColor text = palette().color(QPalette::Text);
  const QColor gapGround = Mixed(ground, text, GapShade);
  const QColor gapText = MutedTextColour(text, gapGround);
  const QColor cutText = MutedTextColour(text, ground);
  Grid_->setUpdatesEnabled(false);
  Grid_->clearContents();
  Grid_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const TFieldRow& row = rows[static_cast<std::size_t>(r)];
    const bool gap = row.Field < 0;
    const QString texts[ColumnCount] = {gap ? QStringLiteral("\u2014") : FromUtf8(row.Name),
                                        FromUtf8(row.Bits),
                                        FromUtf8(row.Hex),
                                        FromUtf8(row.Decimal),
                                        FromUtf8(row.Meaning),
                                        FromUtf8(row.Description)};
    for (int c = 0; c < ColumnCount; ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      const bool editable = Table_.TakesValue(r) && (c == DecimalColumn || c == MeaningColumn);
      item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                              : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (gap) {
        item->setForeground(gapText);
        item->setBackground(gapGround);
      } else if (row.AboveWidth) {
        item->setForeground(cutText);
      }
      // Set reserved bits stand out in bold, in the palette's link colour, which every
      // palette keeps readable, light or dark, and which no selection looks like.
      if (row.ReservedSet) {
        item->setForeground(AccentColour(palette()));
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setToolTip(tr("Reserved bits that are set"));
      }
      if (c == HexColumn || c == DecimalColumn)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (c == NameColumn && row.AboveWidth) item->setToolTip(tr("Above the current width"));
      Grid_->setItem(r, c, item);
    }
  }
  Grid_->resizeColumnsToContents();
  Grid_->setUpdatesEnabled(true);
}

// The rows and marks take their colours from the palette when they are laid out.
void TFieldsView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::PaletteChange) return;
  ShownRows_.clear();
  Refresh();
}

// The decimal and value cells take a number in any notation or one of the field's names.
void TFieldsView::ValueTyped(int row, int column) {
  if (ShowingModel_ || (column != DecimalColumn && column != MeaningColumn)) return;
  QTableWidgetItem* item = Grid_->item(row, column);
  if (item == nullptr) return;
  const std::string text = item->text().toStdString();
  // Both columns go to the same handler, which gets the row's index in Rows() and not its Field.
  // The two agree with the grid because ShowRows puts rows[r] in row r.
  RunHandler([this, row, text] {
    if (Table_.OnSetField) Table_.OnSetField(row, text);
  });
  // A refused value leaves the rows as they were: the cell shows the field's value again.
  ShowingModel_ = true;
  // ShowingModel_ is raised only after the handler has run, because a Refresh during the handler
  // leaves it false.
  const std::vector<TFieldRow>& rows = Table_.Rows();
  if (row < static_cast<int>(rows.size()))
    item->setText(FromUtf8(column == DecimalColumn ? rows[static_cast<std::size_t>(row)].Decimal
                                                   : rows[static_cast<std::size_t>(row)].Meaning));
  ShowingModel_ = false;
}
