#include "shell/OptionsMenu.h"

#include "shell/UnitMain.h"

namespace {
template <typename Memo>
void ChooseFont(TPlatform& platform, TFontDialog& dialog, Memo& memo) {
  dialog.Font = memo.Font();
  if (platform.ExecuteFontDialog(dialog)) memo.SetFont(dialog.Font);
}
}  // namespace

void TOptionsMenu::ChooseOutputFont(TComponent&) {
  ChooseFont(App.Platform, App.FormMain->FontDialogOutput, App.FormMain->MemoOut);
}

void TOptionsMenu::ChooseNotesFont(TComponent&) {
  ChooseFont(App.Platform, App.FormMain->FontDialogNotes, App.FormMain->MemoNotes);
}

void TOptionsMenu::ApplyWordWrapNotes(TComponent&) {
  TNotesMemo& notes = App.FormMain->MemoNotes;
  notes.SetWordWrap(App.FormMain->mmWordWrapNotes.Checked());
  // The layout gives the memo its panel's width back at once, and the memo lays its text out
  // again under the new setting.
  notes.SetWidth(notes.Width() + 1);
}

void TOptionsMenu::ApplyAlwaysOnTop(TComponent&) {
  App.Platform.SetStayOnTop(App.FormMain->mmAlwaysOnTop.Checked());
}
