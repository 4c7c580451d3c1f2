#include "DigitPanelFixture.h"

namespace {
class PopupMenuClosedTest : public DigitPanelFixture {
 protected:
  bool AnyRed() const {
    for (const auto& component : h.Form.Components())
      if (const auto* cell = dynamic_cast<const TMaStaticText*>(component.get()))
        if (cell->FontColor() == clRed) return true;
    return false;
  }

  // The pointer on a cell, a right click on it, and its menu dismissed.
  void HoverAndDismissMenu(TMaStaticText& cell) {
    cell.MouseEnter();
    cell.ContextPopup();
    h.Form.PopupMenuClosed();
  }
};
}  // namespace

TEST_F(PopupMenuClosedTest, EndsTheHoverOfTheCellWhoseMenuWasOpen) {
  for (TMaStaticText* cell : {&h.Form.Hex(5), &h.Form.Oct(3)}) {
    SCOPED_TRACE(cell->Name());
    Use(64);
    HoverAndDismissMenu(*cell);
    EXPECT_FALSE(AnyRed());
    EXPECT_EQ(h.Form.PanelBitValue.Caption(), "");
    EXPECT_EQ(h.Form.PanelHexValue.Caption(), "");
    EXPECT_EQ(h.Form.PanelOctValue.Caption(), "");
    EXPECT_TRUE(Marks().empty());
  }
  EXPECT_EQ(h.App.OctDigits->PopupCell, &h.Form.Oct(3)) << "kept after the menu closed";
}

// Opening either menu makes the other panel forget its cell, so each notice ends one hover:
// a second leave on the hexadecimal cell would mark its lines again.
TEST_F(PopupMenuClosedTest, TheRememberedCellMovesBetweenThePanels) {
  Use(64);
  HoverAndDismissMenu(h.Form.Hex(5));
  EXPECT_EQ(h.App.HexDigits->PopupCell, &h.Form.Hex(5));
  EXPECT_EQ(h.App.OctDigits->PopupCell, nullptr);

  HoverAndDismissMenu(h.Form.Oct(3));
  EXPECT_EQ(h.App.HexDigits->PopupCell, nullptr);
  EXPECT_EQ(h.App.OctDigits->PopupCell, &h.Form.Oct(3));
  EXPECT_TRUE(Marks().empty());
  EXPECT_FALSE(AnyRed());

  h.Form.Hex(5).ContextPopup();
  EXPECT_EQ(h.App.HexDigits->PopupCell, &h.Form.Hex(5));
  EXPECT_EQ(h.App.OctDigits->PopupCell, nullptr);
}

// The notice comes before the chosen item's click: the hover is over, and the choice marks the
// cell's lines in the rewritten log without painting anything red again.
TEST_F(PopupMenuClosedTest, ChoiceAfterTheNoticeMarksTheCellOnce) {
  Use(64);
  HoverAndDismissMenu(h.Form.Hex(5));
  h.Form.PopHex(10).Click();
  EXPECT_EQ(h.Form.Hex(5).Caption(), "A");
  EXPECT_EQ(Marks(), (std::map<int, int>{{21, 9}, {22, 9}, {23, 9}, {24, 9}}));
  EXPECT_FALSE(AnyRed());
  EXPECT_EQ(h.Form.PanelHexValue.Caption(), "");
}

TEST_F(PopupMenuClosedTest, WithNoRememberedCellNothingChanges) {
  Use(64);
  h.Form.Bit(5).MouseEnter();
  const std::map<int, int> marks = Marks();
  h.Form.PopupMenuClosed();
  EXPECT_EQ(Marks(), marks);
  EXPECT_EQ(h.Form.Bit(5).FontColor(), clRed);
  EXPECT_EQ(h.Form.PanelBitValue.Caption(), "Bit 5 = 0");
}

TEST_F(PopupMenuClosedTest, ANoticeDuringTeardownIsIgnored) {
  Use(64);
  h.Form.Hex(5).ContextPopup();
  h.Form.FormCloseQuery();
  h.Form.PopupMenuClosed();
  EXPECT_EQ(h.Form.Hex(5).FontColor(), clBlack);
}
