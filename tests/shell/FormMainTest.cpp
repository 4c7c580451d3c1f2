/*
 * Checks the main form's controls against rules worked out from each cell's number, then its menus
 * and the digit arrays that index the cells. Tests that build the harness with false look at the
 * form as described, before a width is chosen or the settings are loaded; the width and array
 * tests need the default harness, where the controllers are at work. Bits are numbered from 0 at
 * the least significant end, while the arrays count from 1 at the most significant end, and the
 * tests tie the two numberings together.
 */
#include <gtest/gtest.h>

#include "Harness.h"

namespace {

// What every digit cell must carry, by kind, from the cell's own number.
struct TExpectedCell {
  std::string Name;
  // The lowest bit the cell covers.
  int Tag;
  // The highest bit covered for hexadecimal and octal cells, but for a bit cell its index from the
  // most significant end: bit 5 has 64 - 5 = 59.
  int Tag2;
  int MaxVal;
  std::string Hint;
  std::vector<std::string> Links;  // HexBit0.. or OctBit0.., least significant first
  // Null for bit cells, which have no digit menu.
  const TPopupMenu* Popup;
};

// Tells a hexadecimal cell by its first HexBit link and returns four names for it. Any other cell
// gives its three OctBit links, so a bit cell yields "none" three times. An empty link keeps its
// place in the list, which lets the caller check the slot a bit sits in as well as its name.
std::vector<std::string> LinkNames(const TMaStaticText& cell) {
  std::vector<std::string> names;
  const bool hex = cell.HexBit[0] != nullptr;
  if (hex)
    for (const TMaStaticText* bit : cell.HexBit) names.push_back(bit ? bit->Name() : "none");
  else
    for (const TMaStaticText* bit : cell.OctBit) names.push_back(bit ? bit->Name() : "none");
  return names;
}

void ExpectCell(const TMaStaticText& cell, const TExpectedCell& expected) {
  // Names the cell in each failure, since the callers run this in loops over up to 64 cells.
  SCOPED_TRACE(expected.Name);
  EXPECT_EQ(cell.Name(), expected.Name);
  EXPECT_EQ(cell.Caption(), "0");
  EXPECT_TRUE(cell.Enabled());
  EXPECT_EQ(cell.Tag, expected.Tag);
  EXPECT_EQ(cell.Tag2, expected.Tag2);
  EXPECT_EQ(cell.MaxVal, expected.MaxVal);
  EXPECT_EQ(cell.CurrentVal, 0);
  EXPECT_EQ(cell.Hint(), expected.Hint);
  EXPECT_EQ(LinkNames(cell), expected.Links);
  EXPECT_EQ(cell.PopupMenu, expected.Popup);
  EXPECT_TRUE(cell.StartsDrag);
}

std::string Number(int n) { return std::to_string(n); }

}  // namespace

TEST(FormMainCells, EveryBitCellCarriesItsNumber) {
  THarness harness(false);
  for (int n = 0; n < 64; ++n) {
    ExpectCell(
        harness.Form.Bit(n),
        {"Bit" + Number(n), n, 64 - n, 0, "Bit " + Number(n), {"none", "none", "none"}, nullptr});
  }
}

TEST(FormMainCells, EveryHexCellCoversFourBits) {
  THarness harness(false);
  for (int d = 0; d < 16; ++d) {
    // Digit 9 starts at bit 36 and ends at bit 39, so its hint reads "Bits 39..36".
    const int low = 4 * d;
    // Digit 3 is named with a small h, and lookup by name depends on that spelling.
    ExpectCell(harness.Form.Hex(d), {d == 3 ? "hex3" : "Hex" + Number(d),
                                     low,
                                     low + 3,
                                     15,
                                     "Bits " + Number(low + 3) + ".." + Number(low),
                                     {"Bit" + Number(low), "Bit" + Number(low + 1),
                                      "Bit" + Number(low + 2), "Bit" + Number(low + 3)},
                                     &harness.Form.PopupMenuHex});
    EXPECT_EQ(harness.Form.Hex(d).Tag4, 16);
  }
}

TEST(FormMainCells, EveryOctalCellCoversThreeBitsButTheTopOne) {
  THarness harness(false);
  // Stops before the last cell: 21 digits of three bits cover bits 0 to 62, which leaves bit 63
  // alone for digit 21.
  for (int d = 0; d < 21; ++d) {
    const int low = 3 * d;
    ExpectCell(harness.Form.Oct(d),
               {"Oct" + Number(d),
                low,
                low + 2,
                7,
                "Bits " + Number(low + 2) + ".." + Number(low),
                {"Bit" + Number(low), "Bit" + Number(low + 1), "Bit" + Number(low + 2)},
                &harness.Form.PopupMenuOct});
  }
  // The one bit hangs on the last link, and the two lower links are null. Code that walks OctBit
  // has to allow for that, and an empty first link does not mean that the cell has no bits. With
  // one bit the largest digit is 1.
  ExpectCell(harness.Form.Oct(21),
             {"Oct21", 63, 63, 1, "Bit 63", {"none", "none", "Bit63"}, &harness.Form.PopupMenuOct});
  // The top cell is included: its Tag4 is 8 like the others', although its MaxVal is only 1.
  for (int d = 0; d < 22; ++d) EXPECT_EQ(harness.Form.Oct(d).Tag4, 8);
}

TEST(FormMainCells, ExamplesReadAsDocumented) {
  THarness harness(false);
  const TMaStaticText& bit5 = harness.Form.Bit(5);
  EXPECT_EQ(bit5.Tag, 5);
  EXPECT_EQ(bit5.Tag2, 59);
  EXPECT_EQ(bit5.Hint(), "Bit 5");
  const TMaStaticText& hex9 = harness.Form.Hex(9);
  EXPECT_EQ(hex9.Tag, 36);
  EXPECT_EQ(hex9.Tag2, 39);
  EXPECT_EQ(hex9.HexBit[0], &harness.Form.Bit(36));
  EXPECT_EQ(hex9.HexBit[3], &harness.Form.Bit(39));
  EXPECT_EQ(hex9.Hint(), "Bits 39..36");
  EXPECT_EQ(harness.Form.Oct(20).Hint(), "Bits 62..60");
}

TEST(FormMainCells, SpacersShowADashAndOnlyTheFirstBinarySpacerDrags) {
  THarness harness(false);
  for (int n = 1; n <= 6; ++n) {
    const TMaStaticText& spacer = harness.Form.BinSpacer(n);
    EXPECT_EQ(spacer.Name(), "BinSpacer" + Number(n));
    EXPECT_EQ(spacer.Caption(), "-");
    EXPECT_EQ(spacer.MaxVal, 0);
    // One binary spacer can start a drag, yet no spacer has a drag-over handler, so none of them
    // takes part as a target.
    EXPECT_EQ(spacer.StartsDrag, n == 1);
    EXPECT_FALSE(spacer.OnDragOver);
  }
  for (int n = 1; n <= 7; ++n) {
    const TMaStaticText& spacer = harness.Form.HexSpacer(n);
    EXPECT_EQ(spacer.Name(), "HexSpacer" + Number(n));
    EXPECT_EQ(spacer.Caption(), "-");
    EXPECT_FALSE(spacer.StartsDrag);
    EXPECT_FALSE(spacer.OnDragOver);
  }
}

TEST(FormMainCells, PopupItemsCarryTheirDigit) {
  THarness harness(false);
  const std::string digits = "0123456789ABCDEF";
  for (int n = 0; n < 16; ++n) {
    EXPECT_EQ(harness.Form.PopHex(n).Name(), "popHex" + Number(n));
    EXPECT_EQ(harness.Form.PopHex(n).Caption(), digits.substr(static_cast<size_t>(n), 1));
    EXPECT_EQ(harness.Form.PopHex(n).Tag, n);
    // The position in the menu equals the digit, so Items and Tag can both be used to find the
    // value.
    EXPECT_EQ(harness.Form.PopupMenuHex.Items[static_cast<size_t>(n)], &harness.Form.PopHex(n));
  }
  for (int n = 0; n < 8; ++n) {
    EXPECT_EQ(harness.Form.PopOct(n).Caption(), digits.substr(static_cast<size_t>(n), 1));
    EXPECT_EQ(harness.Form.PopOct(n).Tag, n);
  }
}

TEST(FormMainLookup, FindsControlsByTheirNames) {
  THarness harness(false);
  TFormMain& form = harness.Form;
  EXPECT_EQ(form.FindComponent("hex3"), &form.Hex(3));
  // Lookup distinguishes case, so the name must be spelled exactly as the control carries it.
  EXPECT_EQ(form.FindComponent("Hex3"), nullptr);
  EXPECT_EQ(form.FindComponent("Oct21"), &form.Oct(21));
  EXPECT_EQ(form.FindComponent("popHex15"), &form.PopHex(15));
  EXPECT_EQ(form.FindComponent("EditDec"), &form.EditDec);
  EXPECT_EQ(form.FindComponent("mm8BitWidth"), &form.mm8BitWidth);
  EXPECT_EQ(form.FindComponent("JvComputerInfo"), &form.JvComputerInfo);
  EXPECT_EQ(form.FindComponent("NoSuchControl"), nullptr);
}

TEST(FormMainInitialState, IsTheFormDescription) {
  THarness harness(false);
  TFormMain& form = harness.Form;
  EXPECT_EQ(form.EditDec.Text(), "0");
  EXPECT_FALSE(form.SettingsLoaded);
  for (TMenuItem* item :
       {&form.mm4BitWidth, &form.mm8BitWidth, &form.mm16BitWidth, &form.mm32BitWidth,
        &form.mm64BitWidth, &form.mmUnSignedNumber, &form.mmSignedNumber, &form.mmOutputHex,
        &form.mmOutputOct, &form.mmOutputDec, &form.mmAutoScroll, &form.mmAlwaysOnTop})
    EXPECT_FALSE(item->Checked()) << item->Name();
  // Word wrap is the one option that starts checked; the widths, signs and outputs start with no
  // choice made.
  EXPECT_TRUE(form.mmWordWrapNotes.Checked());
  for (TMenuItem* option : {&form.mmAutoScroll, &form.mmWordWrapNotes, &form.mmAlwaysOnTop})
    EXPECT_TRUE(option->AutoCheck) << option->Name();
  // Unlike the three options above, an output item does not flip itself on a click.
  EXPECT_FALSE(form.mmOutputDec.AutoCheck);
  EXPECT_EQ(form.PanelSumTitle.Caption(), "");
  EXPECT_EQ(form.StatusPaneMain.Caption(), "");
  // A memo without text still counts one line.
  EXPECT_EQ(form.MemoOut.LineCount(), 1);
  EXPECT_EQ(form.MemoOut.Font(), (TFont{"Courier New", 8}));
  EXPECT_EQ(form.MemoNotes.Font(), (TFont{"Tahoma", 8}));
  EXPECT_EQ(form.MemoOut.Font().Color, clWindowText);
}

// Each width pane and width item shows the width it selects, and the sign items keep it.
TEST(FormMainMenus, EveryWidthControlSelectsTheWidthItsCaptionNames) {
  THarness harness;
  TFormMain& form = harness.Form;
  // Measures the width by the length of the bit text, independently of which menu item is checked.
  const auto widthShown = [&] {
    return static_cast<int>(harness.App.Values->GetBitString().size());
  };
  // The order jumps between wide and narrow, so each click has to change the width; in ascending
  // order a control that did nothing would be noticed too, but shrinking would go untested.
  for (TPane* pane :
       {&form.Btn64Bit, &form.Btn4Bit, &form.Btn32Bit, &form.Btn8Bit, &form.Btn16Bit}) {
    pane->Click();
    // std::stoi reads the leading digits and stops at the first other character, so a caption may
    // carry text after its number.
    EXPECT_EQ(widthShown(), std::stoi(pane->Caption())) << pane->Name();
  }
  for (TMenuItem* item : {&form.mm4BitWidth, &form.mm64BitWidth, &form.mm16BitWidth,
                          &form.mm8BitWidth, &form.mm32BitWidth}) {
    item->Click();
    EXPECT_EQ(widthShown(), std::stoi(item->Caption())) << item->Name();
    EXPECT_EQ(harness.App.Values->WidthFromItems(), widthShown()) << item->Name();
    // Changing the sign mode must not disturb the width just chosen, so both sign items are
    // clicked before it is read again.
    form.mmSignedNumber.Click();
    form.mmUnSignedNumber.Click();
    EXPECT_EQ(widthShown(), std::stoi(item->Caption())) << "sign items after " << item->Name();
  }
}

TEST(FormMainMenus, AutoCheckItemsFlipBeforeTheirClick) {
  THarness harness(false);
  TMenuItem& option = harness.Form.mmAutoScroll;
  bool checkedDuringClick = false;
  // Replaces the handler with one that records the state it sees. The item starts unchecked, so
  // seeing it checked proves that the flip came before the call.
  option.OnClick = [&](TMenuItem& sender) { checkedDuringClick = sender.Checked(); };
  option.Click();
  EXPECT_TRUE(checkedDuringClick);
  option.Click();
  EXPECT_FALSE(option.Checked());
}

// CellAt(k) is the cell numbered count - k: of the 16 hexadecimal cells, index 13 is digit 3.
TEST(CellArrays, IndexOneIsTheMostSignificantCell) {
  THarness harness;
  TObjectGraph& app = harness.App;
  EXPECT_EQ(app.BitDigits->CellAt(1), &harness.Form.Bit(63));
  EXPECT_EQ(app.BitDigits->CellAt(64), &harness.Form.Bit(0));
  EXPECT_EQ(app.HexDigits->CellAt(1), &harness.Form.Hex(15));
  EXPECT_EQ(app.HexDigits->CellAt(13), &harness.Form.Hex(3));
  EXPECT_EQ(app.HexDigits->CellAt(16), &harness.Form.Hex(0));
  EXPECT_EQ(app.OctDigits->CellAt(1), &harness.Form.Oct(21));
  EXPECT_EQ(app.OctDigits->CellAt(22), &harness.Form.Oct(0));
  // A bit cell's Tag2 is its own index here, so a cell can be turned into an array position
  // without a search.
  for (int k = 1; k <= 64; ++k) EXPECT_EQ(app.BitDigits->CellAt(k)->Tag2, k);
}

TEST(CellArrays, IndexesOutsideTheArrayYieldNoCell) {
  THarness harness;
  TObjectGraph& app = harness.App;
  // Zero is outside too, because the arrays count from 1; the first index past the end is 65 for
  // bits, 17 for hexadecimal and 23 for octal.
  for (int index : {-1, 0, 65, 1000}) EXPECT_EQ(app.BitDigits->CellAt(index), nullptr) << index;
  for (int index : {0, 17}) EXPECT_EQ(app.HexDigits->CellAt(index), nullptr) << index;
  for (int index : {0, 23}) EXPECT_EQ(app.OctDigits->CellAt(index), nullptr) << index;
}

TEST(CellArrays, EnabledCountsFollowTheWidth) {
  struct TCase {
    int Width;
    int Hex;
    int Oct;
  };
  // A digit counts as enabled when the width reaches any of its bits, so the counts round up: 8
  // bits need three octal digits, though the third holds only two bits, and 32 bits need eleven.
  for (const TCase& c :
       {TCase{4, 1, 2}, TCase{8, 2, 3}, TCase{16, 4, 6}, TCase{32, 8, 11}, TCase{64, 16, 22}}) {
    // A new harness for each width keeps one case from leaning on the cells the previous one
    // enabled.
    THarness harness;
    harness.SelectWidth(c.Width);
    EXPECT_EQ(harness.App.HexDigits->EnabledCount(), c.Hex) << c.Width;
    EXPECT_EQ(harness.App.OctDigits->EnabledCount(), c.Oct) << c.Width;
  }
}
