/*
 * Connects the events of the form's controls to the objects that act on them. Small adapters turn
 * a member function and its receiver into a callback, and one of them chains a second listener
 * behind an existing one. One function for each group of controls does the assignments, and
 * BindEvents calls them in turn. The order matters: a plain assignment replaces whatever an event
 * held, so the digit cells and the page control get their first handlers before the fields and
 * peripherals pages add theirs.
 */
#include "shell/EventBinding.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "output/UnitMemo.h"
#include "panels/UnitDigits.h"
#include "shell/FieldsPage.h"
#include "shell/PeripheralsPage.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {
// A handler bound together with the object that receives it.
template <typename Receiver, typename Declarer, typename... Args>
auto Bound(Receiver& receiver, void (Declarer::*handler)(Args...)) {
  // The receiver is held by reference, so it must live as long as the control may raise the event.
  // Declarer is a separate parameter because a pointer to an inherited method has the type of the
  // base class that declares it, which may differ from the type of the receiver. Reference
  // arguments such as a drag's accept flag are forwarded as references, so the handler can write
  // its answer through them.
  return [&receiver, handler](Args... args) { (receiver.*handler)(std::forward<Args>(args)...); };
}

// A second listener on an event: the handler it had so far runs first, then this one.
template <typename Sender, typename Listener>
void Then(std::function<void(Sender&)>& event, Listener listener) {
  // The old handler is moved into the new one before the event is overwritten. Calls can be
  // nested: after two uses on one event the order is the first handler, the second, the third. A
  // plain assignment made later would drop the whole chain.
  event = [own = std::move(event), listener = std::move(listener)](Sender& sender) {
    // An event that had no handler is allowed; calling an empty std::function would throw.
    if (own) own(sender);
    listener(sender);
  };
}

// A command of TActions, bound to a control whose event passes its own kind of sender.
auto Command(TActions& actions, void (TActions::*handler)(TComponent&)) {
  // The generic parameter accepts a pane or a menu item alike, and the call converts it to the
  // TComponent& that the commands take. This lets one method serve both a button and its menu
  // item.
  return [&actions, handler](auto& sender) { (actions.*handler)(sender); };
}

// Looks the item up by its component name. A name that is not found, or that belongs to another
// kind of component, gives null and binds nothing, without any message.
void BindMenuItem(TFormMain& form, const std::string& name, TMenuItem::TEvent handler) {
  if (auto* item = dynamic_cast<TMenuItem*>(form.FindComponent(name)))
    item->OnClick = std::move(handler);
}

// The events of a digit panel's cells and their handlers; the bit cells open no menu.
template <typename Panel>
struct TCellHandlers {
  void (Panel::*MouseEnter)(TMaStaticText& cell);
  void (Panel::*MouseLeave)(TMaStaticText& cell);
  void (Panel::*DragOver)(TMaStaticText& sender, TControl& source, bool& accept);
  void (Panel::*DragDrop)(TMaStaticText& sender, TControl& source);
  void (Panel::*ContextPopup)(TMaStaticText& sender, bool& handled);
};

// Cells are numbered from 1 here, up to and including count. The hover handlers also keep
// form.HoveredCell up to date, which the menu commands rely on to renew the read-outs.
template <typename Panel>
void BindCells(TFormMain& form, Panel& panel, int count, const TCellHandlers<Panel>& handlers) {
  for (int index = 1; index <= count; ++index) {
    TMaStaticText& cell = *panel.CellAt(index);
    cell.OnMouseEnter = [&form, enter = Bound(panel, handlers.MouseEnter)](TMaStaticText& sender) {
      // Set before the panel's handler runs, so the handler already finds this cell as the hovered
      // one.
      form.HoveredCell = &sender;
      enter(sender);
    };
    cell.OnMouseLeave = [&form, leave = Bound(panel, handlers.MouseLeave)](TMaStaticText& sender) {
      leave(sender);
      // Cleared only while it still names this cell. If another cell was entered before this one's
      // leave arrived, the newer entry stays.
      if (form.HoveredCell == &sender) form.HoveredCell = nullptr;
    };
    cell.OnDragOver = Bound(panel, handlers.DragOver);
    cell.OnDragDrop = Bound(panel, handlers.DragDrop);
    // Without this test a null member pointer would be wrapped and then called on the first right
    // click.
    if (handlers.ContextPopup != nullptr) cell.OnContextPopup = Bound(panel, handlers.ContextPopup);
  }
}

void BindDigitPanels(TFormMain& form, TBitDigits& bits, THexDigits& hex, TOctDigits& oct) {
  BindCells(form, bits, TFormMain::BitCount,
            {&TBitDigits::BitMouseEnter, &TBitDigits::BitMouseLeave, &TBitDigits::BitDragOver,
             &TBitDigits::BitDragDrop, nullptr});
  BindCells(form, hex, TFormMain::HexCount,
            {&THexDigits::HexMouseEnter, &THexDigits::HexMouseLeave, &THexDigits::HexDragOver,
             &THexDigits::HexDragDrop, &THexDigits::HexContextPopup});
  // The item names count from 0 while the index counts from 1: index 1 binds popHex0. The items
  // share one handler, which receives the chosen item as its sender.
  for (int index = 1; index <= TFormMain::HexCount; ++index)
    BindMenuItem(form, "popHex" + std::to_string(index - 1),
                 Bound(hex, &THexDigits::HexDigitChosen));
  BindCells(form, oct, TFormMain::OctCount,
            {&TOctDigits::OctMouseEnter, &TOctDigits::OctMouseLeave, &TOctDigits::OctDragOver,
             &TOctDigits::OctDragDrop, &TOctDigits::OctContextPopup});
  // One item for each octal digit, popOct7 down to popOct0, whatever the number of octal cells.
  for (int digit = 7; digit >= 0; --digit)
    BindMenuItem(form, "popOct" + std::to_string(digit), Bound(oct, &TOctDigits::OctDigitChosen));
}

void BindDecimalEntry(TEditBox& edit, TDecDigits& entry) {
  edit.OnMouseEnter = Bound(entry, &TDecDigits::DecMouseEnter);
  edit.OnMouseLeave = Bound(entry, &TDecDigits::DecMouseLeave);
  edit.OnKeyPress = Bound(entry, &TDecDigits::DecKeyPress);
  edit.OnChange = Bound(entry, &TDecDigits::DecChange);
  edit.OnKeyUp = Bound(entry, &TDecDigits::DecKeyUp);
}

// Runs before BindFields and BindPeripherals, because it assigns the page control's OnChange
// outright. On a change of page the readings are then refreshed first, the fields second and the
// peripherals last.
void BindValueFollowers(TFormMain& form, TValues& values, TActions& actions) {
  values.ValueChanged.Subscribe([&actions] { actions.FollowValue(); });
  // Leaving the decimal box ends the run of typing in the values.
  form.EditDec.OnExit = [&values](TEditBox&) { values.EndTyping(); };
  form.PageControlMemo.OnChange = [&actions](TPageControl&) { actions.RefreshReadings(); };
}

// The fields page's own controls, and the status pane's naming of the fields under the pointer
// around each digit cell's own hover handlers.
void BindFields(TFormMain& form, TFieldsPage& fields) {
  TFieldTable& table = form.TableFields;
  table.OnChoose = Bound(fields, &TFieldsPage::RequestChoice);
  table.OnNew = Bound(fields, &TFieldsPage::RequestNew);
  table.OnRename = Bound(fields, &TFieldsPage::RequestRename);
  table.OnDelete = Bound(fields, &TFieldsPage::RequestDelete);
  table.OnEdit = Bound(fields, &TFieldsPage::BeginEdit);
  table.OnEditChanged = Bound(fields, &TFieldsPage::EditChanged);
  table.OnApplyEdit = Bound(fields, &TFieldsPage::ApplyEdit);
  table.OnCancelEdit = Bound(fields, &TFieldsPage::CancelEdit);
  table.OnExport = Bound(fields, &TFieldsPage::CopyHeader);
  table.OnSetField = Bound(fields, &TFieldsPage::SetField);
  // CopyHeader takes no argument, so a lambda drops the sender; the table's own export event has
  // none and binds directly.
  form.mmCopyFieldsHeader.OnClick = [&fields](TMenuItem&) { fields.CopyHeader(); };
  // The fields page skips its refresh while it is hidden, so it has to catch up when the page
  // changes.
  Then(form.PageControlMemo.OnChange, [&fields](TPageControl&) { fields.Refresh(); });

  // Needs the handlers from BindDigitPanels in place. The panel's own hover work runs first and
  // the naming of the fields after it, so the fields' text is the last one written to the status
  // pane.
  auto nameFields = [&fields](TMaStaticText& cell) {
    Then(cell.OnMouseEnter, [&fields](TMaStaticText& sender) { fields.CellEntered(sender); });
    Then(cell.OnMouseLeave, [&fields](TMaStaticText& sender) { fields.CellLeft(sender); });
  };
  // These accessors count from 0, unlike CellAt, which BindCells calls from 1.
  for (int bit = 0; bit < TFormMain::BitCount; ++bit) nameFields(form.Bit(bit));
  for (int digit = 0; digit < TFormMain::HexCount; ++digit) nameFields(form.Hex(digit));
  for (int digit = 0; digit < TFormMain::OctCount; ++digit) nameFields(form.Oct(digit));
}

void BindFloatEntry(TFormMain& form, TFloatEntry& entry) {
  TFloatEntryBox& box = form.FloatEntry;
  box.OnEnter = Bound(entry, &TFloatEntry::Enter);
  box.OnChooseFormat = Bound(entry, &TFloatEntry::ChooseFormat);
  box.OnNextUp = Bound(entry, &TFloatEntry::NextUp);
  box.OnNextDown = Bound(entry, &TFloatEntry::NextDown);
  form.ListReadings.OnCopyLine = Bound(entry, &TFloatEntry::CopyLine);
}

// The peripherals page's own controls and the File menu's items that open what it shows.
void BindPeripherals(TFormMain& form, TPeripheralsPage& peripherals) {
  TPeripheralTree& tree = form.TreePeripherals;
  tree.OnOpenDevice = Bound(peripherals, &TPeripheralsPage::ImportRegisters);
  tree.OnSearch = Bound(peripherals, &TPeripheralsPage::Search);
  tree.OnChoose = Bound(peripherals, &TPeripheralsPage::Choose);
  tree.OnOpenDump = Bound(peripherals, &TPeripheralsPage::DecodeDumpFile);
  tree.OnPasteDump = Bound(peripherals, &TPeripheralsPage::PasteDump);
  tree.OnByteOrder = Bound(peripherals, &TPeripheralsPage::SelectByteOrder);
  form.mmImportRegisters.OnClick = [&peripherals](TMenuItem&) { peripherals.ImportRegisters(); };
  form.mmDecodeMemoryDump.OnClick = [&peripherals](TMenuItem&) { peripherals.DecodeDumpFile(); };
  // Added behind the listeners already there; assigning it instead would stop the readings and the
  // fields from following a change of page.
  Then(form.PageControlMemo.OnChange, [&peripherals](TPageControl&) { peripherals.Refresh(); });
}

void BindCalculateBar(TFormMain& form, TCalculation& calculation) {
  // Each change of the text refreshes the calculation; the value is handed on by the bar's
  // separate apply event.
  form.EditCalculate.OnChange = [&calculation](TEditBox&) { calculation.Refresh(); };
  TCalculateBar& bar = form.BarCalculate;
  bar.OnApply = [&calculation](TCalculateBar&) { calculation.Apply(); };
  bar.OnClose = [&calculation](TCalculateBar&) { calculation.Close(); };
  bar.OnOlder = [&calculation](TCalculateBar&) { calculation.Older(); };
  bar.OnNewer = [&calculation](TCalculateBar&) { calculation.Newer(); };
}

void BindPanes(TFormMain& form, TActions& actions) {
  // Only the width, sign, set and clear panes get the press and release handlers. The three output
  // panes below have a click handler alone.
  for (TPane* pane :
       {&form.BtnSetBits, &form.BtnClearBits, &form.Btn4Bit, &form.Btn8Bit, &form.Btn16Bit,
        &form.Btn32Bit, &form.Btn64Bit, &form.BtnSigned, &form.BtnUnsigned}) {
    pane->OnMouseDown = Bound(actions, &TActions::PanePressed);
    pane->OnMouseUp = Bound(actions, &TActions::PaneReleased);
  }
  form.BtnClearBits.OnClick = Command(actions, &TActions::ClearAllBits);
  form.BtnSetBits.OnClick = Command(actions, &TActions::SetAllBits);
  for (TPane* pane : {&form.BtnDecOutput, &form.BtnHexOutput, &form.BtnOctOutput})
    pane->OnClick = Bound(actions, &TActions::OutputPaneClick);
  for (TPane* pane : {&form.BtnSigned, &form.BtnUnsigned})
    pane->OnClick = Bound(actions, &TActions::SignPaneClick);
  for (TPane* pane : {&form.Btn64Bit, &form.Btn32Bit, &form.Btn16Bit, &form.Btn8Bit, &form.Btn4Bit})
    pane->OnClick = Command(actions, &TActions::BitWidthPaneClick);
}

void BindMenuCommands(TFormMain& form, TActions& actions) {
  // The handler type takes a TComponent&, so commands declared in the base classes of TActions fit
  // in one table. Item is a reference, so its address is that of the form's own item and can be
  // compared with the keepHover list.
  struct TItemCommand {
    TMenuItem& Item;
    void (TActions::*Handler)(TComponent&);
  };
  const TItemCommand commands[] = {
      {form.mmExit, &TActions::ExitProgram},
      {form.mmSaveNotesAs, &TActions::SaveNotesAs},
      {form.mmClearAllBits, &TActions::ClearAllBits},
      {form.mmSetAllBits, &TActions::SetAllBits},
      {form.mmInvertAllBits, &TActions::InvertAllBits},
      {form.mmCopyBinary, &TActions::CopyBinary},
      {form.mmCopyHexadecimal, &TActions::CopyHexadecimal},
      {form.mmCopyOctal, &TActions::CopyOctal},
      {form.mmCopyDecimal, &TActions::CopyDecimal},
      {form.mmCopyNotes, &TActions::CopyNotes},
      {form.mmCopyCLiteral, &TActions::CopyCLiteral},
      {form.mmPasteValue, &TActions::PasteValue},
      {form.mmCalculate, &TActions::Calculate},
      {form.mmUndo, &TActions::UndoValue},
      {form.mmRedo, &TActions::RedoValue},
      {form.mmShiftLeft, &TActions::ShiftLeft},
      {form.mmShiftRight, &TActions::ShiftRight},
      {form.mmRotateLeft, &TActions::RotateLeft},
      {form.mmRotateRight, &TActions::RotateRight},
      {form.mmSwapBytes, &TActions::SwapBytes},
      {form.mmReverseBits, &TActions::ReverseBits},
      {form.mmNegate, &TActions::Negate},
      {form.mmIncrement, &TActions::Increment},
      {form.mmDecrement, &TActions::Decrement},
      {form.mmOutputDec, &TActions::SelectOutputDecimal},
      {form.mmOutputHex, &TActions::SelectOutputHexadecimal},
      {form.mmOutputOct, &TActions::SelectOutputOctal},
      {form.mmAlwaysOnTop, &TActions::ApplyAlwaysOnTop},
      {form.mmSignedNumber, &TActions::SelectSigned},
      {form.mmUnSignedNumber, &TActions::SelectUnsigned},
      {form.mm64BitWidth, &TActions::SelectBitWidth},
      {form.mm32BitWidth, &TActions::SelectBitWidth},
      {form.mm16BitWidth, &TActions::SelectBitWidth},
      {form.mm8BitWidth, &TActions::SelectBitWidth},
      {form.mm4BitWidth, &TActions::SelectBitWidth},
      {form.mmNotesFont, &TActions::ChooseNotesFont},
      {form.mmOutputFont, &TActions::ChooseOutputFont},
      {form.mmWordWrapNotes, &TActions::ApplyWordWrapNotes},
      {form.mmAbout, &TActions::ShowAbout},
  };
  // A command that rewrites the value or the log while a cell is hovered (by the pointer or
  // the keyboard focus, as a shortcut may come) leaves the cell first and enters it again
  // after, so that its read-outs and its log mark show the new value.
  const auto renewingHover = [&form](TMenuItem::TEvent command) {
    return [&form, command = std::move(command)](TMenuItem& sender) {
      // Kept in a local variable because MouseLeave clears form.HoveredCell through the handler
      // bound in BindCells.
      TMaStaticText* hovered = form.HoveredCell;
      if (hovered != nullptr) hovered->MouseLeave();
      command(sender);
      // The cell is entered again only if no other became hovered while the command ran, as can
      // happen when a command opens a dialog.
      if (hovered != nullptr && form.HoveredCell == nullptr) hovered->MouseEnter();
    };
  };
  // Commands listed here run without leaving the cell. A new command that changes the value or the
  // log must stay off this list, or the hovered cell's read-outs will show the old value.
  const TMenuItem* const keepHover[] = {
      &form.mmExit,        &form.mmCopyBinary,   &form.mmCopyHexadecimal, &form.mmCopyOctal,
      &form.mmCopyDecimal, &form.mmCopyCLiteral, &form.mmCalculate,       &form.mmAlwaysOnTop,
      &form.mmNotesFont,   &form.mmOutputFont,   &form.mmWordWrapNotes,   &form.mmAbout};
  for (const TItemCommand& command : commands) {
    TMenuItem::TEvent handler = Command(actions, command.Handler);
    const bool keeps =
        std::find(std::begin(keepHover), std::end(keepHover), &command.Item) != std::end(keepHover);
    command.Item.OnClick = keeps ? std::move(handler) : renewingHover(std::move(handler));
  }

  const std::pair<TMenuItem*, const char*> topics[] = {
      {&form.mmHelpTopics, "welcome"},
      {&form.mmDonate, "donate"},
      {&form.mmMailingList, "updatenotify"},
      {&form.mmMoreSoftware, "moresoftware"},
  };
  // Each handler owns a copy of its topic as a string, so it does not depend on this local array
  // once the function has returned.
  for (const auto& [item, topic] : topics)
    item->OnClick = [&actions, topic = std::string(topic)](TMenuItem&) {
      actions.ShowHelpTopic(topic);
    };
}
}  // namespace

// The form and each controller must exist by now, as they are dereferenced without a check. Keep
// the digit panels and the value followers ahead of the fields and peripherals, whose listeners
// are chained onto handlers set there.
void BindEvents(TObjectGraph& app) {
  TFormMain& form = *app.FormMain;
  form.capBtnMinimize.OnClick = Command(*app.Actions, &TActions::MinimizeApplication);
  BindPanes(form, *app.Actions);
  BindMenuCommands(form, *app.Actions);
  BindDigitPanels(*app.FormMain, *app.BitDigits, *app.HexDigits, *app.OctDigits);
  BindDecimalEntry(app.FormMain->EditDec, *app.DecDigits);
  BindValueFollowers(form, *app.Values, *app.Actions);
  BindFields(form, *app.Fields);
  BindPeripherals(form, *app.Peripherals);
  BindCalculateBar(form, app.Actions->Calculation);
  BindFloatEntry(form, app.Actions->FloatEntry);
}
