#pragma once

struct TObjectGraph;
class TComponent;

// The root of the command chain: the File menu, and the operations that the commands of every
// menu, the digit panels and the value store share.
class TFileMenu {
 public:
  explicit TFileMenu(TObjectGraph& app) : App(app) {}

  // Rewrites the output log in place for the current output base; nothing when none is chosen.
  void RefreshOutput();
  // Writes the width, sign mode and range into the status pane.
  void ShowRangeText();
  // The value, the width or the sign mode changed: the readings and fields pages, when they
  // are shown, and the items that depend on them follow.
  void FollowValue();
  // Writes the readings of the value at the current width, when their page is shown.
  void RefreshReadings();

  // Writes the notes to a file the user picks, as the notes file holds them: the way out for
  // notes that cannot be saved in their own file. A read-only file is left as it is.
  void SaveNotesAs(TComponent& sender);

  // Asks the main window to close; the close query tears the object graph down.
  void ExitProgram(TComponent& sender);

 protected:
  TObjectGraph& App;
};
