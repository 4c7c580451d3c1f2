/*
 * Builds the digit cells and ties each one to the bits it shows. The bit cells come first, because
 * the hexadecimal and octal cells store pointers to them, obtained through Bit(). Every cell is
 * also entered in its array, from which the window's accessors serve it. The spacers and the items
 * of the two pop-up menus follow.
 */
#include "number/HexDigits.h"
#include "shell/FormMain.h"

// The digit cells and pop-up menus, with the properties that tie each cell to the value.

namespace {
// The high bit comes first: hexadecimal digit 3 gets "Bits 15..12".
std::string BitsHint(int high, int low) {
  return "Bits " + std::to_string(high) + ".." + std::to_string(low);
}
}  // namespace

TMaStaticText& TFormMain::MakeCell(const std::string& name) { return Make<TMaStaticText>(name); }

void TFormMain::BuildCells() {
  for (int n = 0; n < BitCount; ++n) {
    TMaStaticText& cell = MakeCell("Bit" + std::to_string(n));
    cell.Tag = n;
    // Counts from the other end: bit 63 gets 1 and bit 0 gets 64.
    cell.Tag2 = BitCount - n;
    cell.SetHint("Bit " + std::to_string(n));
    Bits_[static_cast<size_t>(n)] = &cell;
  }
  for (int d = 0; d < HexCount; ++d) {
    // The cell of digit 3 has always carried a lower-case name.
    TMaStaticText& cell = MakeCell(d == 3 ? "hex3" : "Hex" + std::to_string(d));
    // Tag and Tag2 are the lowest and highest bit of the digit: digit 5 gets 20 and 23, and
    // HexBit[0] to HexBit[3] point to bits 20 to 23.
    cell.Tag = 4 * d;
    cell.Tag2 = 4 * d + 3;
    cell.Tag4 = 16;
    cell.MaxVal = 15;
    for (int i = 0; i < 4; ++i) cell.HexBit[static_cast<size_t>(i)] = &Bit(4 * d + i);
    cell.SetHint(BitsHint(4 * d + 3, 4 * d));
    cell.PopupMenu = &PopupMenuHex;
    Hexes_[static_cast<size_t>(d)] = &cell;
  }
  for (int d = 0; d < OctCount; ++d) {
    TMaStaticText& cell = MakeCell("Oct" + std::to_string(d));
    cell.Tag4 = 8;
    cell.PopupMenu = &PopupMenuOct;
    // The general case would ask for bits 63 to 65 here, and Bit(64) would throw.
    if (d == OctCount - 1) {
      // The top octal cell covers bit 63 alone.
      cell.Tag = 63;
      cell.Tag2 = 63;
      cell.MaxVal = 1;
      // The single bit sits in slot 2, whereas the other octal cells hold their lowest bit in slot
      // 0.
      cell.OctBit[2] = &Bit(63);
      cell.SetHint("Bit 63");
    } else {
      cell.Tag = 3 * d;
      cell.Tag2 = 3 * d + 2;
      cell.MaxVal = 7;
      for (int i = 0; i < 3; ++i) cell.OctBit[static_cast<size_t>(i)] = &Bit(3 * d + i);
      cell.SetHint(BitsHint(3 * d + 2, 3 * d));
    }
    Octs_[static_cast<size_t>(d)] = &cell;
  }
  for (int n = 1; n <= 6; ++n) {
    TMaStaticText& spacer = MakeCell("BinSpacer" + std::to_string(n));
    spacer.SetCaption("-");
    // True for the first spacer alone.
    spacer.StartsDrag = n == 1;
    BinSpacers_[static_cast<size_t>(n - 1)] = &spacer;
  }
  for (int n = 1; n <= 7; ++n) {
    TMaStaticText& spacer = MakeCell("HexSpacer" + std::to_string(n));
    spacer.SetCaption("-");
    spacer.StartsDrag = false;
    HexSpacers_[static_cast<size_t>(n - 1)] = &spacer;
  }
  for (int n = 0; n < 16; ++n) {
    // The tag holds the digit's value and the caption its character, so the value need not be read
    // back from the text.
    TMenuItem& item = MakeItem("popHex" + std::to_string(n), std::string(1, HexDigitChars[n]), n);
    PopupMenuHex.Items.push_back(&item);
    PopHexItems_[static_cast<size_t>(n)] = &item;
  }
  for (int n = 0; n < 8; ++n) {
    TMenuItem& item = MakeItem("popOct" + std::to_string(n), std::string(1, HexDigitChars[n]), n);
    PopupMenuOct.Items.push_back(&item);
    PopOctItems_[static_cast<size_t>(n)] = &item;
  }
}
