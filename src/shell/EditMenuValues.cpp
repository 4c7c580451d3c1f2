/*
 * Sets new values from the Edit menu and reports in the status pane what became of them. An
 * operation reads the bits at the current width, transforms them and hands them to SetValueBits,
 * which stores them, refreshes the output and clears any old message. A paste takes its own path
 * because it fills all 64 bits and may leave a note behind, while undo and redo put back values
 * held in the history.
 */
#include <string>

#include "number/BitOperations.h"
#include "number/PastedValue.h"
#include "panels/UnitDigits.h"
#include "shell/EditMenu.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

// The Edit menu's commands that set a new value: paste, undo and redo, and the operations.

namespace {
// How long the status pane says why a paste was refused before it shows the range again, and
// how long of that it stays red, as long as the decimal box's own flash.
constexpr int RefusalMilliseconds = 4000;
constexpr int RedMilliseconds = 1000;

// ApplyOperation takes a plain function of one argument, so the choice of shift is fixed here. At
// 4 bits, 1000 becomes 0100: 8 turns into 4.
std::string ShiftRightLogical(const std::string& bits) {
  return TBitOperations::ShiftRight(bits, false);
}

// Keeps the sign: at 4 bits, 1000 (-8) becomes 1100 (-4).
std::string ShiftRightArithmetic(const std::string& bits) {
  return TBitOperations::ShiftRight(bits, true);
}
}  // namespace

void TEditMenu::SetValueBits(const std::string& bits) {
  App.Values->SetBitString(bits);
  RefreshOutput();
  EndStatusSaying();
}

void TEditMenu::EndStatusSaying() {
  TPane& pane = App.FormMain->StatusPaneMain;
  pane.SetFillColor(clBtnFace);
  ShowRangeText();
}

void TEditMenu::SayInStatusPane(const std::string& text, bool refused) {
  TPane& pane = App.FormMain->StatusPaneMain;
  pane.SetFillColor(refused ? clRed : clBtnFace);
  pane.SetCaption("  " + text);
  App.Platform.RepaintNow(pane);
  // The timers fire after this call has returned, so they hold the object graph and check that the
  // form or the actions still exist. A refusal is red for 1000 ms and readable for 4000.
  TObjectGraph& app = App;
  if (refused)
    App.Platform.StartTimer("StatusRed", RedMilliseconds, [&app] {
      if (app.FormMain) app.FormMain->StatusPaneMain.SetFillColor(clBtnFace);
    });
  App.Platform.StartTimer("StatusReason", RefusalMilliseconds, [&app] {
    if (app.Actions) app.Actions->ShowRangeText();
  });
}

void TEditMenu::RefuseValue(const std::string& reason) { SayInStatusPane(reason, true); }

void TEditMenu::PasteValue(TComponent&) {
  // A number this program copied says its base; only text from elsewhere needs reading.
  const std::string notation = App.Platform.ClipboardNumber();
  const TPastedValue pasted = TPastedValueReader::Read(
      notation.empty() ? App.Platform.ClipboardText() : notation, App.Values->WidthFromItems(),
      App.FormMain->mmSignedNumber.Checked());
  // Returning here, before anything is stored, is what leaves the value untouched.
  if (!pasted.Fits) {
    SayInStatusPane(pasted.Reason, true);
    return;
  }
  App.Values->SetWholeValue(pasted.Bits);
  RefreshOutput();
  // A note must outlive the refresh, so the range text is not restored at once.
  if (pasted.Note.empty())
    EndStatusSaying();
  else
    SayInStatusPane(pasted.Note, false);
}

void TEditMenu::Calculate(TComponent&) { Calculation.Open(); }

void TEditMenu::UndoValue(TComponent&) {
  // No value comes back at the end of the history, and then nothing is refreshed.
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
  // At a width without whole byte pairs the command does nothing and adds no undo step.
  if (TBitOperations::CanSwapBytes(App.Values->WidthFromItems()))
    ApplyOperation(&TBitOperations::SwapBytes);
}

void TEditMenu::ReverseBits(TComponent&) { ApplyOperation(&TBitOperations::ReverseBits); }

void TEditMenu::Negate(TComponent&) { ApplyOperation(&TBitOperations::Negate); }

void TEditMenu::Increment(TComponent&) { ApplyOperation(&TBitOperations::Increment); }

void TEditMenu::Decrement(TComponent&) { ApplyOperation(&TBitOperations::Decrement); }
