/*
 * Drives the bit, hexadecimal and octal cells of the running window with real mouse events and
 * checks what follows in the model and the other views. A test sets a width and a bit string,
 * clicks, drags or hovers by widget name, then reads the shown texts, text colours, log marks or
 * the model's bit string. Hover is state that lasts between steps: it colours cells, fills the
 * read-outs and marks the log until the pointer leaves or a menu closes. Pop-up tests must set up
 * their reaction before the right click that opens the menu.
 */
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "output/UnitMemo.h"
#include "panels/UnitDigits.h"
#include "qt/CellWidget.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {

class CellInteractionTest : public TProgramFixture {
 protected:
  // Unsigned reading keeps the decimal read-out positive when the top bit is set.
  CellInteractionTest() { Form().mmUnSignedNumber.Click(); }

  // The title is no cell, so moving there ends a hover.
  void MoveAway() { MoveTo("PanelDecTitle"); }
  void ShowOutput(TMenuItem& base) { base.Click(); }
  // The marked characters of the log, by line.
  std::map<int, int> MarkedLines() {
    // A line gets an entry at its first marked character, so an empty map means no mark in the
    // whole log.
    std::map<int, int> marked;
    const TMemo& memo = Form().MemoOut;
    for (int line = 0; line < memo.LineCount(); ++line)
      for (bool flag : memo.LineHighlight(line))
        if (flag) ++marked[line];
    return marked;
  }
  // Picks an item of the pop-up menu once it shows, by clicking it.
  void PickFromPopup(const char* item) {
    // Call this before the right click: the handler runs once the menu is up. The item is found by
    // its object name, not its caption.
    WhenPopupShows([item](QWidget& popup) {
      auto* menu = qobject_cast<QMenu*>(&popup);
      QAction* action = menu == nullptr ? nullptr : menu->findChild<QAction*>(item);
      if (action == nullptr) {
        ADD_FAILURE() << "no item " << item;
        // Closes the menu after the failure is noted, so that it does not stay open over the
        // window.
        popup.close();
        return;
      }
      // Clicks the middle of the item's own rectangle, so the choice takes the mouse path a user's
      // would.
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    });
  }
  // Reads the pop-up menu once it shows and dismisses it with Escape.
  void ReadPopup(std::vector<std::pair<QString, bool>>& items) {
    // Fills the caller's vector by reference when the menu shows, so the vector must still exist
    // then.
    WhenPopupShows([&items](QWidget& popup) {
      if (auto* menu = qobject_cast<QMenu*>(&popup))
        for (QAction* action : menu->actions())
          items.emplace_back(action->text(), action->isEnabled());
      QTest::keyClick(&popup, Qt::Key_Escape);
    });
  }
};

TEST_F(CellInteractionTest, ClickOnBit0ReachesTheOtherViews) {
  SetWidth(64);
  SetBits(std::string(64, '0'));
  Click("Bit0");
  EXPECT_EQ(Shown("Bit0"), "1");
  EXPECT_EQ(Shown("Hex0"), "1");
  EXPECT_EQ(Shown("Oct0"), "1");
  EXPECT_EQ(Shown("EditDec"), "1");
  Click("Bit0");
  EXPECT_EQ(Shown("Hex0"), "0");
  EXPECT_EQ(Shown("EditDec"), "0");
}

TEST_F(CellInteractionTest, PressOnOneBitAndReleaseOverAnotherTogglesOnlyThatOne) {
  SetWidth(16);
  SetBits(std::string(16, '0'));
  Press("Bit5");
  Release("Bit9");
  // The string starts with bit 15, so bit 9 is the seventh character. It is the second bit of
  // digit 2, which covers bits 11 to 8 and so shows 2.
  EXPECT_EQ(Form().App().Values->GetBitString(), "0000001000000000");
  EXPECT_EQ(Shown("Bit5"), "0");
  EXPECT_EQ(Shown("Bit9"), "1");
  EXPECT_EQ(Shown("Hex2"), "2");
}

TEST_F(CellInteractionTest, ReleaseAwayFromTheCellsDropsNothing) {
  SetWidth(8);
  SetBits("00000000");
  Press("Bit3");
  Release("PanelBitsTitle");
  Press("Bit3");
  Release("Bit9");  // disabled at width 8
  EXPECT_EQ(Form().App().Values->GetBitString(), "00000000");
}

TEST_F(CellInteractionTest, ShiftClickStepsAHexadecimalDigitDownAndWraps) {
  SetWidth(16);
  SetBits(std::string(16, '0'));
  // The click itself carries no modifier; the step down follows from this flag, which stays set
  // until it is cleared.
  Platform->ShiftDown = true;
  Click("hex3");
  EXPECT_EQ(Shown("hex3"), "F");
  EXPECT_EQ(Form().App().Values->GetBitString(), "1111000000000000");
  Platform->ShiftDown = false;
  // Without Shift the digit steps up, and F wraps to 0 as 0 wrapped to F before.
  Click("hex3");
  EXPECT_EQ(Shown("hex3"), "0");
}

TEST_F(CellInteractionTest, DigitChosenFromThePopupMenuSetsTheCell) {
  SetWidth(16);
  SetBits(std::string(16, '0'));
  PickFromPopup("popHex10");
  Click("Hex1", Qt::RightButton);
  EXPECT_EQ(Shown("Hex1"), "A");
  // Digit 1 covers bits 7 to 4; A is 1010 there, which makes 10100000, or 160.
  EXPECT_EQ(Form().App().Values->GetBitString(), "0000000010100000");
  EXPECT_EQ(Shown("EditDec"), "160");
}

TEST_F(CellInteractionTest, MenuClosedNoticeComesBeforeTheChosenItemsClick) {
  SetWidth(16);
  SetBits("0000000011000000");
  MoveTo("Hex1");
  ASSERT_EQ(Shown("PanelHexValue"), "C = 12");
  TMenuItem& item = Form().PopHex(7);
  // Keeps the form's own handler, so that the wrapper below can still carry out the choice after
  // taking its notes.
  const TMenuItem::TEvent chosen = item.OnClick;
  // Neither starting value matches what is expected below, so the test also fails when the handler
  // does not run.
  QString readOutAtClick = "not clicked";
  TColor cellColorAtClick = clRed;
  // The wrapper refers to locals of this test, so it must not be called after the test has ended.
  item.OnClick = [&](TMenuItem& sender) {
    readOutAtClick = Shown("PanelHexValue");
    cellColorAtClick = Form().Hex(1).FontColor();
    if (chosen) chosen(sender);
  };
  PickFromPopup("popHex7");
  Click("Hex1", Qt::RightButton);
  EXPECT_EQ(readOutAtClick, "");
  EXPECT_EQ(cellColorAtClick, clBlack);
  EXPECT_EQ(Shown("Hex1"), "7");
}

TEST_F(CellInteractionTest, PopupMenuShowsTheModelsCaptionsAndOnlyItsEnabledItems) {
  SetWidth(8);
  SetBits("00000000");
  std::vector<std::pair<QString, bool>> items;
  ReadPopup(items);
  Click("Oct2", Qt::RightButton);  // covers bits 8..6, of which 7 and 6 are within the width
  // Two bits within the width can show 0 to 3. Digits from 4 up need bit 8, so their items stay
  // visible but disabled.
  const std::vector<std::pair<QString, bool>> expected = {{"0", true},  {"1", true},  {"2", true},
                                                          {"3", true},  {"4", false}, {"5", false},
                                                          {"6", false}, {"7", false}};
  EXPECT_EQ(items, expected);
  EXPECT_EQ(Shown("Oct2"), "0");
}

// The menu marks the digit the cell shows, and the keyboard starts there.
TEST_F(CellInteractionTest, PopupMenuMarksTheShownDigit) {
  SetWidth(16);
  SetBits("0000000001110000");
  QStringList checked;
  QString active;
  WhenPopupShows([&](QWidget& popup) {
    if (auto* menu = qobject_cast<QMenu*>(&popup)) {
      for (QAction* action : menu->actions())
        if (action->isChecked()) checked << action->text();
      if (menu->activeAction() != nullptr) active = menu->activeAction()->text();
    }
    QTest::keyClick(&popup, Qt::Key_Escape);
  });
  Click("Hex1", Qt::RightButton);
  // Bits 7 to 4 are 0111, so digit 7 is the one item to be marked.
  EXPECT_EQ(checked, QStringList{"7"});
  EXPECT_EQ(active, "7");
  EXPECT_EQ(Shown("Hex1"), "7");
}

TEST_F(CellInteractionTest, DismissedPopupMenuEndsTheHover) {
  SetWidth(16);
  SetBits("0000000001110000");
  MoveTo("Hex1");
  ASSERT_EQ(Cell("Hex1").TextColor(), QColor(Qt::red));
  std::vector<std::pair<QString, bool>> items;
  ReadPopup(items);
  Click("Hex1", Qt::RightButton);
  // One item for each digit from 0 to F.
  EXPECT_EQ(items.size(), 16u);
  EXPECT_EQ(Cell("Hex1").TextColor(), QColor(Qt::black));
  EXPECT_EQ(Cell("Bit4").TextColor(), QColor(Qt::black));
  EXPECT_EQ(Shown("PanelHexValue"), "");
  EXPECT_EQ(Shown("PanelBitValue"), "");
}

// However the menu ends, once the pointer has gone the log carries no mark of the cell.
TEST_F(CellInteractionTest, APopupMenuLeavesNoMarkInTheLogOnceThePointerHasGone) {
  SetWidth(16);
  SetBits("0000000011000000");
  ShowOutput(Form().mmOutputHex);

  MoveTo("Hex1");
  ASSERT_EQ(MarkedLines(), (std::map<int, int>{{2, 19}}));
  std::vector<std::pair<QString, bool>> items;
  ReadPopup(items);
  Click("Hex1", Qt::RightButton);
  // Closing the menu leaves the pointer over the cell, so it has to be moved off before the log
  // can be judged.
  MoveAway();
  EXPECT_TRUE(MarkedLines().empty()) << "dismissed";

  MoveTo("Hex1");
  PickFromPopup("popHex7");
  Click("Hex1", Qt::RightButton);
  EXPECT_EQ(Shown("Hex1"), "7");
  MoveAway();
  EXPECT_TRUE(MarkedLines().empty()) << "chosen";
}

// The cells hear of the pointer crossing them while the button is held, so after the drop the
// cell released over is the one hovered, with its line marked, as after a plain click.
TEST_F(CellInteractionTest, DraggingAcrossCellsLeavesTheDropCellHovered) {
  SetWidth(16);
  SetBits(std::string(16, '0'));
  ShowOutput(Form().mmOutputDec);

  MoveTo("Bit5");
  Press("Bit5");
  MoveTo("Bit7");
  MoveTo("Bit9");
  Release("Bit9");
  EXPECT_EQ(Form().App().Values->GetBitString(), "0000001000000000");
  EXPECT_EQ(MarkedLines(), (std::map<int, int>{{10, 9}}));
  EXPECT_EQ(Shown("PanelBitValue"), "Bit 9 = 512");
  EXPECT_EQ(Cell("Bit9").TextColor(), QColor(Qt::red));
  for (const char* name : {"Bit5", "Bit7"}) EXPECT_EQ(Cell(name).TextColor(), QColor(Qt::black));

  MoveAway();
  EXPECT_TRUE(MarkedLines().empty());
  EXPECT_EQ(Shown("PanelBitValue"), "");

  // A release far from where the last move left the pointer.
  MoveTo("Bit5");
  Press("Bit5");
  // No move comes between press and release here, so the release alone must shift the hover to
  // Bit9. That bit is still set from the first drag, and the second drop clears it.
  Release("Bit9");
  EXPECT_EQ(Form().App().Values->GetBitString(), "0000000000000000");
  EXPECT_EQ(MarkedLines(), (std::map<int, int>{{10, 9}}));
  EXPECT_EQ(Cell("Bit5").TextColor(), QColor(Qt::black));
}

TEST_F(CellInteractionTest, HoverOnAHexadecimalCellPaintsItAndItsBitsRedAndFillsTheReadOuts) {
  SetWidth(16);
  SetBits("0000000011000000");
  MoveTo("Hex1");
  // Digit 1 covers bits 7 to 4, so those cells turn red with it.
  for (const char* name : {"Hex1", "Bit7", "Bit6", "Bit5", "Bit4"})
    EXPECT_TRUE(Paints(Cell(name), Qt::red)) << name;
  // The neighbours on both sides must stay as they are, which catches a range that is one bit too
  // wide.
  for (const char* name : {"Hex0", "Bit8", "Bit3"})
    EXPECT_FALSE(Paints(Cell(name), Qt::red)) << name;
  EXPECT_EQ(Shown("PanelHexValue"), "C = 12");
  EXPECT_EQ(Shown("PanelBitValue"), "1100 = 12");

  MoveAway();
  for (const char* name : {"Hex1", "Bit7", "Bit4"})
    EXPECT_FALSE(Paints(Cell(name), Qt::red)) << name;
  EXPECT_EQ(Shown("PanelHexValue"), "");
  EXPECT_EQ(Shown("PanelBitValue"), "");
}

}  // namespace
