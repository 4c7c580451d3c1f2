/*
 * Clicks, right-clicks and hovers over the hexadecimal and octal digit cells, and checks what that
 * does to the bits, the decimal entry, the log and the paint. The cells belong to the window
 * inside the fixture's harness, so a test first picks a width and usually a value, acts on a cell,
 * and then reads the other views. Two tables feed the parameterised tests for stepping and for
 * hovering; the other tests are written out or loop over short lists of their own. Many cases
 * concern octal cells that the width cuts, since none of 4, 8, 16, 32 and 64 is a multiple of
 * three.
 */
#include <cstdint>
#include <set>
#include <string>

#include "DigitPanelFixture.h"

namespace {
class HexOctPanelTest : public DigitPanelFixture {
 protected:
  // The names of the cells painted red.
  std::set<std::string> RedCells() const {
    std::set<std::string> names;
    // Components of other types fail the cast and are skipped. Bit cells pass it too, so a hover's
    // bits are collected beside its digit.
    for (const auto& component : h.Form.Components())
      if (const auto* cell = dynamic_cast<const TMaStaticText*>(component.get()))
        if (cell->FontColor() == clRed) names.insert(cell->Name());
    return names;
  }
};

// Takes uppercase digits only: 'C' gives 67 - 65 + 10 = 12, while a lowercase letter would come
// out 32 too high.
int DigitValue(char digit) { return digit <= '9' ? digit - '0' : digit - 'A' + 10; }

struct TStepCase {
  // Becomes the last part of the test's name, so it must be unique in its table and hold no blanks
  // or punctuation.
  const char* Name;
  int Width;
  char Panel;
  int Digit;
  bool Shift;
  // The captions after each click, starting from 0.
  const char* Steps;
};

// GoogleTest finds this by the argument's namespace, so it has to stay in the same one as the
// struct; without it a failure would print the raw bytes of the case.
void PrintTo(const TStepCase& c, std::ostream* os) { *os << c.Name; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DigitStepTest : public HexOctPanelTest, public ::testing::WithParamInterface<TStepCase> {};
}  // namespace

// A click steps up and a Shift-click down, both wrapping within the digits the cell may show;
// the value changes by that one digit in every view.
TEST_P(DigitStepTest, StepsAndWrapsWithinMaxVal) {
  const TStepCase& c = GetParam();
  Use(c.Width);
  h.Platform.ShiftDown = c.Shift;
  TMaStaticText& cell = DigitCell(c.Panel, c.Digit);
  // The cell is not reset between clicks, so each expected caption builds on the one before.
  // "12301" means 0 to 1, 2, 3, then the wrap to 0, then 1 again.
  for (const char* step = c.Steps; *step != '\0'; ++step) {
    SCOPED_TRACE(std::string("expecting ") + *step);
    h.Click(cell);
    EXPECT_EQ(cell.Caption(), std::string(1, *step));
    EXPECT_EQ(cell.CurrentVal, DigitValue(*step));
    // The value starts at 0 and only this digit changes, so the whole number is the digit shifted
    // to its place. The cast comes before the shift because the upper digits do not fit in an int:
    // F in Hex15 is 15 shifted by 60.
    EXPECT_EQ(h.Form.EditDec.Text(), std::to_string(std::uint64_t(DigitValue(*step)) << cell.Tag));
  }
}

// A cut octal cell keeps only the bits below the width. Oct2 starts at bit 6, so at width 8 it has
// bits 6 and 7 and wraps after 3; Oct5 at width 16 has bit 15 alone and wraps after 1; Oct10 at
// width 32 has bits 30 and 31. Oct21 has bit 63 alone even at the full width.
INSTANTIATE_TEST_SUITE_P(
    Cases, DigitStepTest,
    ::testing::Values(TStepCase{"Hex64Up", 64, 'H', 0, false, "123456789ABCDEF0"},
                      TStepCase{"Hex64Down", 64, 'H', 0, true, "FEDCBA9876543210"},
                      TStepCase{"Hex4Down", 4, 'H', 0, true, "FE"},
                      TStepCase{"TopHex64Down", 64, 'H', 15, true, "FE"},
                      TStepCase{"Oct4CutUp", 4, 'O', 1, false, "101"},
                      TStepCase{"Oct4CutDown", 4, 'O', 1, true, "101"},
                      TStepCase{"Oct8CutUp", 8, 'O', 2, false, "12301"},
                      TStepCase{"Oct8CutDown", 8, 'O', 2, true, "32103"},
                      TStepCase{"Oct16CutUp", 16, 'O', 5, false, "101"},
                      TStepCase{"Oct16CutDown", 16, 'O', 5, true, "10"},
                      TStepCase{"Oct32CutUp", 32, 'O', 10, false, "12301"},
                      TStepCase{"Oct32CutDown", 32, 'O', 10, true, "3210"},
                      TStepCase{"Oct64TopUp", 64, 'O', 21, false, "101"},
                      TStepCase{"Oct64TopDown", 64, 'O', 21, true, "10"},
                      TStepCase{"Oct64WholeDown", 64, 'O', 20, true, "76543210"}),
    [](const ::testing::TestParamInfo<TStepCase>& info) { return info.param.Name; });

// Above a width that cuts an octal cell, the rest of its group is written too, as 0: the octal
// click writes whole groups of three bits. A hexadecimal click leaves the hidden bits alone.
TEST_F(HexOctPanelTest, ClickWritesHiddenBitsOnlyInTheCutOctalGroup) {
  // Each string is 64 minus the width long, and its zeros are the hidden part of the cut group. At
  // width 4, Oct1 stands for bits 3 to 5, so bits 5 and 4 become 0 and the 58 above stay 1; at
  // width 8 only bit 8 is lost.
  struct {
    int Width;
    char Panel;
    // The hidden bits, Bit63 first, after the click: all were 1.
    std::string HiddenAfter;
  } const cases[] = {
      {4, 'O', std::string(58, '1') + "00"},  {8, 'O', std::string(55, '1') + "0"},
      {16, 'O', std::string(46, '1') + "00"}, {32, 'O', std::string(31, '1') + "0"},
      {8, 'H', std::string(56, '1')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.Width) + " panel " + c.Panel);
    Use(64);
    SetValue(~0ull);
    // Narrowing must come after the ones are set, and must not go through Use, which would zero
    // the bit cells again.
    h.SelectWidth(c.Width);
    // The clicked cell is digit 0, not the cut one: the click writes the cut group although
    // another cell was stepped.
    h.Click(DigitCell(c.Panel, 0));
    EXPECT_EQ(AllBits().substr(0, static_cast<size_t>(64 - c.Width)), c.HiddenAfter);
  }
}

// A click builds the value from the enabled cells; a menu choice from every cell, so the
// hidden bits take what the disabled cells show.
TEST_F(HexOctPanelTest, MenuChoiceRewritesHiddenBitsAndClickDoesNot) {
  for (char panel : {'H', 'O'}) {
    SCOPED_TRACE(std::string("panel ") + panel);
    Use(64);
    SetValue(0);
    h.SelectWidth(8);
    // Only the captions of the bits change here. The digit cells above the width still show 0, so
    // bits and digits disagree, and the test can tell which of them an action reads.
    for (int n = 8; n < 64; ++n) h.Form.Bit(n).SetCaption("1");
    TMaStaticText& cell = DigitCell(panel, 1);

    // The octal click also writes the top bit of the cut Oct2's group.
    h.Click(cell);
    EXPECT_EQ(AllBits().substr(0, 56),
              std::string(panel == 'H' ? 56 : 55, '1') + std::string(panel == 'H' ? 0 : 1, '0'));

    cell.ContextPopup();
    h.Form.PopupMenuClosed();
    (panel == 'H' ? h.Form.PopHex(2) : h.Form.PopOct(2)).Click();
    EXPECT_EQ(cell.Caption(), "2");
    // Unlike the click, the choice clears all 56 hidden bits, because the disabled digit cells
    // still show 0.
    EXPECT_EQ(AllBits().substr(0, 56), std::string(56, '0'));
    // Back at the full width the decimal entry covers the formerly hidden bits as well, so a
    // leftover 1 would show. What remains is the digit 2 in place 1: 2 * 16 = 32 or 2 * 8 = 16.
    h.SelectWidth(64);
    EXPECT_EQ(h.Form.EditDec.Text(), panel == 'H' ? "32" : "16");
  }
}

TEST_F(HexOctPanelTest, MenuChoiceSetsTheCellAndTheValue) {
  Use(64);
  h.Form.Hex(0).ContextPopup();
  h.Form.PopupMenuClosed();
  h.Form.PopHex(12).Click();
  EXPECT_EQ(h.Form.Hex(0).Caption(), "C");
  EXPECT_EQ(h.Form.Hex(0).CurrentVal, 12);
  EXPECT_EQ(h.Form.EditDec.Text(), "12");

  // All 22 octal digits make 66 bits; the top two fall away.
  h.Form.Oct(21).ContextPopup();
  h.Form.PopupMenuClosed();
  h.Form.PopOct(1).Click();
  // This is 2^63 + 12. The 12 was chosen on the hexadecimal side, and survives the octal choice
  // only because the octal cells had followed it, showing 1 and 4 in Oct1 and Oct0.
  EXPECT_EQ(h.Form.EditDec.Text(), "9223372036854775820");
  EXPECT_EQ(h.HexText(), "800000000000000C");
}

TEST_F(HexOctPanelTest, ChoosingTheShownDigitKeepsTheValueAndRewritesTheLog) {
  Use(8);
  SetValue(0x5A);
  // The value will not change, so only the replacement of this planted text proves that the log
  // was written again.
  h.Form.MemoOut.SetLine(5, "stale");
  h.Form.Hex(1).MouseEnter();
  h.Form.Hex(1).ContextPopup();
  h.Form.PopupMenuClosed();
  h.Form.PopHex(5).Click();
  EXPECT_EQ(h.Bits(), "01011010");
  EXPECT_EQ(h.Form.MemoOut.GetLine(5), "  Bit 4 = 16");
  EXPECT_EQ(Marks(), (std::map<int, int>{{5, 8}, {6, 8}, {7, 8}, {8, 8}}));
}

// The menu offers the digits up to the cell's MaxVal; 0 and 1 always. The rows run in order
// on one window, so a later row also shows that items disabled before are enabled again.
TEST_F(HexOctPanelTest, PopupEnablesTheDigitsUpToMaxVal) {
  struct {
    int Width;
    char Panel;
    int Digit;
    const char* Enabled;
  } const cases[] = {
      {64, 'H', 5, "1111111111111111"}, {4, 'H', 0, "1111111111111111"}, {4, 'O', 1, "11000000"},
      {4, 'O', 0, "11111111"},          {8, 'O', 2, "11110000"},         {16, 'O', 5, "11000000"},
      {32, 'O', 10, "11110000"},        {64, 'O', 21, "11000000"},       {64, 'O', 20, "11111111"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.Panel) + std::to_string(c.Digit) + " at " +
                 std::to_string(c.Width));
    // Only the width is changed between rows; the menus keep the state that the previous row left
    // in them.
    h.SelectWidth(c.Width);
    TMaStaticText& cell = DigitCell(c.Panel, c.Digit);
    TPopupMenu& menu = c.Panel == 'H' ? h.Form.PopupMenuHex : h.Form.PopupMenuOct;
    EXPECT_EQ(cell.ContextPopup(), &menu);
    std::string enabled;
    // One character for each item, digit 0 first, so "11110000" allows 0 to 3. The items are read
    // after the popup because cells of a panel share one menu, which has to fit the cell it was
    // opened on.
    for (const TMenuItem* item : menu.Items) enabled += item->Enabled() ? '1' : '0';
    EXPECT_EQ(enabled, c.Enabled);
  }
}

namespace {
struct THoverCase {
  const char* Name;
  int Width;
  char Panel;
  int Digit;
  std::uint64_t Value;
  const char* PanelReadOut;
  const char* BitReadOut;
  std::set<std::string> Red;
  // Every cell that leaving must paint black again.
  std::set<std::string> Touched;
};

void PrintTo(const THoverCase& c, std::ostream* os) { *os << c.Name; }

class DigitHoverTest : public HexOctPanelTest, public ::testing::WithParamInterface<THoverCase> {};
}  // namespace

TEST_P(DigitHoverTest, PaintsTheCellAndItsBitsAndShowsTheDigit) {
  const THoverCase& c = GetParam();
  Use(c.Width);
  SetValue(c.Value);
  TMaStaticText& cell = DigitCell(c.Panel, c.Digit);
  TPanel& readOut = c.Panel == 'H' ? h.Form.PanelHexValue : h.Form.PanelOctValue;
  // The focus is put in a known place first, so that the check after entering can notice if it
  // moved.
  h.Form.FocusControl(h.Form.EditDec);
  cell.MouseEnter();
  EXPECT_EQ(readOut.Caption(), c.PanelReadOut);
  EXPECT_EQ(h.Form.PanelBitValue.Caption(), c.BitReadOut);
  // The sets must be equal, so a stray red cell fails the test just as a missing one does.
  EXPECT_EQ(RedCells(), c.Red);
  EXPECT_EQ(h.Form.ActiveControl(), &h.Form.EditDec) << "the pointer moves no focus";

  // Leaving paints black also the linked bits it did not paint red, such as a cut cell's bit
  // above the width.
  for (const std::string& name : c.Touched)
    dynamic_cast<TMaStaticText&>(*h.Form.FindComponent(name)).SetFontColor(clRed);
  cell.MouseLeave();
  EXPECT_EQ(readOut.Caption(), "");
  EXPECT_EQ(h.Form.PanelBitValue.Caption(), "");
  EXPECT_TRUE(RedCells().empty());
}

// The values place one digit under the pointer: 7 shifted by 36 lands in Hex9, which starts at bit
// 9 * 4. In OctCut, 0x80 sets bit 7 of a cell left with bits 7 and 6, so it reads "10 = 2"; Bit8
// is never red there, yet is among the touched. A letter is shown with its decimal value, a digit
// up to 9 by itself.
INSTANTIATE_TEST_SUITE_P(Cases, DigitHoverTest,
                         ::testing::Values(THoverCase{"HexLetter",
                                                      64,
                                                      'H',
                                                      0,
                                                      0xC,
                                                      "C = 12",
                                                      "1100 = 12",
                                                      {"Hex0", "Bit3", "Bit2", "Bit1", "Bit0"},
                                                      {"Hex0", "Bit3", "Bit2", "Bit1", "Bit0"}},
                                           THoverCase{"HexDigit",
                                                      64,
                                                      'H',
                                                      9,
                                                      0x7ull << 36,
                                                      "7",
                                                      "0111 = 7",
                                                      {"Hex9", "Bit39", "Bit38", "Bit37", "Bit36"},
                                                      {"Hex9", "Bit39", "Bit38", "Bit37", "Bit36"}},
                                           THoverCase{"OctCut",
                                                      8,
                                                      'O',
                                                      2,
                                                      0x80,
                                                      "2",
                                                      "10 = 2",
                                                      {"Oct2", "Bit7", "Bit6"},
                                                      {"Oct2", "Bit8", "Bit7", "Bit6"}},
                                           THoverCase{"OctTop",
                                                      64,
                                                      'O',
                                                      21,
                                                      1ull << 63,
                                                      "1",
                                                      "1 = 1",
                                                      {"Oct21", "Bit63"},
                                                      {"Oct21", "Bit63"}},
                                           THoverCase{"OctWhole",
                                                      64,
                                                      'O',
                                                      20,
                                                      5ull << 60,
                                                      "5",
                                                      "101 = 5",
                                                      {"Oct20", "Bit62", "Bit61", "Bit60"},
                                                      {"Oct20", "Bit62", "Bit61", "Bit60"}}),
                         [](const ::testing::TestParamInfo<THoverCase>& info) {
                           return info.param.Name;
                         });

TEST_F(HexOctPanelTest, EnteringWithAnEmptyDecimalEntryPutsZeroThere) {
  for (char panel : {'H', 'O'}) {
    Use(8);
    h.Form.EditDec.SetText("");
    DigitCell(panel, 0).MouseEnter();
    EXPECT_EQ(h.Form.EditDec.Text(), "0") << panel;
    // Ends the hover, so that the next panel's round does not begin with the pointer still on this
    // cell.
    DigitCell(panel, 0).MouseLeave();
  }
}

// Only the octal panel scrolls the log again when the pointer leaves.
TEST_F(HexOctPanelTest, LeavingScrollsTheLogOnlyFromTheOctalPanel) {
  Use(64);
  h.Form.mmAutoScroll.SetChecked(true);
  int scrolls = 0;
  h.Form.MemoOut.SetObserver([&scrolls](TChange change) {
    if (change == TChange::ScrollToCaret) ++scrolls;
  });
  for (char panel : {'H', 'O'}) {
    TMaStaticText& cell = DigitCell(panel, 3);
    cell.MouseEnter();
    // Entering may scroll the log too; zeroing the count here leaves only what leaving causes.
    scrolls = 0;
    cell.MouseLeave();
    EXPECT_EQ(scrolls, panel == 'O' ? 1 : 0) << panel;
  }
}
