#pragma once

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "panels/MaStaticText.h"
#include "shell/CalculateBar.h"
#include "shell/Controls.h"
#include "shell/FieldTable.h"
#include "shell/FloatEntryBox.h"
#include "shell/Memo.h"
#include "shell/ObjectGraph.h"
#include "shell/PeripheralTree.h"
#include "shell/ReadingList.h"

class TPlatform;

// The main window as the logic sees it: every named control with the properties the logic
// reads and writes. The value lives in the captions of the bit cells and the modes in the
// Checked flags of the mode items; the window also owns the object graph of controllers.
class TFormMain {
 public:
  static constexpr int BitCount = 64;
  static constexpr int HexCount = 16;
  static constexpr int OctCount = 22;
  // The index of the readings page in PageControlMemo, after "Output" and "Notes".
  static constexpr int ReadingsPage = 2;
  // The index of the fields page, after the readings.
  static constexpr int FieldsPage = 3;
  // The index of the peripherals page, after the fields.
  static constexpr int PeripheralsPage = 4;
  static constexpr int PageCount = 5;

  // App_ keeps a reference to the platform, so the platform must outlive the window.
  explicit TFormMain(TPlatform& platform);
  // App_ holds this window's address and the references below are bound to its own components, so
  // a copy would still point into the first window.
  TFormMain(const TFormMain&) = delete;
  TFormMain& operator=(const TFormMain&) = delete;
  ~TFormMain();

  // Window handlers.
  void FormCreate();
  void FormShow();
  // Tears the object graph down; the close is never refused.
  bool FormCloseQuery();
  // The notes scrolled sideways: their word wrap is applied again.
  void MemoNotesHScroll();
  // A pop-up menu closed: ends the hover of the cell whose menu was open.
  void PopupMenuClosed();

  // The graph itself is there from construction on, but its controllers are null until its Create
  // has run and again after Destroy.
  TObjectGraph& App() { return App_; }
  TPlatform& Platform() { return App_.Platform; }

  // Cells count from the lowest bit: Hex(1) covers bits 4 to 7 and Oct(1) bits 3 to 5. A bad index
  // makes at() throw std::out_of_range, a negative one too, because the cast turns it into a huge
  // size_t. Until BuildCells has filled the arrays their entries are null, so none of these
  // accessors may be used before it.
  TMaStaticText& Bit(int n) { return *Bits_.at(static_cast<size_t>(n)); }
  TMaStaticText& Hex(int d) { return *Hexes_.at(static_cast<size_t>(d)); }
  TMaStaticText& Oct(int d) { return *Octs_.at(static_cast<size_t>(d)); }
  // The index equals the item's tag, the value of the digit it offers: 0 to 15 here, 0 to 7 for
  // PopOct.
  TMenuItem& PopHex(int n) { return *PopHexItems_.at(static_cast<size_t>(n)); }
  TMenuItem& PopOct(int n) { return *PopOctItems_.at(static_cast<size_t>(n)); }
  // Spacers count from 1, as their names do: BinSpacer(1) reads entry 0 and BinSpacer(6) entry 5.
  // An index of 0 becomes -1, then a huge size_t, and at() throws.
  TMaStaticText& BinSpacer(int n) { return *BinSpacers_.at(static_cast<size_t>(n - 1)); }
  TMaStaticText& HexSpacer(int n) { return *HexSpacers_.at(static_cast<size_t>(n - 1)); }

  // The component of that name, or null.
  TComponent* FindComponent(const std::string& name) const;
  // Make appends, so the components stand in order of creation. Callers may change a component but
  // cannot add or remove one through this reference.
  const std::vector<std::unique_ptr<TComponent>>& Components() const { return Components_; }

  // Keyboard focus as the model asks for it; the Qt layer follows.
  TControl* ActiveControl() const { return ActiveControl_; }
  void FocusControl(TControl& control);
  // Empty until someone sets it; calling an empty std::function throws, so it has to be tested
  // first.
  std::function<void()> OnFocusRequest;

  bool SettingsLoaded = false;
  // The digit cell in the hover state (under the pointer, or holding the keyboard focus).
  TMaStaticText* HoveredCell = nullptr;
  // The application's help file, set at start-up.
  QString HelpFile;
  int Top = 187;
  int Left = 405;
  int Width = 700;
  // The height of the window without the frame the window manager draws; the window never
  // takes less than its least height, so 0 asks for that.
  int Height = 0;

 private:
  // Growing Components_ moves only the owning pointers, never the objects, which is why the
  // returned reference can be kept in members and arrays. Names must be unique: a second component
  // of the same name would take over the entry in ByName_ while both stayed in Components_.
  template <typename T, typename... Args>
  T& Make(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move below, which leaves component null.
    T& result = *component;
    ByName_[result.Name()] = &result;
    Components_.push_back(std::move(component));
    return result;
  }
  TMaStaticText& MakeCell(const std::string& name);
  // The tag carries the number an item stands for, such as a digit or a bit width; items without
  // one keep 0.
  TMenuItem& MakeItem(const std::string& name, const std::string& caption, int tag = 0);
  TMenuItem& MakeSeparator(const std::string& name);
  // Needs PopupMenuHex and PopupMenuOct to be bound already, as it hangs them on the cells. Meant
  // to run once: a second run would make every cell again under the same name and append the
  // pop-up items twice.
  void BuildCells();
  // Only links items that the initialisers below have made. An item left out of its lists still
  // exists and is found in ByName_, but hangs in no menu.
  void BuildMenus();
  void BuildCaptions();

  // Must stay above the public references: members are initialised in declaration order, and the
  // initialisers of those references call Make, which writes to this vector and to ByName_.
  std::vector<std::unique_ptr<TComponent>> Components_;
  std::map<std::string, TComponent*> ByName_;
  // Members are destroyed in reverse order, so the graph goes before Components_ and the
  // controllers can still reach the components while they are torn down.
  TObjectGraph App_;
  TControl* ActiveControl_ = nullptr;

  // This array and those after it own nothing; they point to objects held by Components_, and the
  // braces start each entry as null.
  std::array<TMaStaticText*, BitCount> Bits_{};
  std::array<TMaStaticText*, HexCount> Hexes_{};
  std::array<TMaStaticText*, OctCount> Octs_{};
  std::array<TMaStaticText*, 6> BinSpacers_{};
  std::array<TMaStaticText*, 7> HexSpacers_{};
  std::array<TMenuItem*, 16> PopHexItems_{};
  std::array<TMenuItem*, 8> PopOctItems_{};

 public:
  // Bit panel.
  TPanel& PanelBits = Make<TPanel>("PanelBits");
  TPanel& PanelBitsTitle = Make<TPanel>("PanelBitsTitle");
  TPanel& PanelBitValue = Make<TPanel>("PanelBitValue");
  TPanel& PanelBitsHigh = Make<TPanel>("PanelBitsHigh");
  TPanel& PanelBitsLow = Make<TPanel>("PanelBitsLow");
  // Hexadecimal panel.
  TPanel& PanelHex = Make<TPanel>("PanelHex");
  TPanel& PanelHexTitle = Make<TPanel>("PanelHexTitle");
  TPanel& PanelHexValue = Make<TPanel>("PanelHexValue");
  TPopupMenu& PopupMenuHex = Make<TPopupMenu>("PopupMenuHex");
  // Octal panel.
  TPanel& PanelOct = Make<TPanel>("PanelOct");
  TPanel& PanelOctTitle = Make<TPanel>("PanelOctTitle");
  TPanel& PanelOctValue = Make<TPanel>("PanelOctValue");
  TPopupMenu& PopupMenuOct = Make<TPopupMenu>("PopupMenuOct");
  // Decimal panel.
  TPanel& PanelDec = Make<TPanel>("PanelDec");
  TPanel& PanelDecTitle = Make<TPanel>("PanelDecTitle");
  TPanel& PanelDecValue = Make<TPanel>("PanelDecValue");
  TEditBox& EditDec = Make<TEditBox>("EditDec");
  // Output and notes pages.
  TPageControl& PageControlMemo = Make<TPageControl>("PageControlMemo");
  TControl& TabSheetOtputMemo = Make<TControl>("TabSheetOtputMemo");
  TPanel& PanelSumTitle = Make<TPanel>("PanelSumTitle");
  TMemo& MemoOut = Make<TMemo>("MemoOut");
  TControl& TabSheetNotes = Make<TControl>("TabSheetNotes");
  TNotesMemo& MemoNotes = Make<TNotesMemo>("MemoNotes");
  TControl& TabSheetReadings = Make<TControl>("TabSheetReadings");
  TReadingList& ListReadings = Make<TReadingList>("ListReadings");
  TFloatEntryBox& FloatEntry = Make<TFloatEntryBox>("FloatEntry");
  TControl& TabSheetFields = Make<TControl>("TabSheetFields");
  TFieldTable& TableFields = Make<TFieldTable>("TableFields");
  TControl& TabSheetPeripherals = Make<TControl>("TabSheetPeripherals");
  TPeripheralTree& TreePeripherals = Make<TPeripheralTree>("TreePeripherals");
  // Toolbar.
  TControl& ToolBarMain = Make<TControl>("ToolBarMain");
  TPane& Btn64Bit = Make<TPane>("Btn64Bit", 64);
  TPane& Btn32Bit = Make<TPane>("Btn32Bit", 32);
  TPane& Btn16Bit = Make<TPane>("Btn16Bit", 16);
  TPane& Btn8Bit = Make<TPane>("Btn8Bit", 8);
  TPane& Btn4Bit = Make<TPane>("Btn4Bit", 4);
  TPane& ToolbarSpacer1 = Make<TPane>("ToolbarSpacer1");
  TPane& BtnUnsigned = Make<TPane>("BtnUnsigned");
  TPane& BtnSigned = Make<TPane>("BtnSigned");
  TPane& ToolbarSpacer2 = Make<TPane>("ToolbarSpacer2");
  TPane& BtnClearBits = Make<TPane>("BtnClearBits");
  TPane& BtnSetBits = Make<TPane>("BtnSetBits");
  TPane& ToolbarSpacer3 = Make<TPane>("ToolbarSpacer3");
  TPane& BtnHexOutput = Make<TPane>("BtnHexOutput");
  TPane& BtnOctOutput = Make<TPane>("BtnOctOutput");
  TPane& BtnDecOutput = Make<TPane>("BtnDecOutput");
  // The calculation bar, shown on demand above the status bar.
  TCalculateBar& BarCalculate = Make<TCalculateBar>("BarCalculate");
  TEditBox& EditCalculate = Make<TEditBox>("EditCalculate");
  // Status bar.
  TControl& StatusBarMain = Make<TControl>("StatusBarMain");
  TPane& StatusPaneMain = Make<TPane>("StatusPaneMain");
  // Main menu.
  TMenuItem& mcFile = MakeItem("mcFile", "File");
  TMenuItem& mmImportRegisters = MakeItem("mmImportRegisters", "Import Registers…");
  TMenuItem& mmSaveNotesAs = MakeItem("mmSaveNotesAs", "Save Notes As…");
  TMenuItem& mmDecodeMemoryDump = MakeItem("mmDecodeMemoryDump", "Decode Memory Dump…");
  TMenuItem& mmFileSep1 = MakeSeparator("mmFileSep1");
  TMenuItem& mmExit = MakeItem("mmExit", "Exit");
  TMenuItem& mcEdit = MakeItem("mcEdit", "Edit");
  TMenuItem& mmUndo = MakeItem("mmUndo", "Undo");
  TMenuItem& mmRedo = MakeItem("mmRedo", "Redo");
  TMenuItem& mmEditSepHistory = MakeSeparator("mmEditSepHistory");
  TMenuItem& mmClearAllBits = MakeItem("mmClearAllBits", "Clear Bits");
  TMenuItem& mmSetAllBits = MakeItem("mmSetAllBits", "Set Bits");
  TMenuItem& mmInvertAllBits = MakeItem("mmInvertAllBits", "Invert Bits");
  TMenuItem& mmEditSep1 = MakeSeparator("mmEditSep1");
  TMenuItem& smcCopy = MakeItem("smcCopy", "Copy");
  TMenuItem& mmCopyBinary = MakeItem("mmCopyBinary", "Binary");
  TMenuItem& mmCopyHexadecimal = MakeItem("mmCopyHexadecimal", "Hexadecimal");
  TMenuItem& mmCopyOctal = MakeItem("mmCopyOctal", "Octal");
  TMenuItem& mmCopyDecimal = MakeItem("mmCopyDecimal", "Decimal");
  TMenuItem& mmCopyCLiteral = MakeItem("mmCopyCLiteral", "As C Literal");
  TMenuItem& mmCopyFieldsHeader = MakeItem("mmCopyFieldsHeader", "Fields as C Header");
  TMenuItem& mmCopyNotes = MakeItem("mmCopyNotes", "Notes");
  TMenuItem& mmPasteValue = MakeItem("mmPasteValue", "Paste Value");
  TMenuItem& mmCalculate = MakeItem("mmCalculate", "Calculate\u2026");
  TMenuItem& smcOperations = MakeItem("smcOperations", "Operations");
  TMenuItem& mmShiftLeft = MakeItem("mmShiftLeft", "Shift Left");
  TMenuItem& mmShiftRight = MakeItem("mmShiftRight", "Shift Right");
  TMenuItem& mmRotateLeft = MakeItem("mmRotateLeft", "Rotate Left");
  TMenuItem& mmRotateRight = MakeItem("mmRotateRight", "Rotate Right");
  TMenuItem& mmOperationsSep1 = MakeSeparator("mmOperationsSep1");
  TMenuItem& mmSwapBytes = MakeItem("mmSwapBytes", "Swap Bytes");
  TMenuItem& mmReverseBits = MakeItem("mmReverseBits", "Reverse Bits");
  TMenuItem& mmOperationsSep2 = MakeSeparator("mmOperationsSep2");
  TMenuItem& mmNegate = MakeItem("mmNegate", "Negate");
  TMenuItem& mmIncrement = MakeItem("mmIncrement", "Increment");
  TMenuItem& mmDecrement = MakeItem("mmDecrement", "Decrement");
  TMenuItem& mcBits = MakeItem("mcBits", "Bits");
  TMenuItem& smcInterpretNumberAs = MakeItem("smcInterpretNumberAs", "Interpret Bits As...");
  TMenuItem& mmUnSignedNumber = MakeItem("mmUnSignedNumber", "Unsigned Integer");
  TMenuItem& mmSignedNumber = MakeItem("mmSignedNumber", "Signed Integer");
  TMenuItem& smcBitWidth = MakeItem("smcBitWidth", "Bit Width");
  TMenuItem& mm64BitWidth = MakeItem("mm64BitWidth", "64 Bit", 64);
  TMenuItem& mm32BitWidth = MakeItem("mm32BitWidth", "32 Bit", 32);
  TMenuItem& mm16BitWidth = MakeItem("mm16BitWidth", "16 Bit", 16);
  TMenuItem& mm8BitWidth = MakeItem("mm8BitWidth", "8 Bit", 8);
  TMenuItem& mm4BitWidth = MakeItem("mm4BitWidth", "4 Bit", 4);
  TMenuItem& mcOutput = MakeItem("mcOutput", "Output");
  TMenuItem& mmOutputHex = MakeItem("mmOutputHex", "Hexadecimal");
  TMenuItem& mmOutputOct = MakeItem("mmOutputOct", "Octal");
  TMenuItem& mmOutputDec = MakeItem("mmOutputDec", "Decimal");
  TMenuItem& mmOutputSep1 = MakeSeparator("mmOutputSep1");
  TMenuItem& mmAutoScroll = MakeItem("mmAutoScroll", "Auto Scroll Output");
  TMenuItem& mcOptions = MakeItem("mcOptions", "Options");
  TMenuItem& smcFont = MakeItem("smcFont", "Font");
  TMenuItem& mmOutputFont = MakeItem("mmOutputFont", "Output");
  TMenuItem& mmNotesFont = MakeItem("mmNotesFont", "Notes");
  TMenuItem& mmOptionsSep2 = MakeSeparator("mmOptionsSep2");
  TMenuItem& mmWordWrapNotes = MakeItem("mmWordWrapNotes", "WordWrap Notes");
  TMenuItem& mmAlwaysOnTop = MakeItem("mmAlwaysOnTop", "Always On Top");
  TMenuItem& mcHelp = MakeItem("mcHelp", "Help");
  TMenuItem& mmHelpTopics = MakeItem("mmHelpTopics", "Help Topics");
  TMenuItem& mmHelpSep1 = MakeSeparator("mmHelpSep1");
  TMenuItem& mmDonate = MakeItem("mmDonate", "Buy Me a Beer!");
  TMenuItem& mmMailingList = MakeItem("mmMailingList", "Join Update Mailing List");
  TMenuItem& mmMoreSoftware = MakeItem("mmMoreSoftware", "More Free Software...");
  TMenuItem& mmHelpSep2 = MakeSeparator("mmHelpSep2");
  TMenuItem& mmAbout = MakeItem("mmAbout", "About...");
  // The menu bar, in order.
  std::vector<TMenuItem*> MainMenu;
  // Dialogs and services.
  TFontDialog& FontDialogOutput = Make<TFontDialog>("FontDialogOutput");
  TFontDialog& FontDialogNotes = Make<TFontDialog>("FontDialogNotes");
  TComponent& HelpRouter = Make<TComponent>("HelpRouter");
  TCaptionButton& capBtnMinimize = Make<TCaptionButton>("capBtnMinimize");
  TComponent& JvComputerInfo = Make<TComponent>("JvComputerInfo");
  TComponent& NumberHighlighter = Make<TComponent>("NumberHighlighter");
};
