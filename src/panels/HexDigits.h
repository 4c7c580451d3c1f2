#pragma once

#include "panels/GroupDigits.h"

class TControl;

// The hexadecimal panel: 16 cells of four bits each, most significant first in CellAt.
class THexDigits : public TGroupDigits {
 public:
  explicit THexDigits(TObjectGraph& app);

  // The pointer came over a cell: paints it and its bits red, shows the digit in
  // PanelHexValue and its bits in PanelBitValue, and marks its log lines.
  void HexMouseEnter(TMaStaticText& cell);
  // Also run when the cell's pop-up menu closes, since the pointer-leaves event does not come
  // while a menu holds the pointer.
  void HexMouseLeave(TMaStaticText& cell);
  // Accepts a drop from any source.
  void HexDragOver(TMaStaticText& sender, TControl& source, bool& accept);
  // A click, or a press elsewhere released over sender: steps sender's digit, up or, with
  // Shift held, down.
  void HexDragDrop(TMaStaticText& sender, TControl& source);
  // Leaves handled false, so the menu opens at the pointer.
  void HexContextPopup(TMaStaticText& sender, bool& handled);
  // The click of an item of PopupMenuHex.
  void HexDigitChosen(TMenuItem& item);
  void ToggleHexMark(TMaStaticText& cell);
};
