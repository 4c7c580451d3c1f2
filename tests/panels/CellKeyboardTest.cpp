#include <string>
#include <vector>

#include "DigitPanelFixture.h"
#include "panels/CellKeyboard.h"

namespace {
using TMove = TCellKeyboard::TMove;
using TDigitKey = TCellKeyboard::TDigitKey;

// What the hover of a cell shows: the red cells, the three read-outs and the log's marks.
struct THoverView {
  std::vector<std::string> RedCells;
  std::string BitReadOut, HexReadOut, OctReadOut;
  std::map<int, int> Marks;
  bool operator==(const THoverView& other) const {
    return RedCells == other.RedCells && BitReadOut == other.BitReadOut &&
           HexReadOut == other.HexReadOut && OctReadOut == other.OctReadOut && Marks == other.Marks;
  }
};

void PrintTo(const THoverView& view, std::ostream* os) {
  *os << "red:";
  for (const std::string& name : view.RedCells) *os << ' ' << name;
  *os << " | " << view.BitReadOut << " | " << view.HexReadOut << " | " << view.OctReadOut
      << " | marks:";
  for (const auto& [line, width] : view.Marks) *os << ' ' << line << '/' << width;
}

class CellKeyboardTest : public DigitPanelFixture {
 protected:
  TMaStaticText& Cell(const std::string& name) {
    return *dynamic_cast<TMaStaticText*>(h.Form.FindComponent(name));
  }
  THoverView View() {
    THoverView view;
    for (const auto& component : h.Form.Components())
      if (const auto* cell = dynamic_cast<const TMaStaticText*>(component.get()))
        if (cell->FontColor() == clRed) view.RedCells.push_back(cell->Name());
    view.BitReadOut = h.Form.PanelBitValue.Caption();
    view.HexReadOut = h.Form.PanelHexValue.Caption();
    view.OctReadOut = h.Form.PanelOctValue.Caption();
    view.Marks = Marks();
    return view;
  }

  TCellKeyboard keys{h.Form};
};

struct TMoveCase {
  const char* Name;
  int Width;
  const char* From;
  TMove Move;
  const char* To;  // empty when the focus stays
  const char* Disabled = "";
};

void PrintTo(const TMoveCase& c, std::ostream* os) { *os << c.Name; }

class CellMoveTest : public CellKeyboardTest, public ::testing::WithParamInterface<TMoveCase> {};
}  // namespace

// The arrow keys go along a row and between the two bit rows, over enabled cells only.
TEST_P(CellMoveTest, LandsOnTheNextEnabledCell) {
  const TMoveCase& c = GetParam();
  Use(c.Width);
  if (*c.Disabled != '\0') Cell(c.Disabled).SetEnabled(false);
  const TMaStaticText* target = keys.Neighbour(Cell(c.From), c.Move);
  EXPECT_EQ(target == nullptr ? std::string() : target->Name(), c.To);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellMoveTest,
    ::testing::Values(TMoveCase{"LeftAlongTheLowRow", 64, "Bit0", TMove::Left, "Bit1"},
                      TMoveCase{"RightEndOfTheRow", 64, "Bit0", TMove::Right, ""},
                      TMoveCase{"LeftStopsAtTheRowEnd", 64, "Bit31", TMove::Left, ""},
                      TMoveCase{"LeftStopsAtTheWidth", 16, "Bit15", TMove::Left, ""},
                      TMoveCase{"RightSkipsADisabledCell", 64, "Bit4", TMove::Right, "Bit2",
                                "Bit3"},
                      TMoveCase{"UpToTheHighRow", 64, "Bit5", TMove::Up, "Bit37"},
                      TMoveCase{"DownToTheLowRow", 64, "Bit37", TMove::Down, "Bit5"},
                      TMoveCase{"UpFromTheHighRow", 64, "Bit37", TMove::Up, ""},
                      TMoveCase{"UpOntoADisabledBit", 16, "Bit5", TMove::Up, ""},
                      TMoveCase{"HomeOfTheCutRow", 16, "Bit3", TMove::Home, "Bit15"},
                      TMoveCase{"EndOfTheHighRow", 64, "Bit40", TMove::End, "Bit32"},
                      TMoveCase{"HexLeft", 8, "Hex0", TMove::Left, "Hex1"},
                      TMoveCase{"HexLeftAtTheWidth", 8, "Hex1", TMove::Left, ""},
                      TMoveCase{"HexHasOneRow", 64, "hex3", TMove::Down, ""},
                      TMoveCase{"OctalHomeAtEight", 8, "Oct0", TMove::Home, "Oct2"},
                      TMoveCase{"OctalEnd", 64, "Oct21", TMove::End, "Oct0"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Tab enters a panel at its first enabled cell, or at the cell that last held the focus while
// that cell is still enabled.
TEST_F(CellKeyboardTest, TabStopIsTheLastFocusedOrFirstEnabledCell) {
  Use(16);
  EXPECT_TRUE(keys.IsTabStop(h.Form.Bit(15)));
  EXPECT_FALSE(keys.IsTabStop(h.Form.Bit(63)));
  EXPECT_TRUE(keys.IsTabStop(h.Form.Hex(3)));
  EXPECT_TRUE(keys.IsTabStop(h.Form.Oct(5)));
  EXPECT_FALSE(keys.IsTabStop(h.Form.BinSpacer(1)));

  keys.FocusIn(h.Form.Bit(6));
  keys.FocusOut(h.Form.Bit(6));
  EXPECT_TRUE(keys.IsTabStop(h.Form.Bit(6)));
  EXPECT_FALSE(keys.IsTabStop(h.Form.Bit(15)));

  h.SelectWidth(4);
  EXPECT_TRUE(keys.IsTabStop(h.Form.Bit(3)));
  EXPECT_FALSE(keys.IsTabStop(h.Form.Bit(6)));
}

// The focus coming to a cell and going shows and ends exactly what the pointer's coming and
// going do, in every output base.
TEST_F(CellKeyboardTest, FocusHoversLikeThePointer) {
  for (char base : {'D', 'H', 'O'})
    for (const char* name : {"Bit3", "Bit14", "hex3", "Hex1", "Oct2", "Oct0"}) {
      SCOPED_TRACE(std::string(1, base) + " " + name);
      Use(16, false, base);
      SetValue(0xA5C3);
      TMaStaticText& cell = Cell(name);
      const THoverView idle = View();
      cell.MouseEnter();
      const THoverView pointed = View();
      cell.MouseLeave();
      ASSERT_EQ(View(), idle);

      keys.FocusIn(cell);
      EXPECT_EQ(View(), pointed);
      keys.FocusOut(cell);
      EXPECT_EQ(View(), idle);
    }
}

// One cell shows the hover at a time: the pointer's, else the focused one. A click under the
// pointer rewrites the log; the focused cell's mark comes back on the new log, and goes again.
TEST_F(CellKeyboardTest, PointerAndFocusNeverHoverTwoCells) {
  Use(16, false, 'D');
  TMaStaticText& focused = h.Form.Hex(1);
  TMaStaticText& pointed = h.Form.Bit(5);
  pointed.MouseEnter();
  const THoverView pointerView = View();
  pointed.MouseLeave();

  keys.FocusIn(focused);
  keys.Hover.PointerEntered(pointed);
  EXPECT_EQ(View(), pointerView);
  h.Click(pointed);
  keys.Hover.PointerLeft(pointed);
  EXPECT_EQ(h.Form.EditDec.Text(), "32");
  const THoverView focusView = View();
  EXPECT_EQ(focusView.RedCells, (std::vector<std::string>{"Bit4", "Bit5", "Bit6", "Bit7", "Hex1"}));
  EXPECT_EQ(focusView.Marks, (std::map<int, int>{{5, 9}, {6, 9}, {7, 9}, {8, 9}}));

  keys.FocusOut(focused);
  EXPECT_EQ(View(), THoverView{});
}

// A cell focused by a click leaves nothing shown once the pointer goes, as before the click;
// the first key on it shows its hover as the keyboard's focus does.
TEST_F(CellKeyboardTest, AClickedCellStaysQuietUntilAKeyActsOnIt) {
  for (const char* name : {"Bit3", "Hex1", "Oct2"}) {
    SCOPED_TRACE(name);
    Use(16, false, 'D');
    SetValue(0xA5C3);
    TMaStaticText& cell = Cell(name);
    const THoverView idle = View();
    keys.Hover.PointerEntered(cell);
    keys.FocusIn(cell, true);
    keys.Hover.PointerLeft(cell);
    EXPECT_EQ(View(), idle);

    keys.Activate(cell, false);
    EXPECT_FALSE(View() == idle) << "the key shows the hover";
    EXPECT_EQ(keys.Hover.Shown(), &cell);
    keys.FocusOut(cell);
    EXPECT_EQ(View(), idle) << "moved, no longer hovered";
  }
}

// The pointer over a cell never moves the keyboard focus, from the decimal entry or from a
// digit cell.
TEST_F(CellKeyboardTest, PointerNeverMovesTheFocus) {
  Use(16);
  h.Form.FocusControl(h.Form.EditDec);
  keys.Hover.PointerEntered(h.Form.Bit(3));
  keys.Hover.PointerLeft(h.Form.Bit(3));
  EXPECT_EQ(h.Form.ActiveControl(), &h.Form.EditDec);

  keys.FocusIn(h.Form.Hex(0));
  for (const char* name : {"Bit3", "Hex1", "Oct1"}) {
    keys.Hover.PointerEntered(Cell(name));
    keys.Hover.PointerLeft(Cell(name));
    EXPECT_EQ(h.Form.ActiveControl(), &h.Form.Hex(0)) << name;
  }

  keys.FocusOut(h.Form.Hex(0));
  h.Form.FocusControl(h.Form.EditDec);
  keys.Hover.PointerEntered(h.Form.Oct(1));
  EXPECT_EQ(h.Form.ActiveControl(), &h.Form.EditDec);
}

// Space or Enter is the click: a bit flips, a digit steps up, or down with Shift given with
// the key; the platform's Shift state, which a click reads, plays no part.
TEST_F(CellKeyboardTest, ActivateFlipsOrStepsAndStaysHovered) {
  Use(16, false, 'D');
  TMaStaticText& bit = h.Form.Bit(0);
  keys.FocusIn(bit);
  const THoverView before = View();
  keys.Activate(bit, false);
  EXPECT_EQ(h.Form.EditDec.Text(), "1");
  EXPECT_EQ(View().Marks, before.Marks);
  EXPECT_EQ(View().BitReadOut, "Bit 0 = 1");
  keys.FocusOut(bit);

  TMaStaticText& digit = h.Form.Hex(1);
  keys.FocusIn(digit);
  h.Platform.ShiftDown = true;
  keys.Activate(digit, false);
  EXPECT_EQ(digit.Caption(), "1");
  h.Platform.ShiftDown = false;
  keys.Activate(digit, true);
  keys.Activate(digit, true);
  EXPECT_EQ(digit.Caption(), "F");
  EXPECT_EQ(h.Form.EditDec.Text(), std::to_string(0xF1));
  EXPECT_EQ(View().Marks, (std::map<int, int>{{5, 9}, {6, 9}, {7, 9}, {8, 9}}));
  keys.FocusOut(digit);
  EXPECT_EQ(View(), THoverView{});
}

namespace {
struct TTypeCase {
  const char* Name;
  int Width;
  const char* Cell;
  char Key;
  TDigitKey Result;
  const char* Caption;  // the cell's caption afterwards
};

void PrintTo(const TTypeCase& c, std::ostream* os) { *os << c.Name; }

class CellTypeTest : public CellKeyboardTest, public ::testing::WithParamInterface<TTypeCase> {};
}  // namespace

// A typed digit up to MaxVal is the menu's choice; a larger one is refused and nothing
// changes; other keys are left to the window.
TEST_P(CellTypeTest, TypedDigitIsChosenWhenItFits) {
  const TTypeCase& c = GetParam();
  Use(c.Width, false, 'D');
  SetValue(0x11);
  TMaStaticText& cell = Cell(c.Cell);
  keys.FocusIn(cell);
  const THoverView before = View();
  const std::string bits = AllBits();

  EXPECT_EQ(keys.TypeDigit(cell, c.Key), c.Result);
  EXPECT_EQ(cell.Caption(), c.Caption);
  if (c.Result != TDigitKey::Set) {
    EXPECT_EQ(AllBits(), bits);
    EXPECT_EQ(View(), before);
    EXPECT_EQ(h.App.HexDigits->PopupCell, nullptr);
    EXPECT_EQ(h.App.OctDigits->PopupCell, nullptr);
    return;
  }
  // The cell stays hovered and shows its new digit, as entering it afresh would.
  keys.FocusOut(cell);
  EXPECT_EQ(View(), THoverView{});
  cell.MouseEnter();
  const THoverView entered = View();
  cell.MouseLeave();
  keys.FocusIn(cell);
  EXPECT_EQ(View(), entered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CellTypeTest,
    ::testing::Values(TTypeCase{"HexLetter", 16, "Hex2", 'c', TDigitKey::Set, "C"},
                      TTypeCase{"HexUpperLetter", 16, "Hex0", 'E', TDigitKey::Set, "E"},
                      TTypeCase{"OctalFits", 8, "Oct2", '3', TDigitKey::Set, "3"},
                      TTypeCase{"OctalAboveMaxVal", 8, "Oct2", '4', TDigitKey::Refused, "0"},
                      TTypeCase{"CutOctalAtFour", 4, "Oct1", '2', TDigitKey::Refused, "0"},
                      TTypeCase{"TopOctal", 64, "Oct21", '7', TDigitKey::Refused, "0"},
                      TTypeCase{"EightIsNoOctalDigit", 64, "Oct0", '8', TDigitKey::NotADigit, "1"},
                      TTypeCase{"LetterIsNoOctalDigit", 64, "Oct0", 'a', TDigitKey::NotADigit, "1"},
                      TTypeCase{"NoHexDigit", 64, "Hex0", 'g', TDigitKey::NotADigit, "1"},
                      TTypeCase{"BitCellTakesNoTwo", 64, "Bit0", '2', TDigitKey::NotADigit, "1"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Typing is a hex editor's overwrite mode: each digit sets its cell and the focus moves to the
// next lower enabled cell, so a number is typed as it is written; it stays on the lowest cell.
TEST_F(CellKeyboardTest, TypedDigitsFillTheCellsFromTheTop) {
  struct TEntryCase {
    const char* Name;
    int Width;
    const char* FirstCell;
    std::string Keys;
    std::uint64_t Value;
    const char* LastFocused;
  } cases[] = {
      {"hexadecimal", 32, "Hex7", "DEADBEEF", 0xDEADBEEF, "Hex0"},
      {"hexadecimal lower case", 16, "hex3", "beef", 0xBEEF, "Hex0"},
      {"octal from the cut top cell", 16, "Oct5", "177777", 0xFFFF, "Oct0"},
      {"bits", 8, "Bit7", "10100101", 0xA5, "Bit0"},
      {"bits across the two rows", 64, "Bit33", "1111", 0x3C0000000, "Bit29"},
      {"a refused digit keeps the focus", 8, "Oct2", "4", 0, "Oct2"},
  };
  for (const TEntryCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Use(c.Width);
    SetValue(0);
    keys.FocusIn(Cell(c.FirstCell));
    for (const char key : c.Keys) {
      auto* focused = dynamic_cast<TMaStaticText*>(h.Form.ActiveControl());
      ASSERT_NE(focused, nullptr);
      keys.TypeDigit(*focused, key);
      // The window moves its focus as the model asks, and tells the cells.
      auto* next = dynamic_cast<TMaStaticText*>(h.Form.ActiveControl());
      ASSERT_NE(next, nullptr);
      if (next == focused) continue;
      keys.FocusOut(*focused);
      keys.FocusIn(*next);
    }
    EXPECT_EQ(h.Form.EditDec.Text(), std::to_string(c.Value));
    EXPECT_EQ(h.Form.ActiveControl()->Name(), c.LastFocused);
    keys.FocusOut(Cell(c.LastFocused));
  }
}

// Backspace moves the focus up one cell and changes nothing; the top cell keeps it.
TEST_F(CellKeyboardTest, BackspaceMovesUpOneCell) {
  Use(8);
  SetValue(0x5A);
  keys.FocusIn(h.Form.Hex(0));
  keys.StepBack(h.Form.Hex(0));
  EXPECT_EQ(h.Form.ActiveControl(), &h.Form.Hex(1));
  keys.StepBack(h.Form.Hex(1));
  EXPECT_EQ(h.Form.ActiveControl(), &h.Form.Hex(1));
  keys.StepBack(h.Form.Bit(0));
  EXPECT_EQ(h.Form.ActiveControl(), &h.Form.Bit(1));
  EXPECT_EQ(h.Form.EditDec.Text(), "90");
}

// Keys that arrive while the window closes find the panels gone and change nothing.
TEST_F(CellKeyboardTest, KeysAfterTheCloseDoNothing) {
  Use(16);
  TMaStaticText& digit = h.Form.Hex(0);
  keys.FocusIn(digit);
  h.Form.FormCloseQuery();
  keys.Activate(digit, false);
  keys.Activate(h.Form.Bit(0), false);
  EXPECT_EQ(keys.TypeDigit(digit, '5'), TDigitKey::NotADigit);
  keys.FocusOut(digit);
  EXPECT_EQ(AllBits(), std::string(64, '0'));
  EXPECT_EQ(digit.Caption(), "0");
}
