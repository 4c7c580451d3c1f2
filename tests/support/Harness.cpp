/*
 * Builds the form on a fake platform and gives tests short ways to set and read it. Widths, signs
 * and bases go through the menu items' clicks, so a test takes the path a user would.
 */
#include "Harness.h"

THarness::THarness() : THarness(true) {}

THarness::THarness(bool start) : THarness(QString(), start) {}

// The lambda sets the folders before the form is made, since the form receives the platform at
// construction. Platform and Folder are declared ahead of FormPtr and so exist by then.
THarness::THarness(const QString& dataFolder, bool start)
    : FormPtr([this, &dataFolder] {
        Platform.DataFolder = dataFolder.isEmpty() ? Folder.path() : dataFolder;
        Platform.ProgramFolder = Folder.path() + "/program/";
        return std::make_unique<TFormMain>(Platform);
      }()),
      Form(*FormPtr),
      App(Form.App()) {
  // Without start the form exists but FormCreate is left to the test.
  if (start) Form.FormCreate();
}

void THarness::ZeroAllBitCells() {
  for (int n = 0; n < TFormMain::BitCount; ++n) Form.Bit(n).SetCaption("0");
}

void THarness::SelectWidth(int width) {
  // Each item's Tag is its width in bits; a width that no item has clicks nothing.
  for (TMenuItem* item : {&Form.mm4BitWidth, &Form.mm8BitWidth, &Form.mm16BitWidth,
                          &Form.mm32BitWidth, &Form.mm64BitWidth})
    if (item->Tag == width) item->Click();
}

void THarness::SelectSigned(bool isSigned) {
  (isSigned ? Form.mmSignedNumber : Form.mmUnSignedNumber).Click();
}

void THarness::SelectOutput(char base) {
  if (base == 0) {
    // No command leaves every base unchosen; only settings saved so can.
    for (TMenuItem* item : {&Form.mmOutputDec, &Form.mmOutputHex, &Form.mmOutputOct})
      item->SetChecked(false);
  } else {
    (base == 'D' ? Form.mmOutputDec : base == 'H' ? Form.mmOutputHex : Form.mmOutputOct).Click();
  }
  App.MemoOutput->Rebuild();
}

std::string THarness::HexText() const {
  std::string text;
  // Cells count from 1, and disabled ones are skipped.
  for (int index = 1; index <= TFormMain::HexCount; ++index)
    if (App.HexDigits->CellAt(index)->Enabled()) text += App.HexDigits->CellAt(index)->Caption();
  return text;
}

std::string THarness::OctText() const {
  std::string text;
  for (int index = 1; index <= TFormMain::OctCount; ++index)
    if (App.OctDigits->CellAt(index)->Enabled()) text += App.OctDigits->CellAt(index)->Caption();
  return text;
}
