#include <string>

#include "number/BitOperations.h"
#include "number/PastedValue.h"
#include "panels/UnitDigits.h"
#include "shell/EditMenu.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

// The Edit menu's commands that set a new value: paste, undo and redo, and the operations.

namespace {
// How long the status pane says why a paste was refused before it shows the range again.
constexpr int RefusalMilliseconds = 4000;

std::string ShiftRightLogical(const std::string& bits) {
  return TBitOperations::ShiftRight(bits, false);
}

std::string ShiftRightArithmetic(const std::string& bits) {
  return TBitOperations::ShiftRight(bits, true);
}
}  // namespace

void TEditMenu::SetValueBits(const std::string& bits) {
  App.Values->SetBitString(bits);
  RefreshOutput();
}

void TEditMenu::RefuseValue(const std::string& reason) {
  App.DecDigits->FlashOutOfRange();
  App.FormMain->StatusPaneMain.SetCaption("  " + reason);
  TObjectGraph& app = App;
  App.Platform.StartTimer("StatusReason", RefusalMilliseconds, [&app] {
    if (app.Actions) app.Actions->ShowRangeText();
  });
}

void TEditMenu::PasteValue(TComponent&) {
  const TPastedValue pasted =
      TPastedValueReader::Read(App.Platform.ClipboardText(), App.Values->WidthFromItems(),
                               App.FormMain->mmSignedNumber.Checked());
  if (pasted.Fits)
    SetValueBits(pasted.Bits);
  else
    RefuseValue(pasted.Reason);
}

void TEditMenu::Calculate(TComponent&) { Calculation.Open(); }

void TEditMenu::UndoValue(TComponent&) {
  if (const auto value = App.Values->History.Undo()) {
    App.Values->SetAllBits(*value);
    RefreshOutput();
  }
}

void TEditMenu::RedoValue(TComponent&) {
  if (const auto value = App.Values->History.Redo()) {
    App.Values->SetAllBits(*value);
    RefreshOutput();
  }
}

void TEditMenu::ApplyOperation(std::string (*operation)(const std::string& bits)) {
  SetValueBits(operation(App.Values->GetBitString()));
}

void TEditMenu::ShiftLeft(TComponent&) { ApplyOperation(&TBitOperations::ShiftLeft); }

void TEditMenu::ShiftRight(TComponent&) {
  ApplyOperation(App.FormMain->mmSignedNumber.Checked() ? &ShiftRightArithmetic
                                                        : &ShiftRightLogical);
}

void TEditMenu::RotateLeft(TComponent&) { ApplyOperation(&TBitOperations::RotateLeft); }

void TEditMenu::RotateRight(TComponent&) { ApplyOperation(&TBitOperations::RotateRight); }

void TEditMenu::SwapBytes(TComponent&) {
  if (TBitOperations::CanSwapBytes(App.Values->WidthFromItems()))
    ApplyOperation(&TBitOperations::SwapBytes);
}

void TEditMenu::ReverseBits(TComponent&) { ApplyOperation(&TBitOperations::ReverseBits); }

void TEditMenu::Negate(TComponent&) { ApplyOperation(&TBitOperations::Negate); }

void TEditMenu::Increment(TComponent&) { ApplyOperation(&TBitOperations::Increment); }

void TEditMenu::Decrement(TComponent&) { ApplyOperation(&TBitOperations::Decrement); }
