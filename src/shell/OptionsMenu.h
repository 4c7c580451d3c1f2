#pragma once

#include "shell/OutputMenu.h"

class TFontDialog;

// The Options menu: the memos' fonts, word wrap of the notes, always on top.
class TOptionsMenu : public TOutputMenu {
 public:
  using TOutputMenu::TOutputMenu;

  // Runs the font dialog on the memo's font; the memo takes the font only when the user
  // confirms. The output dialog lists fixed-pitch fonts only.
  void ChooseOutputFont(TComponent& sender);
  void ChooseNotesFont(TComponent& sender);
  // Gives the notes the word wrap of the option's check and makes them lay their text out
  // again. Also runs on every horizontal scroll of the notes.
  void ApplyWordWrapNotes(TComponent& sender);
  // Puts the window into the topmost band, or out of it, as the option's check says.
  void ApplyAlwaysOnTop(TComponent& sender);
};
