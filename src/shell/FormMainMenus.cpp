#include "shell/FormMain.h"

// The main menu tree, with its shortcuts and self-checking options.

TMenuItem& TFormMain::MakeItem(const std::string& name, const std::string& caption, int tag) {
  return Make<TMenuItem>(name, caption, tag);
}

TMenuItem& TFormMain::MakeSeparator(const std::string& name) {
  TMenuItem& item = Make<TMenuItem>(name, "-");
  // The flag marks the line, so code need not compare captions with "-".
  item.IsSeparator = true;
  return item;
}

void TFormMain::BuildMenus() {
  mcFile.Items = {&mmImportRegisters, &mmDecodeMemoryDump, &mmSaveNotesAs, &mmFileSep1, &mmExit};
  smcCopy.Items = {&mmCopyBinary,   &mmCopyHexadecimal,  &mmCopyOctal, &mmCopyDecimal,
                   &mmCopyCLiteral, &mmCopyFieldsHeader, &mmCopyNotes};
  smcOperations.Items = {&mmShiftLeft,      &mmShiftRight, &mmRotateLeft,  &mmRotateRight,
                         &mmOperationsSep1, &mmSwapBytes,  &mmReverseBits, &mmOperationsSep2,
                         &mmNegate,         &mmIncrement,  &mmDecrement};
  mcEdit.Items = {&mmUndo,       &mmRedo,          &mmEditSepHistory, &mmClearAllBits,
                  &mmSetAllBits, &mmInvertAllBits, &smcOperations,    &mmEditSep1,
                  &smcCopy,      &mmPasteValue,    &mmCalculate};
  smcInterpretNumberAs.Items = {&mmUnSignedNumber, &mmSignedNumber};
  smcBitWidth.Items = {&mm64BitWidth, &mm32BitWidth, &mm16BitWidth, &mm8BitWidth, &mm4BitWidth};
  mcBits.Items = {&smcInterpretNumberAs, &smcBitWidth};
  mcOutput.Items = {&mmOutputHex, &mmOutputOct, &mmOutputDec, &mmOutputSep1, &mmAutoScroll};
  smcFont.Items = {&mmOutputFont, &mmNotesFont};
  mcOptions.Items = {&smcFont, &mmOptionsSep2, &mmWordWrapNotes, &mmAlwaysOnTop};
  mcHelp.Items = {&mmHelpTopics,   &mmHelpSep1, &mmDonate, &mmMailingList,
                  &mmMoreSoftware, &mmHelpSep2, &mmAbout};
  MainMenu = {&mcFile, &mcEdit, &mcBits, &mcOutput, &mcOptions, &mcHelp};

  mmClearAllBits.ShortCut = "F5";
  mmSetAllBits.ShortCut = "F6";
  mmInvertAllBits.ShortCut = "F7";
  // The text fields keep their own undo, redo and paste while they have the focus.
  mmUndo.ShortCut = "Ctrl+Z";
  mmRedo.ShortCut = "Ctrl+Y";
  mmRedo.MoreShortCuts = {"Ctrl+Shift+Z"};
  mmPasteValue.ShortCut = "Ctrl+Shift+V";
  mmPasteValue.MoreShortCuts = {"Ctrl+V"};
  for (TMenuItem* item : {&mmUndo, &mmRedo, &mmPasteValue}) item->TextFieldsFirst = true;
  // Taken by no text field here and by none of the common desktops.
  mmCalculate.ShortCut = "Ctrl+E";
  // Ctrl+C itself copies the focused panel in its base, or a text field's selection.
  mmCopyCLiteral.ShortCut = "Ctrl+Shift+C";
  mmShiftLeft.ShortCut = "Alt+Left";
  mmShiftRight.ShortCut = "Alt+Right";
  // Openbox keeps Alt+Shift+arrows for sending windows to other desktops; they still work
  // where the desktop leaves them.
  mmRotateLeft.ShortCut = "Alt+PgUp";
  mmRotateLeft.MoreShortCuts = {"Alt+Shift+Left"};
  mmRotateRight.ShortCut = "Alt+PgDown";
  mmRotateRight.MoreShortCuts = {"Alt+Shift+Right"};
  mmSwapBytes.ShortCut = "Ctrl+B";
  mmReverseBits.ShortCut = "Ctrl+R";
  mmNegate.ShortCut = "Ctrl+N";
  mmIncrement.ShortCut = "Alt+Up";
  mmDecrement.ShortCut = "Alt+Down";
  mmUnSignedNumber.ShortCut = "Ctrl+U";
  mmSignedNumber.ShortCut = "Ctrl+S";
  mmOutputHex.ShortCut = "Ctrl+H";
  mmOutputOct.ShortCut = "Ctrl+O";
  mmOutputDec.ShortCut = "Ctrl+D";
  for (TMenuItem* option : {&mmAutoScroll, &mmWordWrapNotes, &mmAlwaysOnTop})
    option->AutoCheck = true;
}
