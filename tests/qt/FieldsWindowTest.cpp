/*
 * Works the fields page of the running window: a layout is typed as text, its fields appear as
 * table rows, and edits in the table change the bits. TypeLayout() goes through the naming dialog,
 * the editor and the save button, and the tests then read the table, the hexadecimal cells or the
 * clipboard. The table and the bit cells show one shared value, so a change on either side must
 * appear on the other. Keyboard tests need an active window and have to activate it again after
 * the naming dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "ProgramFixture.h"
#include "qt/MainWindow.h"
#include "shell/UnitMain.h"

namespace {

// The fields page of the running window: a layout typed there, a field set from its table.
class FieldsWindowTest : public TProgramFixture {
 protected:
  FieldsWindowTest() {
    // The layouts are spread over 32 bits, which is why the topmost gap in the table starts at bit
    // 31.
    SetWidth(32);
    Window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
    auto& pages = dynamic_cast<QTabWidget&>(Widget("PageControlMemo"));
    // Pins the page's position, so that a reordered tab is reported here and not as a missing
    // table later.
    EXPECT_EQ(pages.tabText(3), "Fields");
    pages.setCurrentIndex(3);
  }
  // Casting to a reference throws when the widget has another type, so no null check is needed.
  QTableWidget& Grid() { return dynamic_cast<QTableWidget&>(Widget("FieldGrid")); }
  QPushButton& Button(const char* name) { return dynamic_cast<QPushButton&>(Widget(name)); }
  // The row of the table that shows the field, -1 when none does.
  int RowOf(const QString& name) {
    // Column 0 holds the name. Rows for unused bits show a dash there and so match no field.
    for (int row = 0; row < Grid().rowCount(); ++row)
      if (Grid().item(row, 0)->text() == name) return row;
    return -1;
  }
  // Types a layout into a new layout's editor and saves it.
  void TypeLayout(const QString& name, const QString& text) {
    // Set up before the click on the new-layout button, because the dialog takes over as soon as
    // it opens.
    WhenModalShows([name](QWidget& modal) {
      auto* dialog = qobject_cast<QInputDialog*>(&modal);
      ASSERT_NE(dialog, nullptr);
      dialog->setTextValue(name);
      dialog->accept();
    });
    QTest::mouseClick(&Button("FieldNew"), Qt::LeftButton);
    auto& editor = dynamic_cast<QPlainTextEdit&>(Widget("FieldText"));
    // A failed assertion leaves this helper only; the calling test goes on and fails at its own
    // checks.
    ASSERT_TRUE(editor.isVisible());
    // Selecting the whole text makes the typing replace whatever the editor already holds.
    editor.selectAll();
    // The \r in a layout is typed as the Return key and ends a line.
    QTest::keyClicks(&editor, text);
    QTest::mouseClick(&Button("FieldSave"), Qt::LeftButton);
  }
};

TEST_F(FieldsWindowTest, ALayoutTypedOnThePageShowsItsFieldsAndItsProblems) {
  // Bits 5 and 0 are set: MODE, bits 6 to 4, reads 010, or 2, and EN reads 1.
  SetBits("00000000000000000000000000100001");
  TypeLayout(
      QStringLiteral("Control"),
      QStringLiteral("EN 0 Enable | 0=off 1=on\rMODE 6..4 Mode select | 2=fast\rBAD 4..6\r"));
  ASSERT_TRUE(Grid().isVisible());
  // Two fields and two gaps, from the highest bit down. BAD gets no row, and its error does not
  // keep the other lines from being used.
  ASSERT_EQ(Grid().rowCount(), 4);
  const QStringList expected[] = {
      {"\u2014", "31..7", "", "", "", ""},
      {"MODE", "6..4", "0x2", "2", "fast", "Mode select"},
      {"\u2014", "3..1", "", "", "", ""},
      {"EN", "0", "0x1", "1", "on", "Enable"},
  };
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 6; ++column)
      EXPECT_EQ(Grid().item(row, column)->text(), expected[row][column]) << row << " " << column;
  const auto& problems = dynamic_cast<QLabel&>(Widget("FieldProblems"));
  EXPECT_TRUE(problems.isVisible());
  EXPECT_EQ(problems.text(), "Line 3: 4..6: the high bit comes first, 6..4");
}

TEST_F(FieldsWindowTest, EditingAFieldsValueSetsExactlyItsBitsAndCtrlZTakesItBack) {
  TypeLayout(QStringLiteral("Control"), QStringLiteral("EN 0\rMODE 6..4 | 2=fast 5=turbo\r"));
  // The low byte is 10001110, so MODE starts at 0 with ones on both sides of it, which shows up a
  // write that spills over.
  SetBits("11111111111111111111111110001110");
  const int mode = RowOf(QStringLiteral("MODE"));
  ASSERT_GE(mode, 0);
  // 101 in bits 6 to 4 turns the low byte into 11011110, or DE; bit 7 and the low digit stay.
  Grid().item(mode, 3)->setText(QStringLiteral("0b101"));
  EXPECT_EQ(Shown("Hex1"), "D");
  EXPECT_EQ(Shown("Hex0"), "E");
  EXPECT_EQ(Grid().item(mode, 4)->text(), "turbo");
  // The meaning column can be edited too, and case does not matter: FAST finds fast, or 2, which
  // makes the upper digit 1010, or A.
  Grid().item(mode, 4)->setText(QStringLiteral("FAST"));
  EXPECT_EQ(Shown("Hex1"), "A");
  EXPECT_EQ(Grid().item(mode, 3)->text(), "2");

  // MODE has three bits and holds at most 7, so 9 is refused.
  Grid().item(mode, 3)->setText(QStringLiteral("9"));
  EXPECT_EQ(Grid().item(mode, 3)->text(), "2") << "a refused value shows the field's value again";
  EXPECT_EQ(Shown("Hex1"), "A");

  // The dialog that named the layout took the activation with it.
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  Grid().setFocus();
  QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier);
  // The refused 9 left no step to undo, so the first Ctrl+Z takes back the change from 5 to 2.
  EXPECT_EQ(Shown("Hex1"), "D");
  QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Shown("Hex1"), "8");
  EXPECT_EQ(Grid().item(mode, 3)->text(), "0");
}

TEST_F(FieldsWindowTest, ARestartBringsTheActiveLayoutBack) {
  TypeLayout(QStringLiteral("Control"), QStringLiteral("EN 0\rMODE 6..4\r"));
  // Saving Status makes it the active layout, so going back to Control proves that the choice is
  // restored, not the last layout saved.
  TypeLayout(QStringLiteral("Status"), QStringLiteral("READY 0\r"));
  auto* chooser = &dynamic_cast<QComboBox&>(Widget("FieldLayouts"));
  // As a pick from the open list does.
  const int control = chooser->findText(QStringLiteral("Control"));
  ASSERT_GT(control, 0);
  chooser->setCurrentIndex(control);
  // Setting the index in code does not send this signal in Qt, so it is sent by hand.
  emit chooser->activated(control);
  ASSERT_GE(RowOf(QStringLiteral("MODE")), 0);

  RestartProgram();
  Form().PageControlMemo.SetActivePageIndex(TFormMain::FieldsPage);
  QApplication::processEvents();
  // Looked up again because the earlier pointer belongs to the window from before the restart.
  chooser = &dynamic_cast<QComboBox&>(Widget("FieldLayouts"));
  EXPECT_EQ(chooser->currentText(), "Control");
  EXPECT_GE(RowOf(QStringLiteral("MODE")), 0);
  EXPECT_GE(RowOf(QStringLiteral("EN")), 0);
}

TEST_F(FieldsWindowTest, CHeaderCopiesTheDefines) {
  TypeLayout(QStringLiteral("Control"), QStringLiteral("MODE 6..4\r"));
  QTest::mouseClick(&Button("FieldExport"), Qt::LeftButton);
  // Bits 6 to 4 are three bits wide, giving the mask 0x7, shifted by the lowest bit, 4.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "/* Control */\n#define MODE_Pos 4U\n#define MODE_Msk (0x7UL << MODE_Pos)\n");
}

// Tab and Shift+Tab leave the table for the next and the previous control; the arrows move
// from cell to cell inside it.
TEST_F(FieldsWindowTest, TabLeavesTheTableAndTheArrowsMoveWithinIt) {
  TypeLayout(QStringLiteral("Control"), QStringLiteral("EN 0\rMODE 6..4\r"));
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  const auto focused = [] {
    QWidget* widget = QApplication::focusWidget();
    return widget == nullptr ? QString() : widget->objectName();
  };
  const auto inGrid = [this] {
    QWidget* widget = QApplication::focusWidget();
    // An open cell editor is a child of the table, so focus in it still counts as inside.
    return widget != nullptr && (widget == &Grid() || Grid().isAncestorOf(widget));
  };
  Grid().setFocus();
  Grid().setCurrentCell(0, 0);
  QTest::keyClick(&Grid(), Qt::Key_Right);
  EXPECT_EQ(Grid().currentColumn(), 1);
  QTest::keyClick(&Grid(), Qt::Key_Down);
  EXPECT_EQ(Grid().currentRow(), 1);

  QTest::keyClick(&Grid(), Qt::Key_Tab);
  EXPECT_FALSE(inGrid()) << "Tab went to " << focused().toStdString();
  // Tab has moved the focus away, so it is put back before the other direction is tried.
  Grid().setFocus();
  QTest::keyClick(&Grid(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), "FieldExport");
}

}  // namespace
