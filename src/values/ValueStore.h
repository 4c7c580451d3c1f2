#pragma once

#include <functional>
#include <string>

#include "values/ValueChanged.h"
#include "values/ValueHistory.h"

class TFormMain;
class TMaStaticText;
struct TObjectGraph;

// Turns a value given in one base into all four views of the main window and reads it back.
// It keeps no copy of the value: the captions of the bit cells are the value, and the modes
// are the Checked flags of the width and sign items.
class TValues {
 public:
  explicit TValues(TObjectGraph& app) : App(app) {}

  // The captions of the enabled bit cells, most significant first.
  std::string GetBitString() const;
  // The range limits of the current width and sign mode, as decimal texts.
  std::string GetMaxText() const;
  std::string GetMinText() const;
  // The width as the checked width item gives it, tested from 32 down; 64 when none is checked.
  int WidthFromItems() const;

  // Writes bits, hexadecimal, octal and decimal views. A text of the wrong length, or with a
  // character other than 0 and 1, is taken as zero.
  void SetBitString(const std::string& bits);
  // A decimal text already checked against the range. Throws the conversion's error, with
  // nothing written, on a character that is not a digit. Leaves the edit box as typed.
  void SetFromDecimal(const std::string& text);
  // Octal digits, most significant first; all 22 rewrite all 64 bits.
  void SetFromOctal(const std::string& digits);
  // Hexadecimal digits, most significant first; all 16 rewrite all 64 bits.
  void SetFromHex(const std::string& digits);

  // A value that is a number in its own right (pasted, or worked out), given as a BitString of
  // the current width: it fills all 64 bits, zero-extended when unsigned and sign-extended
  // when signed, so that a wider width afterwards shows the same number. A text of the wrong
  // length, or with a character other than 0 and 1, is taken as zero.
  void SetWholeValue(const std::string& bits);

  // The captions of all 64 bit cells, hidden ones too, most significant first.
  std::string GetAllBits() const;
  // Writes all 64 bit cells, and every hexadecimal and octal cell, from such a text; the
  // decimal view shows the bits of the current width.
  void SetAllBits(const std::string& allBits);

  // From now on every value set is remembered for undo, starting from the value shown, and
  // each one is announced to the views that follow the value, the value shown first.
  void StartTracking();
  // Typing in the decimal box paused or left the box: the next typed number is a new step.
  void EndTyping();
  TValueHistory History;
  // Announced once for each value set while tracking.
  TValueChanged ValueChanged;

  // Told once per change of the value shown or of the width, from any source, once the change
  // is whole; a write that leaves both as they were tells nothing. Only after StartTracking.
  std::function<void()> OnValueChanged;

  // The writes made while one of these is held are one change: OnValueChanged is told at most
  // once, when the last one held goes.
  class TOneChange {
   public:
    explicit TOneChange(TValues& values);
    TOneChange(const TOneChange&) = delete;
    TOneChange& operator=(const TOneChange&) = delete;
    ~TOneChange();

   private:
    TValues& Values_;
  };

 private:
  bool Signed() const;
  void WriteBitCells(const std::string& bits);
  void WriteHexCells(const std::string& digits);
  void WriteOctCells(const std::string& digits);
  using TDigitCell = TMaStaticText& (TFormMain::*)(int digit);
  void WriteDigitCells(const std::string& digits, TDigitCell cellOf, int cellCount);
  void RefreshDecimalView(const std::string& bits);
  void ValueSet(bool typed);

  // What the last change told was: the width and the bits of that width.
  std::string ToldState() const;
  void TellChange();

  bool Tracking_ = false;
  int OpenChanges_ = 0;
  std::string Told_;

  TObjectGraph& App;
};
