#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "persistence/NamedSettings.h"
#include "persistence/NotesFile.h"

struct TObjectGraph;

// Carries the settings and the notes from one run to the next. Created last at start-up, it
// reads the notes into the notes memo and the settings file into its list of entries, applies
// them and ends start-up loading; destroyed first at the close, while the window and the other
// controllers still exist, it writes both files back.
// While the window is open it saves as well, so that a crash or a kill loses little: the
// notes a moment after typing pauses (and every few seconds while it goes on), the settings
// once a change of them has settled. Notes that were not edited are never written; notes
// that another window of the program wrote meanwhile are shown (see TNotesFile).
// The settings without a numbered entry go to a file of named keys beside the settings file;
// the two are loaded and saved together, and a failure of either is the settings' one warning.
// A file that cannot be read or written is reported by a warning of its own, and the program
// goes on; a save that keeps failing while the window is open warns once and is retried
// quietly until it succeeds, and the close reports it again. A file that could not be read
// is moved aside before anything is written in its place, or else never written over; a
// read-only notes file is never replaced, and the user is told so once.
class TPersistence {
 public:
  explicit TPersistence(TObjectGraph& app);
  TPersistence(const TPersistence&) = delete;
  TPersistence& operator=(const TPersistence&) = delete;
  ~TPersistence();

  // How often the open window looks at its notes and settings.
  static constexpr int BeatMilliseconds = 1000;
  // Typing that never pauses is saved after this many beats: a kill loses two seconds of it
  // at most.
  static constexpr int MostUnsavedBeats = 2;
  // A settings file is some hundred bytes; one above this is refused unread.
  static constexpr qint64 LargestSettingsFile = 1 << 20;

  // One look: saves what has settled, shows notes that another window saved. The platform's
  // timer runs it every beat.
  void Beat();

 private:
  // The settings as the window has them now: the numbered entries, and the named settings as
  // their file's bytes.
  struct TSettingsState {
    QStringList Entries;
    QByteArray Named;
    bool operator==(const TSettingsState& other) const {
      return Entries == other.Entries && Named == other.Named;
    }
    bool operator!=(const TSettingsState& other) const { return !(*this == other); }
  };

  QString FilePath(const char* name) const;
  void RemoveStrayTemporaries();
  void LoadNotes();
  void LoadSettings();
  bool LoadNamedSettings();
  // Moves a settings file that could not be read out of the way, or holds it when it cannot
  // be moved; adds what became of it to the sentences the user is told.
  void SetSettingsAside(const char* name, bool& held, QStringList& told);
  TSettingsState Collected() const;
  void SaveSettings(const TSettingsState& settings, bool atClose);
  void SaveNotes(bool atClose);
  void ScheduleBeat();

  TObjectGraph& App;
  const bool HasFolder_;
  // As read; entries 0 to 16 and the named settings are collected from the window for every
  // save.
  QStringList Entries_;
  TNamedSettings Named_;
  // The settings as last saved (or as applied at start-up) and as seen at the last beat.
  TSettingsState SavedSettings_;
  TSettingsState SeenSettings_;
  TNotesFile Notes_;
  QString SeenNotes_;
  int UnsavedBeats_ = 0;
  // A failing save has warned once already.
  bool SettingsFailing_ = false;
  bool NotesFailing_ = false;
  // A settings file that could not be read nor moved aside is never written over.
  bool EntriesHeld_ = false;
  bool NamedHeld_ = false;
  // The user was told that the notes file is read-only.
  bool ReadOnlyTold_ = false;
};
