/*
 * Runs the real program offscreen, loads a register description through its menu command and
 * checks what the peripherals tree, the decimal box and the field grid then show. The fixture's
 * constructor does the import, so a test starts with the device loaded, and googletest builds a
 * new fixture, and so a new program, for each test. Tests find rows by their path of names in the
 * view's model and click them through the view. What a click or a pasted dump changes is then read
 * back from the widgets.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

#include "ProgramFixture.h"
#include "qt/MainWindow.h"
#include "qt/QtColors.h"
#include "shell/UnitMain.h"

namespace {

// The order must match the columns of the tree's model, since these values are passed to it as
// column numbers.
enum TColumn { NameColumn, AddressColumn, SizeColumn, AccessColumn, ResetColumn, ValueColumn };

// The peripherals page of the running window, with a device opened through File > Import
// Registers.
class PeripheralsWindowTest : public TProgramFixture {
 protected:
  PeripheralsWindowTest() {
    Window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
    // Set before the command is clicked: the import asks for its file at once, and an empty name
    // would open the real dialog.
    Platform->OpenFileName = QStringLiteral(QUORVEL_TEST_DATA "/svd/peripherals.svd");
    Form().mmImportRegisters.Click();
    auto& pages = dynamic_cast<QTabWidget&>(Widget("PageControlMemo"));
    EXPECT_EQ(pages.tabText(TFormMain::PeripheralsPage), "Peripherals");
    // The import brings the page to the front itself; no test selects the tab before using the
    // tree.
    EXPECT_EQ(pages.currentIndex(), TFormMain::PeripheralsPage);
  }
  QTreeView& Tree() { return dynamic_cast<QTreeView&>(Widget("PeripheralTree")); }
  QAbstractItemModel& Model() { return *Tree().model(); }
  // The texts of a row's first columns.
  QStringList Texts(const QModelIndex& index, int columns = ResetColumn + 1) {
    QStringList texts;
    for (int column = 0; column < columns; ++column)
      texts += index.siblingAtColumn(column).data().toString();
    return texts;
  }
  // The row shown as parent > child > ..., by the names in the first column.
  QModelIndex Find(const QStringList& path) {
    // An invalid index stands for the root, so the first name is sought among the top rows.
    QModelIndex at;
    for (const QString& name : path) {
      QModelIndex found;
      // The first row of that name wins when siblings share it.
      for (int row = 0; row < Model().rowCount(at) && !found.isValid(); ++row)
        if (Model().index(row, NameColumn, at).data().toString() == name)
          found = Model().index(row, NameColumn, at);
      // One missing name makes the whole path invalid, which is how a test sees that the search
      // hid a row.
      if (!found.isValid()) return {};
      at = found;
    }
    return at;
  }
  void ClickRow(const QModelIndex& index) {
    // Scrolling comes first, because visualRect gives viewport coordinates and the click must land
    // inside the viewport.
    Tree().scrollTo(index);
    QTest::mouseClick(Tree().viewport(), Qt::LeftButton, {}, Tree().visualRect(index).center());
  }
};

// At the window's least width the page keeps to its place beside the digit panels.
TEST_F(PeripheralsWindowTest, ThePageFitsTheWindowAtItsLeastWidth) {
  Window().resize(Window().minimumSize());
  // Delivers the layout work the resize has posted, so that the widths read below are settled.
  QCoreApplication::sendPostedEvents();
  const QWidget& pages = Widget("PageControlMemo");
  EXPECT_EQ(pages.width(), 260);
  EXPECT_EQ(pages.mapTo(&Window(), QPoint(0, 0)).x(), Widget("PanelDigitsMain").width() + 4);
  // Within the page's margins of 5 pixels, the view needs no more than the page has.
  const QWidget& sheet = Widget("TabSheetPeripherals");
  EXPECT_LE(Widget("TreePeripherals").minimumSizeHint().width(), sheet.width() - 2 * 5);
}

TEST_F(PeripheralsWindowTest, TheSearchNarrowsTheTreeAndUnfoldsWhatItFinds) {
  EXPECT_EQ(dynamic_cast<QLabel&>(Widget("PeripheralsCaption")).text(),
            "PAGE32: 3 peripherals, 13 registers");
  ASSERT_EQ(Model().rowCount({}), 3);
  EXPECT_FALSE(Tree().isExpanded(Find({"GPIOA"}))) << "the whole device shows folded";
  EXPECT_TRUE(Tree().isColumnHidden(ValueColumn)) << "no dump, no value column";

  auto& search = dynamic_cast<QLineEdit&>(Widget("PeripheralSearch"));
  QTest::keyClicks(&search, QStringLiteral("odr"));
  ASSERT_EQ(Model().rowCount({}), 2);
  const QModelIndex odr = Find({"GPIOB", "ODR"});
  ASSERT_TRUE(odr.isValid());
  EXPECT_TRUE(Tree().isExpanded(odr.parent()));
  EXPECT_EQ(Texts(odr), (QStringList{"ODR", "0x40020414", "32", "read-write", "0x00000000"}));

  // Typing adds to what the box holds; uncleared, it would search for odr0x4001c114.
  search.clear();
  QTest::keyClicks(&search, QStringLiteral("0x4001c114"));
  EXPECT_TRUE(Find({"PWM0", "CH[1]", "COUNT"}).isValid());
  EXPECT_FALSE(Find({"PWM0", "CH[0]"}).isValid());
}

TEST_F(PeripheralsWindowTest, ClickingARegisterPutsItsValueInTheWindowAndItsFieldsOnTheFieldsPage) {
  ClickRow(Find({"GPIOA"}));
  Tree().expand(Find({"GPIOA"}));
  const QModelIndex lock = Find({"GPIOA", "LCKR"});
  ASSERT_TRUE(lock.isValid());
  ClickRow(lock);
  EXPECT_TRUE(Form().mm16BitWidth.Checked());
  // With no dump loaded the click gives the reset value: LCKR's 0x0100 is 256.
  EXPECT_EQ(Shown("EditDec"), "256");
  EXPECT_EQ(Tree().currentIndex().siblingAtColumn(NameColumn), lock);

  dynamic_cast<QTabWidget&>(Widget("PageControlMemo")).setCurrentIndex(TFormMain::FieldsPage);
  auto& grid = dynamic_cast<QTableWidget&>(Widget("FieldGrid"));
  bool shown = false;
  // Looks through all rows, so the grid's order does not matter. Only bit 8 is set in 256, so a
  // field reading 0x1 has its lowest bit there.
  for (int row = 0; row < grid.rowCount(); ++row)
    shown = shown || (grid.item(row, 0)->text() == "LCKK" && grid.item(row, 2)->text() == "0x1");
  EXPECT_TRUE(shown);
  EXPECT_FALSE(dynamic_cast<QPushButton&>(Widget("FieldEdit")).isEnabled())
      << "a device's register is not edited";
}

// MODER's reset value sets bits that none of its fields holds.
TEST_F(PeripheralsWindowTest, SetReservedBitsOfTheChosenRegisterAreMarkedOnTheFieldsPage) {
  Tree().expand(Find({"GPIOA"}));
  ClickRow(Find({"GPIOA", "MODER"}));
  dynamic_cast<QTabWidget&>(Widget("PageControlMemo")).setCurrentIndex(TFormMain::FieldsPage);
  auto& grid = dynamic_cast<QTableWidget&>(Widget("FieldGrid"));
  int gap = -1;
  for (int row = 0; row < grid.rowCount(); ++row)
    if (grid.item(row, 1)->text() == "29..4") gap = row;
  // Stops the test when no row matched, as item(-1, 2) would be null.
  ASSERT_GE(gap, 0);
  // The gap's value is counted from its own lowest bit: 0x2800000 has bits 23 and 25 set, which
  // are bits 27 and 29 of the register.
  EXPECT_EQ(grid.item(gap, 2)->text(), "0x2800000");
  EXPECT_EQ(grid.item(gap, 4)->text(), "reserved, set");
  EXPECT_TRUE(grid.item(gap, 2)->font().bold());
  EXPECT_EQ(grid.item(gap, 2)->foreground().color(), AccentColour(grid.palette()));
  EXPECT_FALSE(grid.item(gap - 1, 2)->font().bold()) << "a field is not marked";
}

TEST_F(PeripheralsWindowTest, APastedDumpShowsEachValueAndMarksWhatDiffersAndWhatIsMissing) {
  // Two lines of four 32-bit words cover 32 bytes, 0x40020000 to 0x4002001F. The last word, at
  // 0x4002001C, holds LCKR's 0x100. GPIOB lies beyond the end, with ODR at 0x40020414, so its
  // registers are missing from the dump.
  QApplication::clipboard()->setText(
      QStringLiteral("0x40020000:\t0xa8000001\t0x00000000\t0x00000000\t0x00000000\n"
                     "0x40020010:\t0x00000000\t0x00000003\t0x00000000\t0x00000100\n"));
  QTest::mouseClick(&dynamic_cast<QPushButton&>(Widget("PeripheralsPasteDump")), Qt::LeftButton);
  EXPECT_FALSE(Tree().isColumnHidden(ValueColumn));
  const auto& caption = dynamic_cast<QLabel&>(Widget("PeripheralsDumpCaption"));
  EXPECT_TRUE(caption.isVisible());
  EXPECT_EQ(caption.text(), "gdb dump, 32 bytes: 3 registers in it");

  const QModelIndex moder = Find({"GPIOA", "MODER"}).siblingAtColumn(ValueColumn);
  const QModelIndex lock = Find({"GPIOA", "LCKR"}).siblingAtColumn(ValueColumn);
  const QModelIndex other = Find({"GPIOB", "MODER"}).siblingAtColumn(ValueColumn);
  EXPECT_EQ(moder.data().toString(), "0xA8000001");
  EXPECT_TRUE(moder.data(Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(moder.data(Qt::ForegroundRole).value<QBrush>().color(), AccentColour(Tree().palette()));
  EXPECT_EQ(lock.data().toString(), "0x0100");
  // An unmarked cell returns no font at all, leaving the view to use its own.
  EXPECT_FALSE(lock.data(Qt::FontRole).isValid()) << "its reset value is not marked";
  EXPECT_EQ(other.data().toString(), "not in the dump");
  EXPECT_EQ(Find({"GPIOA"}).siblingAtColumn(ValueColumn).data().toString(), "3 of 3 in the dump");

  Tree().expand(Find({"GPIOA"}));
  ClickRow(Find({"GPIOA", "MODER"}));
  // The dump's value now takes the place of the reset value: 0xA8000001 is 2818572289, too large
  // for a signed 32-bit number.
  EXPECT_EQ(Shown("EditDec"), QString::number(0xA8000001u));
}

}  // namespace
