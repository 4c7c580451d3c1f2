/*
 * Carries the form's check marks and the value store's state over to the output log, the status
 * pane, the menu items and the pages, and writes the notes to a file of the user's choice.
 * FollowValue is the hub after a change: it sets the undo, redo and swap items, then passes the
 * change on to the readings, the fields and the calculation. The log and the range text are not
 * part of that chain, so a caller that needs them asks for them separately.
 */
#include "shell/FileMenu.h"

#include <string>

#include "files/DataFile.h"
#include "number/BitOperations.h"
#include "number/Readings.h"
#include "output/UnitMemo.h"
#include "panels/UnitDigits.h"
#include "persistence/NotesFile.h"
#include "persistence/NotesText.h"
#include "shell/FieldsPage.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

void TFileMenu::RefreshOutput() {
  const TFormMain& form = *App.FormMain;
  if (form.mmOutputDec.Checked())
    App.MemoOutput->WriteDecimal();
  else if (form.mmOutputHex.Checked())
    App.MemoOutput->WriteHexadecimal();
  else if (form.mmOutputOct.Checked())
    App.MemoOutput->WriteOctal();
}

void TFileMenu::ShowRangeText() {
  TFormMain& form = *App.FormMain;
  // At width 8 with the signed item unchecked the caption starts with "  8 Bit unsigned integer  -
  // Range  ".
  const char* kind =
      form.mmSignedNumber.Checked() ? " Bit signed integer" : " Bit unsigned integer";
  form.StatusPaneMain.SetCaption("  " + std::to_string(App.BitDigits->Width) + kind +
                                 "  -  Range  " + App.Values->GetMinText() + " .. " +
                                 App.Values->GetMaxText());
}

void TFileMenu::FollowValue() {
  TFormMain& form = *App.FormMain;
  form.mmUndo.SetEnabled(App.Values->History.CanUndo());
  form.mmRedo.SetEnabled(App.Values->History.CanRedo());
  form.mmSwapBytes.SetEnabled(TBitOperations::CanSwapBytes(App.Values->WidthFromItems()));
  RefreshReadings();
  App.Fields->Refresh();
  App.Actions->Calculation.Refresh();
}

// Only a shown page is written, so a click pays nothing for a page nobody sees.
void TFileMenu::RefreshReadings() {
  TFormMain& form = *App.FormMain;
  // A hidden page also skips the float entry's refresh below. That entry remembers the last width
  // it saw, so a switch made meanwhile is noticed the next time this runs with the page shown.
  if (form.PageControlMemo.ActivePageIndex() != TFormMain::ReadingsPage) return;
  form.ListReadings.SetLines(TReadings::Of(App.Values->GetBitString()));
  App.Actions->FloatEntry.Refresh();
}

void TFileMenu::SaveNotesAs(TComponent&) {
  const QString path =
      App.Platform.AskSaveFileName("Save Notes As", "Text files (*.txt);;All files (*)");
  // An empty path ends the command without a warning.
  if (path.isEmpty()) return;
  if (TNotesFile::IsReadOnly(path)) {
    App.Platform.ShowWarning(QStringLiteral("\"%1\" is read-only: the notes were not saved in it.")
                                 .arg(path)
                                 .toStdString());
    return;
  }
  // A failed write is only reported; the notes in the memo stay as they are.
  if (!TDataFile::Write(path, TNotesText::ToFile(App.FormMain->MemoNotes.Text())))
    App.Platform.ShowWarning("Unknown error saving notes.");
}

void TFileMenu::ExitProgram(TComponent&) { App.Platform.RequestClose(); }
