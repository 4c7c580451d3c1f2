#include "panels/BitDigits.h"

#include <string>

#include "number/UnitValues.h"
#include "panels/HexDigits.h"
#include "panels/OctDigits.h"
#include "shell/UnitMain.h"

TMaStaticText* TBitDigits::CellAt(int index) const {
  if (index < 1 || index > TFormMain::BitCount) return nullptr;
  return &App.FormMain->Bit(TFormMain::BitCount - index);
}

namespace {
// The lowest width at which each octal cell is enabled; Oct11 and above only at 64.
bool OctalCellEnabled(int digit, int width) {
  if (digit <= 1) return width > 3;
  if (digit == 2) return width > 7;
  if (digit <= 5) return width > 15;
  if (digit <= 10) return width > 31;
  return width == 64;
}
}  // namespace

void TBitDigits::SetWidth(int width) {
  Width = width;
  switch (width) {
    case 4: SignBitIndex = 61; break;
    case 8: SignBitIndex = 57; break;
    case 16: SignBitIndex = 49; break;
    case 32: SignBitIndex = 33; break;
    case 64: SignBitIndex = 1; break;
    default: break;
  }

  // Bit cells first: enabling a digit cell reads the enabled state of its bits.
  std::string bits;
  for (int index = TFormMain::BitCount; index >= 1; --index) {
    TMaStaticText& cell = *CellAt(index);
    cell.SetEnabled(cell.Tag < width);
    if (cell.Enabled()) bits.insert(0, cell.Caption());
  }
  for (int index = TFormMain::HexCount; index >= 1; --index) {
    TMaStaticText& cell = *App.HexDigits->CellAt(index);
    cell.SetEnabled(cell.Tag2 < width);
  }
  for (int digit = 0; digit < TFormMain::OctCount; ++digit)
    App.FormMain->Oct(digit).SetEnabled(OctalCellEnabled(digit, width));

  App.Values->SetBitString(bits);
}
