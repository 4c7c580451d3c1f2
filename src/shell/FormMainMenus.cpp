#include "shell/FormMain.h"

// The main menu tree, with its shortcuts and self-checking options.

TMenuItem& TFormMain::MakeItem(const std::string& name, const std::string& caption, int tag) {
  return Make<TMenuItem>(name, caption, tag);
}

TMenuItem& TFormMain::MakeSeparator(const std::string& name) {
  TMenuItem& item = Make<TMenuItem>(name, "-");
  item.IsSeparator = true;
  return item;
}

void TFormMain::BuildMenus() {
  mcFile.Items = {&mmExit};
  smcCopy.Items = {&mmCopyBinary, &mmCopyHexadecimal, &mmCopyOctal, &mmCopyDecimal};
  mcEdit.Items = {&mmClearAllBits, &mmSetAllBits, &mmInvertAllBits, &mmEditSep1, &smcCopy};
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
  mmUnSignedNumber.ShortCut = "Ctrl+U";
  mmSignedNumber.ShortCut = "Ctrl+S";
  mmOutputHex.ShortCut = "Ctrl+H";
  mmOutputOct.ShortCut = "Ctrl+O";
  mmOutputDec.ShortCut = "Ctrl+D";
  for (TMenuItem* option : {&mmAutoScroll, &mmWordWrapNotes, &mmAlwaysOnTop})
    option->AutoCheck = true;
}
