#pragma once

#include <QString>
#include <QStringList>

#include "persistence/NamedSettings.h"

struct TObjectGraph;

// Carries the settings and the notes from one run to the next. Created last at start-up, it
// reads the notes into the notes memo and the settings file into its list of entries, applies
// them and ends start-up loading; destroyed first at the close, while the window and the other
// controllers still exist, it writes both files back. Nothing is saved at any other time.
// The settings without a numbered entry go to a file of named keys beside the settings file;
// the two are loaded and saved together, and a failure of either is the settings' one warning.
// A file that cannot be read or written is reported by a warning of its own, and the program
// goes on.
class TPersistence {
 public:
  explicit TPersistence(TObjectGraph& app);
  TPersistence(const TPersistence&) = delete;
  TPersistence& operator=(const TPersistence&) = delete;
  ~TPersistence();

 private:
  QString FilePath(const char* name) const;
  void LoadNotes();
  void LoadSettings();
  bool LoadNamedSettings();
  void SaveSettings();
  void SaveNotes();

  TObjectGraph& App;
  // From the load to the save; at least 100 entries once loaded.
  QStringList Entries_;
  TNamedSettings Named_;
};
