/*
 * Builds the tab pages of the main window and ties each view to its control in Form_. Every page
 * gets a widget named after its model sheet and a column from PageColumn. The output and notes
 * views are made at once. The readings, fields and peripherals pages start empty, and a
 * currentChanged handler fills each one when it first becomes the current page.
 */
#include <QVBoxLayout>

#include "qt/FieldsView.h"
#include "qt/FloatEntryView.h"
#include "qt/MainWindow.h"
#include "qt/MemoView.h"
#include "qt/NotesView.h"
#include "qt/PageControl.h"
#include "qt/PeripheralsView.h"
#include "qt/ReadingsView.h"
#include "qt/TitleBar.h"
#include "shell/FormMain.h"

// The page control at the right: the output log under its title, the notes, the readings, the
// fields and the peripherals.

namespace {
constexpr int PageMargin = 5;
constexpr int SumTitleHeight = 24;
constexpr int NotesFootHeight = 7;

// Giving the page to the constructor installs the layout on it, so the page owns the column. With
// no spacing, gaps between widgets come only from what a caller adds.
QVBoxLayout* PageColumn(QWidget* page) {
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(PageMargin, PageMargin, PageMargin, PageMargin);
  column->setSpacing(0);
  return column;
}
}  // namespace

QWidget* TMainWindow::BuildPages() {
  auto* pages = new TPageControlWidget(Form_.PageControlMemo, this);

  auto* output = new QWidget(pages);
  output->setObjectName(QString::fromStdString(Form_.TabSheetOtputMemo.Name()));
  QVBoxLayout* outputColumn = PageColumn(output);
  auto* sumTitle = new TTitleBar(Form_.PanelSumTitle, output);
  sumTitle->setFixedHeight(SumTitleHeight);
  outputColumn->addWidget(sumTitle);
  auto* memo = new TMemoView(Form_.MemoOut, output);
  memo->setObjectName(QString::fromStdString(Form_.MemoOut.Name()));
  // The stretch of 1 gives the memo all the height that the fixed title leaves.
  outputColumn->addWidget(memo, 1);
  pages->AddPage(output, QStringLiteral("Output"));

  auto* notes = new QWidget(pages);
  notes->setObjectName(QString::fromStdString(Form_.TabSheetNotes.Name()));
  QVBoxLayout* notesColumn = PageColumn(notes);
  notesColumn->addWidget(new TNotesView(Form_.MemoNotes, notes), 1);
  // Together with the margin this leaves 12 pixels under the notes: 7 + 5.
  notesColumn->addSpacing(NotesFootHeight);
  pages->AddPage(notes, QStringLiteral("Notes"));

  auto* readings = new QWidget(pages);
  readings->setObjectName(QString::fromStdString(Form_.TabSheetReadings.Name()));
  QVBoxLayout* readingsColumn = PageColumn(readings);
  // Built when the page first shows: a start-up pays nothing for a page most sessions never
  // open.
  connect(pages, &QTabWidget::currentChanged, readings, [this, pages, readings, readingsColumn] {
    // The signal comes for a switch to any page, so other pages are passed over. Finding the view
    // among the page's children means an earlier visit built it, and coming back adds no second
    // one.
    if (pages->currentWidget() != readings || readings->findChild<TReadingsView*>() != nullptr)
      return;
    // The entry needs no check of its own, since it is made in the same run as the view looked for
    // above. It has no stretch, so the list below takes the spare height.
    auto* entry = new TFloatEntryView(Form_.FloatEntry, readings);
    readingsColumn->addWidget(entry);
    entry->show();
    auto* view = new TReadingsView(Form_.ListReadings, readings);
    readingsColumn->addWidget(view, 1);
    // The page is already current when its children are made, so they are shown explicitly.
    view->show();
  });
  pages->AddPage(readings, QStringLiteral("Readings"));

  auto* fields = new QWidget(pages);
  fields->setObjectName(QString::fromStdString(Form_.TabSheetFields.Name()));
  QVBoxLayout* fieldsColumn = PageColumn(fields);
  // Built when the page first shows, as the readings are.
  connect(pages, &QTabWidget::currentChanged, fields, [this, pages, fields, fieldsColumn] {
    if (pages->currentWidget() != fields || fields->findChild<TFieldsView*>() != nullptr) return;
    auto* view = new TFieldsView(Form_.TableFields, fields);
    fieldsColumn->addWidget(view, 1);
    view->show();
  });
  pages->AddPage(fields, QStringLiteral("Fields"));

  auto* peripherals = new QWidget(pages);
  peripherals->setObjectName(QString::fromStdString(Form_.TabSheetPeripherals.Name()));
  QVBoxLayout* peripheralsColumn = PageColumn(peripherals);
  // Built when the page first shows, as the fields are.
  connect(pages, &QTabWidget::currentChanged, peripherals,
          [this, pages, peripherals, peripheralsColumn] {
            if (pages->currentWidget() != peripherals ||
                peripherals->findChild<TPeripheralsView*>() != nullptr)
              return;
            auto* view = new TPeripheralsView(Form_.TreePeripherals, peripherals);
            peripheralsColumn->addWidget(view, 1);
            view->show();
          });
  pages->AddPage(peripherals, QStringLiteral("Peripherals"));
  return pages;
}
