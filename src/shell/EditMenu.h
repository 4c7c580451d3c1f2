#pragma once

#include <string>

#include "shell/Calculation.h"
#include "shell/FileMenu.h"
#include "shell/FloatEntry.h"

// The Edit menu: whole-value commands, the operations on the value, the copies of the value in
// each base, the paste of a value in any notation, and undo and redo of the value.
class TEditMenu : public TFileMenu {
 public:
  using TFileMenu::TFileMenu;

  // All bits of the current width to 0 (to 1); 64 of them when no width is chosen.
  void ClearAllBits(TComponent& sender);
  void SetAllBits(TComponent& sender);
  // Flips every bit of the current width.
  void InvertAllBits(TComponent& sender);

  // Each replaces the clipboard's text with the enabled cells' digits, most significant first,
  // and puts beside it the notation that says their base.
  void CopyBinary(TComponent& sender);
  void CopyHexadecimal(TComponent& sender);
  void CopyOctal(TComponent& sender);
  // Copies the decimal box's text through a selection that stays in the box afterwards.
  void CopyDecimal(TComponent& sender);
  // The whole notes on the clipboard: the way out for notes that cannot be saved.
  void CopyNotes(TComponent& sender);
  // "0x" and every hexadecimal digit of the width: the one form that C, debuggers and Paste
  // Value all read as the same bit pattern.
  void CopyCLiteral(TComponent& sender);

  // Sets the value from the clipboard's text when it is a number in a notation that fits the
  // width and range. Anything else leaves the value as it is, flashes the status pane as an
  // out-of-range decimal does, and says there for a few seconds why. A number copied by this
  // program is read in the base it was copied in. The number fills all 64 bits, so that a
  // wider width afterwards shows the same number.
  void PasteValue(TComponent& sender);

  // Opens the calculation bar: a C expression on the value.
  void Calculate(TComponent& sender);
  TCalculation Calculation{App};
  // The readings page's float entry and steps.
  TFloatEntry FloatEntry{App};

  // One step back (forward) through the values the user has set. The width and sign mode
  // stay as they are: the value comes back at the current width.
  void UndoValue(TComponent& sender);
  void RedoValue(TComponent& sender);

  // Operations on the value at the current width, wrapping within it. Shift right is
  // arithmetic, keeping the sign, when the value reads as signed.
  void ShiftLeft(TComponent& sender);
  void ShiftRight(TComponent& sender);
  void RotateLeft(TComponent& sender);
  void RotateRight(TComponent& sender);
  // 16 bits and more.
  void SwapBytes(TComponent& sender);
  void ReverseBits(TComponent& sender);
  void Negate(TComponent& sender);
  void Increment(TComponent& sender);
  void Decrement(TComponent& sender);

  // A new value at the current width, as one step of the history; the log follows, and the
  // status pane stops saying why an earlier one was refused.
  void SetValueBits(const std::string& bits);
  // Leaves the value as it is and says why in the status pane, on red, as a refused paste does.
  void RefuseValue(const std::string& reason);

 private:
  void FillAllBits(char bit);
  void ApplyOperation(std::string (*operation)(const std::string& bits));
  void CopyNumber(const std::string& text, int base, const std::string& digits);
  void CopyDigits(const std::string& digits, int base);
  // Says in the status pane why a value was refused, on red, or what a paste took the text
  // for; the range text comes back a few seconds later. Nothing waits: the window goes on.
  void SayInStatusPane(const std::string& text, bool refused);
  // A value taken: whatever the status pane still said about an earlier one gives way to the
  // range text at once.
  void EndStatusSaying();
};
