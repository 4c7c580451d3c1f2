#pragma once

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "FakePlatform.h"
#include "output/UnitMemo.h"
#include "panels/UnitDigits.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

// The whole window model, built headless with the fake platform and its own temporary data
// folder, and started as the program starts it.
class THarness {
 public:
  THarness();
  explicit THarness(bool start);
  // On a data folder that the test keeps, so that files put there before the start, or left
  // by an earlier harness, are the ones the program reads.
  THarness(const QString& dataFolder, bool start);

  TFakePlatform Platform;
  QTemporaryDir Folder;
  std::unique_ptr<TFormMain> FormPtr;
  TFormMain& Form;
  TObjectGraph& App;

  // Sets all 64 bit cells to 0, the hidden ones too, without writing the other views: a test
  // that then selects a width starts from the value 0.
  void ZeroAllBitCells();
  // Pick the width and the sign mode through their menu commands.
  void SelectWidth(int width);
  void SelectSigned(bool isSigned);
  // Picks the output's base through its command, 'D', 'H' or 'O' (0 unchecks all three, as
  // only saved settings can), and rebuilds the log for the value set since.
  void SelectOutput(char base);

  // A press and release on the same cell.
  void Click(TMaStaticText& cell) { cell.DropFrom(cell); }
  // A press on one control and release over a cell.
  void Drag(TControl& from, TMaStaticText& to) { to.DropFrom(from); }

  // Bits of the enabled cells, most significant first.
  std::string Bits() const { return App.Values->GetBitString(); }
  // The captions of the enabled hexadecimal (octal) cells, most significant first.
  std::string HexText() const;
  std::string OctText() const;
  // Sets the value through the bit cells at the current width.
  void SetValue(const std::string& bits) { App.Values->SetBitString(bits); }
};
