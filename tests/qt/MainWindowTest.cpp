/*
 * Runs the Qt main window together with the form model behind it, and checks that a change made on
 * one side shows on the other. Tests act on the model through Form(), or on the widgets with
 * resizes, clicks and keys, and then read the opposite side. After a resize or a page switch,
 * events are processed before sizes are read, because Qt lays widgets out through events.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <bitset>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "panels/UnitDigits.h"
#include "qt/CellWidget.h"
#include "qt/HandlerGuard.h"
#include "qt/MainWindow.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {

class MainWindowTest : public TProgramFixture {};

// Gives 16 digits with leading zeros, the most significant first, so the digit d places from the
// right stands at index 15 - d.
std::string HexText(std::uint64_t value) {
  constexpr char digits[] = "0123456789ABCDEF";
  std::string text;
  for (int shift = 60; shift >= 0; shift -= 4) text += digits[(value >> shift) & 0xF];
  return text;
}

// Three bits a digit from bit 63 down gives 22 digits. The first holds bit 63 alone and can be
// only 0 or 1; for the value tested below it is 1.
std::string OctText(std::uint64_t value) {
  std::string text;
  for (int shift = 63; shift >= 0; shift -= 3)
    text += static_cast<char>('0' + ((value >> shift) & 7));
  return text;
}

TEST_F(MainWindowTest, CellWidgetsShowAValueSetThroughTheModel) {
  constexpr std::uint64_t value = 0xF0E1D2C3B4A59687;
  // Bit 63 is set, and the decimal compared at the end is printed from an unsigned type, so the
  // model has to read the number as unsigned.
  Form().mmUnSignedNumber.Click();
  SetWidth(64);
  SetBits(std::bitset<64>(value).to_string());

  const std::string hex = HexText(value);
  const std::string oct = OctText(value);
  for (int n = 0; n < 64; ++n) {
    const std::string name = "Bit" + std::to_string(n);
    EXPECT_EQ(Shown(name.c_str()), QString::number((value >> n) & 1)) << name;
  }
  for (int d = 0; d < 16; ++d) {
    const std::string name = d == 3 ? "hex3" : "Hex" + std::to_string(d);
    EXPECT_EQ(Shown(name.c_str()), QString(QChar(hex[static_cast<size_t>(15 - d)]))) << name;
  }
  for (int d = 0; d < 22; ++d) {
    const std::string name = "Oct" + std::to_string(d);
    EXPECT_EQ(Shown(name.c_str()), QString(QChar(oct[static_cast<size_t>(21 - d)]))) << name;
  }
  EXPECT_EQ(Shown("EditDec"), QString::number(value));
  EXPECT_TRUE(Paints(Cell("Bit0"), Qt::black));
}

// Width 8 keeps bits 0 to 7. Hex1 ends at bit 7 and Hex2 begins at bit 8. Oct2 covers bits 6 to 8,
// so it lies only partly inside the width, yet it must stay enabled; Oct3 begins at bit 9.
TEST_F(MainWindowTest, CellsAboveTheWidthAreGreyedAndTheOthersBlack) {
  SetWidth(8);
  SetBits("11111111");
  for (const char* name : {"Bit8", "Bit63", "Hex2", "Oct3"}) {
    EXPECT_FALSE(Cell(name).isEnabled()) << name;
    EXPECT_FALSE(Paints(Cell(name), Qt::black)) << name;
  }
  for (const char* name : {"Bit7", "Bit0", "Hex1", "Oct2"}) {
    EXPECT_TRUE(Cell(name).isEnabled()) << name;
    EXPECT_TRUE(Paints(Cell(name), Qt::black)) << name;
  }
}

// Cells lie inside their panels, most significant at the left.
TEST_F(MainWindowTest, CellsSitInOrderInsideTheirPanels) {
  // Grouped by parent because x() is relative to the parent widget, so positions in different
  // panels cannot be compared.
  std::map<QWidget*, std::vector<TCellWidget*>> byPanel;
  const auto cells = Window().findChildren<TCellWidget*>();
  EXPECT_EQ(cells.size(), 64 + 16 + 22 + 6 + 7);
  for (TCellWidget* cell : cells) {
    EXPECT_TRUE(cell->parentWidget()->rect().contains(cell->geometry()))
        << cell->objectName().toStdString();
    if (!cell->objectName().contains("Spacer")) byPanel[cell->parentWidget()].push_back(cell);
  }
  for (auto& [panel, members] : byPanel) {
    // Highest Tag first, after which x must rise strictly from cell to cell; two cells at the same
    // place fail as well.
    std::sort(members.begin(), members.end(), [](TCellWidget* left, TCellWidget* right) {
      return left->Cell().Tag > right->Cell().Tag;
    });
    for (size_t i = 1; i < members.size(); ++i)
      EXPECT_LT(members[i - 1]->x(), members[i]->x())
          << members[i - 1]->objectName().toStdString() << " is not left of "
          << members[i]->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, WideningGrowsOnlyThePages) {
  // The client area of a window 700 wide at least, whose frame has a 4-pixel border.
  const int height = Window().ClientHeight();
  EXPECT_EQ(Window().minimumWidth(), 692);
  EXPECT_EQ(Window().minimumHeight(), height);
  QWidget& digits = Widget("PanelDigitsMain");
  QWidget& pages = Widget("PageControlMemo");
  Window().resize(600, height - 100);
  QApplication::processEvents();
  EXPECT_EQ(Window().width(), 692);
  EXPECT_EQ(Window().height(), height) << "never lower than the digit panels need";
  EXPECT_EQ(pages.width(), 260);

  Window().resize(892, height);
  QApplication::processEvents();
  EXPECT_EQ(digits.width(), 424);
  // The window is 892 - 692 = 200 wider than its minimum, and the pages take all of it: 260 + 200
  // = 460.
  EXPECT_EQ(pages.width(), 460);
  EXPECT_EQ(Widget("Bit63").mapTo(&digits, QPoint()), QPoint(8, 38));
}

// The log and the notes take all the extra height; the digit panels stay where they are, and
// the height is there again at the next start.
TEST_F(MainWindowTest, GrowingTallerGivesTheLogTheHeightAndItIsKept) {
  const int height = Window().ClientHeight();
  EXPECT_EQ(Window().height(), height) << "a first start opens at the least height";
  // Each memo is measured while its own page is shown, since the layout of a hidden page may not
  // be up to date.
  Form().PageControlMemo.SetActivePageIndex(1);
  QApplication::processEvents();
  const int notesHeight = Widget("MemoNotes").height();
  Form().PageControlMemo.SetActivePageIndex(0);
  QApplication::processEvents();
  const int logHeight = Widget("MemoOut").height();
  const QPoint bitsPlace = Widget("Bit0").mapTo(&Window(), QPoint());
  Window().resize(Window().width(), height + 250);
  QApplication::processEvents();
  EXPECT_EQ(Window().height(), height + 250);
  EXPECT_EQ(Widget("MemoOut").height(), logHeight + 250);
  EXPECT_EQ(Widget("Bit0").mapTo(&Window(), QPoint()), bitsPlace);
  Form().PageControlMemo.SetActivePageIndex(1);
  QApplication::processEvents();
  EXPECT_EQ(Widget("MemoNotes").height(), notesHeight + 250);
  Form().PageControlMemo.SetActivePageIndex(0);

  RestartProgram();
  EXPECT_EQ(Window().height(), height + 250);
  EXPECT_EQ(Widget("MemoOut").height(), logHeight + 250);
}

// QAction::trigger() flips a checkable action by itself before it signals, and the model flips its
// own item too. If the two added up, the item would end as it began.
TEST_F(MainWindowTest, MenuChecksFollowTheModelNotQtsToggling) {
  auto* wordWrap = Window().menuBar()->findChild<QAction*>("mmWordWrapNotes");
  auto* width64 = Window().menuBar()->findChild<QAction*>("mm64BitWidth");
  ASSERT_NE(wordWrap, nullptr);
  ASSERT_NE(width64, nullptr);

  // An item that checks itself flips once, in the model, and the menu shows the model.
  const bool wrapped = Form().mmWordWrapNotes.Checked();
  EXPECT_EQ(wordWrap->isChecked(), wrapped);
  wordWrap->trigger();
  EXPECT_EQ(Form().mmWordWrapNotes.Checked(), !wrapped);
  EXPECT_EQ(wordWrap->isChecked(), !wrapped);

  // A checked width item stays checked when chosen again, whatever Qt would toggle.
  SetWidth(64);
  EXPECT_TRUE(width64->isChecked());
  width64->trigger();
  EXPECT_TRUE(Form().mm64BitWidth.Checked());
  EXPECT_TRUE(width64->isChecked());
  // No click here: a change made in the model alone has to reach the action.
  Form().mm64BitWidth.SetChecked(false);
  EXPECT_FALSE(width64->isChecked());
}

TEST_F(MainWindowTest, MenuCaptionsAndShortcutsAreTheModels) {
  auto* clear = Window().menuBar()->findChild<QAction*>("mmClearAllBits");
  auto* signedItem = Window().menuBar()->findChild<QAction*>("mmSignedNumber");
  auto* donate = Window().menuBar()->findChild<QAction*>("mmDonate");
  ASSERT_TRUE(clear && signedItem && donate);
  // The captions as written, with their menu letters marked.
  EXPECT_EQ(clear->text(), "&Clear Bits");
  EXPECT_EQ(clear->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_EQ(signedItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  EXPECT_EQ(donate->text(), "&Buy Me a Beer!");
}

// A click on the cell ends in its OnDragDrop. The first drop throws, and the exception's text must
// appear in a message box; the second runs to its end and shows that handlers are still called.
TEST_F(MainWindowTest, FailureInAHandlerIsShownAndTheProgramGoesOn) {
  TMaStaticText& bit = Form().Bit(0);
  int drops = 0;
  bit.OnDragOver = [](TMaStaticText&, TControl&, bool& accept) { accept = true; };
  bit.OnDragDrop = [&drops](TMaStaticText&, TControl&) {
    if (++drops == 1) throw std::runtime_error("Bad digit at position 3 in input");
  };
  QString shown;
  // Set up before the click, because a modal box opened during the click holds it up until the box
  // is closed.
  WhenModalShows([&shown](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    // Closing an unexpected modal lets the click return, so the test fails instead of hanging.
    if (box == nullptr) {
      ADD_FAILURE() << "not a message box";
      modal.close();
      return;
    }
    shown = box->text();
    box->accept();
  });
  Click("Bit0");
  EXPECT_EQ(shown, "Bad digit at position 3 in input");
  Click("Bit0");
  EXPECT_EQ(drops, 2);
}

TEST_F(MainWindowTest, NotesAndTheShownPageFollowTheModelBothWays) {
  auto& pages = dynamic_cast<QTabWidget&>(Widget("PageControlMemo"));
  auto& notes = dynamic_cast<QPlainTextEdit&>(Widget("MemoNotes"));
  EXPECT_EQ(pages.tabText(0), "Output");
  EXPECT_EQ(pages.tabText(1), "Notes");

  Form().PageControlMemo.SetActivePageIndex(1);
  EXPECT_EQ(pages.currentWidget(), &Widget("TabSheetNotes"));
  pages.setCurrentIndex(0);
  EXPECT_EQ(Form().PageControlMemo.ActivePageIndex(), 0);

  Form().MemoNotes.SetText("first line\nsecond 42");
  EXPECT_EQ(notes.toPlainText(), "first line\nsecond 42");
  // Puts the exclamation mark behind the 42, wherever setting the text left the cursor.
  notes.moveCursor(QTextCursor::End);
  QTest::keyClicks(&notes, "!");
  EXPECT_EQ(Form().MemoNotes.Text(), "first line\nsecond 42!");
  EXPECT_EQ(notes.toPlainText(), "first line\nsecond 42!");
}

TEST_F(MainWindowTest, FocusGoesWhereTheModelAsks) {
  Window().activateWindow();
  // Qt reports a focus widget only for the active window, so the focus checks below depend on
  // this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  Form().FocusControl(Form().EditDec);
  EXPECT_EQ(QApplication::focusWidget(), &Widget("EditDec"));
  Form().FocusControl(Form().PanelDec);
  EXPECT_EQ(QApplication::focusWidget(), &Widget("PanelDec"));
}

// The key flush after the out-of-range flash lets other events through while its handler runs;
// a close among them must not tear the controllers down under that handler.
TEST_F(MainWindowTest, ACloseDuringAHandlerWaitsUntilTheHandlerHasReturned) {
  bool createdAfterClose = false;
  // Created() is read inside the handler straight after close(), then again once the handler has
  // returned, and must be true both times.
  RunHandler([&] {
    Window().close();
    createdAfterClose = Form().App().Created();
  });
  EXPECT_TRUE(createdAfterClose);
  EXPECT_TRUE(Form().App().Created());
  // The teardown is left to the event loop, which this runs until the controllers are gone.
  QTRY_VERIFY(!Form().App().Created());
}

// The model keeps the outer width, a frame's border at either side of the client area.
TEST_F(MainWindowTest, CloseBoxRunsTheCloseQueryWithTheWindowsPlace) {
  // 812 + 2 * 4 = 820, the outer width expected at the end.
  Window().resize(812, Window().ClientHeight());
  QApplication::processEvents();
  EXPECT_TRUE(Window().close());
  // With no handler running, the teardown is done by the time close() returns.
  EXPECT_FALSE(Form().App().Created());
  EXPECT_EQ(Form().Width, 820);
}

}  // namespace
