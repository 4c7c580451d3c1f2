#pragma once

#include "panels/GroupDigits.h"

class TControl;

// The octal panel: 22 cells of three bits each, except Oct21 at the top, which covers bit 63
// alone; most significant first in CellAt.
class TOctDigits : public TGroupDigits {
 public:
  explicit TOctDigits(TObjectGraph& app);

  // The pointer came over a cell: paints it and its bits within the width red, shows the digit
  // in PanelOctValue and its bits in PanelBitValue, and marks its log lines.
  void OctMouseEnter(TMaStaticText& cell);
  // Also run when the cell's pop-up menu closes, since the pointer-leaves event does not come
  // while a menu holds the pointer.
  void OctMouseLeave(TMaStaticText& cell);
  // Accepts a drop from any source.
  void OctDragOver(TMaStaticText& sender, TControl& source, bool& accept);
  // A click, or a press elsewhere released over sender: steps sender's digit, up or, with
  // Shift held, down. The whole groups of the enabled cells are written, so the bits of a cut
  // cell's group above the width become 0.
  void OctDragDrop(TMaStaticText& sender, TControl& source);
  // Leaves handled false, so the menu opens at the pointer.
  void OctContextPopup(TMaStaticText& sender, bool& handled);
  // The click of an item of PopupMenuOct.
  void OctDigitChosen(TMenuItem& item);
  void ToggleOctMark(TMaStaticText& cell);
};
