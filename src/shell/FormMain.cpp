/*
 * Fills in the window's controls and runs its start-up and close. The constructor prepares
 * captions, fonts and first values without any controllers; FormCreate then creates the object
 * graph, binds the events and starts the pages. FormCloseQuery takes the graph down again while
 * the controls still exist.
 */
#include "shell/FormMain.h"

#include "panels/DecDigits.h"
#include "shell/Actions.h"
#include "shell/EventBinding.h"
#include "shell/FieldsPage.h"
#include "shell/PeripheralsPage.h"
#include "shell/Platform.h"
#include "values/UnitValues.h"

// App_ receives a window whose public controls, declared after it, are not yet made, so its
// constructor must not touch them.
TFormMain::TFormMain(TPlatform& platform) : App_(platform, *this) {
  BuildCells();
  BuildMenus();
  BuildCaptions();
  mmWordWrapNotes.SetChecked(true);
  EditDec.SetText("0");
  MemoNotes.OnHorizontalScroll = [this](TNotesMemo&) { MemoNotesHScroll(); };
}

void TFormMain::BuildCaptions() {
  PanelBitsTitle.SetCaption(" Base 2 - Binary");
  PanelHexTitle.SetCaption(" Base 16 - Hexadecimal");
  PanelOctTitle.SetCaption(" Base 8 - Octal");
  PanelDecTitle.SetCaption(" Base 10 - Decimal");
  for (TPanel* title : {&PanelBitsTitle, &PanelHexTitle, &PanelOctTitle, &PanelDecTitle})
    title->SetFontColor(clWhite);
  PanelSumTitle.SetFontColor(clYellow);

  struct TPaneText {
    TPane& Pane;
    const char* Caption;
    const char* Hint;
  };
  const TPaneText panes[] = {
      {Btn64Bit, "64", "64 Bit"},
      {Btn32Bit, "32", "32 Bit"},
      {Btn16Bit, "16", "16 Bit"},
      {Btn8Bit, "8", "8 Bit"},
      {Btn4Bit, "4", "4 Bit"},
      {BtnUnsigned, "+", "Unsigned"},
      {BtnSigned, "+\\-", "Signed"},
      {BtnClearBits, "0", "Clear Bits"},
      {BtnSetBits, "1", "Set Bits"},
      {BtnHexOutput, "H", "Hexadecimal  Output"},
      {BtnOctOutput, "O", "Octal  Output"},
      {BtnDecOutput, "D", "Decimal Output"},
  };
  // The table is const, but its Pane members are references, so the loop writes to the window's
  // own panes.
  for (const TPaneText& text : panes) {
    text.Pane.SetCaption(text.Caption);
    text.Pane.SetHint(text.Hint);
  }
  capBtnMinimize.SetHint("Minimize");
  // The memos' fonts of the form; the settings file stores them as these names and sizes.
  MemoOut.SetFont(TFont{"Courier New", 8});
  MemoNotes.SetFont(TFont{"Tahoma", 8});
  FontDialogOutput.FixedPitchOnly = true;
}

// Destroy runs here while the controls are still alive. After FormCloseQuery this is a second
// call, which Destroy must tolerate.
TFormMain::~TFormMain() { App_.Destroy(); }

// Make enters each component by name; if two shared a name, the later one would be found.
TComponent* TFormMain::FindComponent(const std::string& name) const {
  const auto found = ByName_.find(name);
  return found == ByName_.end() ? nullptr : found->second;
}

void TFormMain::FocusControl(TControl& control) {
  // Stored before the callback, so that the observer can read the new control from ActiveControl.
  ActiveControl_ = &control;
  if (OnFocusRequest) OnFocusRequest();
}

void TFormMain::FormCreate() {
  // This has to come first, because the binding and the calls below use the controllers. DecChange
  // then takes in the "0" that the constructor put into EditDec, before tracking starts.
  App_.Create();
  BindEvents(App_);
  HelpFile = Platform().ExecutableFolder() + QStringLiteral("quorvel.chm");
  App_.DecDigits->DecChange(EditDec);
  App_.Values->StartTracking();
  App_.Fields->Start();
  // A window that starts on the peripherals page shows its device at once.
  App_.Peripherals->Start();
}

void TFormMain::MemoNotesHScroll() {
  // The scroll handler is set in the constructor, so it can fire before the controllers exist.
  if (App_.Actions) App_.Actions->ApplyWordWrapNotes(MemoNotes);
}

void TFormMain::FormShow() { FocusControl(PanelDec); }

bool TFormMain::FormCloseQuery() {
  App_.Destroy();
  // The handlers lead to controllers that are now gone; clearing them keeps a late event from
  // reaching one.
  for (const auto& component : Components_) component->ClearEvents();
  return true;
}
