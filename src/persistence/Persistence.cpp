/*
 * Loads notes and settings at construction, saves them from a repeating timer beat, and saves a
 * last time in the destructor. The window holds the live values: Collected takes the settings from
 * it, and Beat compares them with the last saved and last seen states to decide on a write. Notes
 * take the same path through Notes_, which also reports changes made on the disk. Files that could
 * not be read or moved aside set a held flag during loading, and SaveSettings later obeys it.
 */
#include "persistence/Persistence.h"

#include <QByteArray>
#include <utility>

#include "files/DataFile.h"
#include "files/FolderLock.h"
#include "files/SetAside.h"
#include "persistence/NamedEntries.h"
#include "persistence/SettingsContainer.h"
#include "persistence/SettingsEntries.h"
#include "shell/UnitMain.h"

namespace {
constexpr char SettingsFileName[] = "quorvel.ini";
constexpr char NamedSettingsFileName[] = "quorvel.conf";
constexpr char NotesFileName[] = "notes";
constexpr char NoFolderMessage[] =
    "No folder for the settings and notes can be used: they will not be saved.";
constexpr char KeptAsideMessage[] =
    "Another Quorvel window saved other notes meanwhile. The notes of this window were kept "
    "in \"%1\".";
constexpr char NotesTooLargeMessage[] = "The notes file is larger than %1 MiB and was not loaded.";
constexpr char NotesMovedMessage[] =
    "%1 It was moved to \"%2\", and new notes are saved in its place.";
// The ellipsis is not ASCII, so this text has to go through fromUtf8, not fromLatin1.
constexpr char NotesHeldMessage[] =
    "%1 It cannot be moved aside, so nothing is written over it: the notes will not be saved. "
    "File > Save Notes As… or Edit > Copy > Notes keeps them elsewhere.";
constexpr char NotesReadOnlyMessage[] =
    "The notes file \"%1\" is read-only: the notes will not be saved. File > Save Notes "
    "As… or Edit > Copy > Notes keeps them elsewhere.";
constexpr char SettingsMovedMessage[] = "The file was moved to \"%1\".";
constexpr char SettingsHeldMessage[] =
    "\"%1\" cannot be moved aside, so nothing is written over it: those settings will not be "
    "saved.";
}  // namespace

// FilePath uses App and HasFolder_, so the class must declare both before Notes_: members are
// initialized in that order.
TPersistence::TPersistence(TObjectGraph& app)
    : App(app), HasFolder_(app.DataPath->Usable()), Notes_(FilePath(NotesFileName)) {
  if (HasFolder_) {
    RemoveStrayTemporaries();
    LoadNotes();
    LoadSettings();
  } else {
    App.Platform.ShowWarning(NoFolderMessage);
  }
  // A list of another length, from a damaged file or another writer, is made long enough for
  // every entry the program uses; entries beyond the usual 100 are kept and saved again.
  while (Entries_.size() < TSettingsEntries::ListLength) Entries_.append(QString());
  TSettingsEntries::Apply(App, Entries_);
  TNamedEntries::Apply(App, Named_);
  App.FormMain->SettingsLoaded = true;
  // Collected from the window after Apply, not taken from the file: a stored top below the
  // screen's edge has become 100 by now, and that correction alone must not count as a change to
  // save.
  SavedSettings_ = SeenSettings_ = Collected();
  SeenNotes_ = App.FormMain->MemoNotes.Text();
  ScheduleBeat();
}

TPersistence::~TPersistence() {
  // Settings are written at the close even when unchanged; SaveNotes writes only edited notes or a
  // missing file.
  SaveSettings(Collected(), true);
  SaveNotes(true);
}

QString TPersistence::FilePath(const char* name) const {
  return HasFolder_ ? App.DataPath->Path() + QLatin1String(name) : QString();
}

void TPersistence::RemoveStrayTemporaries() {
  // Under the lock, no other window is in the middle of a save: every partial file is a
  // leftover.
  const TFolderLock lock(App.DataPath->Path());
  // Without the lock, a partial file may belong to a save still running in another window, so none
  // is removed.
  if (!lock.Locked()) return;
  TDataFile::RemoveStrayTemporaries(FilePath(SettingsFileName));
  TDataFile::RemoveStrayTemporaries(FilePath(NamedSettingsFileName));
  TDataFile::RemoveStrayTemporaries(FilePath(NotesFileName));
}

void TPersistence::LoadNotes() {
  QString reason;
  switch (Notes_.Load()) {
    case TNotesFile::TLoadResult::Loaded:
      break;
    case TNotesFile::TLoadResult::Unreadable:
      reason = QStringLiteral("Unknown error loading notes.");
      break;
    case TNotesFile::TLoadResult::TooLarge:
      reason = QString::fromUtf8(NotesTooLargeMessage).arg(TNotesFile::LargestFile >> 20);
      break;
  }
  if (!reason.isEmpty()) {
    // Both values go into one arg call, so a "%2" inside the first is not taken for a place
    // marker.
    const QString message =
        Notes_.SetAside() ? QString::fromUtf8(NotesMovedMessage).arg(reason, Notes_.SetAsidePath())
                          : QString::fromUtf8(NotesHeldMessage).arg(reason);
    App.Platform.ShowWarning(message.toStdString());
  }
  App.FormMain->MemoNotes.SetText(Notes_.Text());
}

void TPersistence::LoadSettings() {
  QStringList setAside;
  if (!LoadNamedSettings()) SetSettingsAside(NamedSettingsFileName, NamedHeld_, setAside);
  const QString path = FilePath(SettingsFileName);
  if (TDataFile::Exists(path)) {
    QByteArray bytes;
    const bool read = TDataFile::Read(path, bytes, LargestSettingsFile);
    // What arrived before a failure is kept; the entries it lacks take their defaults.
    TSettingsReadResult result = TSettingsContainer::Read(bytes);
    Entries_ = std::move(result.Entries);
    // A damaged container is moved aside although its first entries are used: if the bytes end
    // within the sixth entry, Entries_ has six items and the constructor pads the rest.
    if (!read || !result.Ok) SetSettingsAside(SettingsFileName, EntriesHeld_, setAside);
  }
  if (!setAside.isEmpty())
    App.Platform.ShowWarning(
        (QStringLiteral("Unknown error loading settings. ") + setAside.join(QLatin1Char(' ')))
            .toStdString());
}

void TPersistence::SetSettingsAside(const char* name, bool& held, QStringList& told) {
  const QString path = FilePath(name);
  QString aside;
  {
    const TFolderLock lock(App.DataPath->Path());
    aside = TSetAside::Move(path);
  }
  // An empty path means the move failed; the flag then keeps SaveSettings from writing this file.
  held = aside.isEmpty();
  told << (held ? QString::fromLatin1(SettingsHeldMessage).arg(path)
                : QString::fromLatin1(SettingsMovedMessage).arg(aside));
}

bool TPersistence::LoadNamedSettings() {
  const QString path = FilePath(NamedSettingsFileName);
  if (!TDataFile::Exists(path)) return true;
  QByteArray bytes;
  if (!TDataFile::Read(path, bytes, LargestSettingsFile)) return false;
  Named_ = TNamedSettings::FromFile(bytes);
  return true;
}

TPersistence::TSettingsState TPersistence::Collected() const {
  // Starting from the list as read carries unused entries through: Collect sets 0 to 16, so in a
  // list of 100 entries 17 to 99 are saved back unchanged.
  TSettingsState state{Entries_, {}};
  TSettingsEntries::Collect(App, state.Entries);
  TNamedSettings named = Named_;
  TNamedEntries::Collect(App, named);
  state.Named = named.ToFile();
  return state;
}

void TPersistence::Beat() {
  TNotesMemo& memo = App.FormMain->MemoNotes;
  if (Notes_.Edited(memo.Text())) {
    ++UnsavedBeats_;
    // An edit first seen at one beat is saved at the next, as the count reaches 2 even while
    // typing goes on. A failed save keeps the count, so each later beat tries again.
    if (memo.Text() == SeenNotes_ || UnsavedBeats_ >= MostUnsavedBeats) SaveNotes(false);
  } else if (HasFolder_ && Notes_.Reload()) {
    memo.SetText(Notes_.Text());
  }
  if (!Notes_.Edited(memo.Text())) UnsavedBeats_ = 0;
  SeenNotes_ = memo.Text();

  // Settings are saved once they held still for a beat: a window dragged across the screen
  // is saved where it stops.
  TSettingsState settings = Collected();
  // For a window dragged from 100 to 140 to 180, the beats that see 140 and 180 first save
  // nothing; the next one that still sees 180 does.
  if (settings != SavedSettings_ && settings == SeenSettings_) SaveSettings(settings, false);
  SeenSettings_ = std::move(settings);
  ScheduleBeat();
}

void TPersistence::ScheduleBeat() {
  TObjectGraph& app = App;
  // The callback looks Persistence up when it runs instead of capturing this, and does nothing
  // when the pointer is null.
  App.Platform.StartTimer("Autosave", BeatMilliseconds, [&app] {
    if (app.Persistence) app.Persistence->Beat();
  });
}

void TPersistence::SaveSettings(const TSettingsState& settings, bool atClose) {
  // Without a folder the user was told at the start that nothing is saved.
  if (!HasFolder_) return;
  bool saved = false;
  {
    const TFolderLock lock(App.DataPath->Path());
    // Each file is written even when the other fails: the one that can be saved is. A file
    // held unread is left as it is; the user was told at the start.
    const bool entriesSaved =
        EntriesHeld_ ||
        TDataFile::Write(FilePath(SettingsFileName), TSettingsContainer::Write(settings.Entries));
    const bool namedSaved =
        NamedHeld_ || TDataFile::Write(FilePath(NamedSettingsFileName), settings.Named);
    // A held file counts as saved; otherwise SavedSettings_ would never catch up and the beats
    // would keep retrying.
    saved = entriesSaved && namedSaved;
  }
  if (saved) {
    SavedSettings_ = settings;
    SettingsFailing_ = false;
    return;
  }
  if (atClose || !SettingsFailing_) App.Platform.ShowWarning("Unknown error saving settings.");
  SettingsFailing_ = true;
}

void TPersistence::SaveNotes(bool atClose) {
  TNotesMemo& memo = App.FormMain->MemoNotes;
  if (!Notes_.Edited(memo.Text())) {
    if (atClose && HasFolder_ && !Notes_.CreateIfMissing())
      App.Platform.ShowWarning("Unknown error saving notes.");
    return;
  }
  if (!HasFolder_) {
    if (atClose) App.Platform.ShowWarning("Unknown error saving notes.");
    return;
  }
  switch (Notes_.Save(memo.Text())) {
    case TNotesFile::TSaveResult::Saved:
      NotesFailing_ = false;
      break;
    case TNotesFile::TSaveResult::Failed:
      if (atClose || !NotesFailing_) App.Platform.ShowWarning("Unknown error saving notes.");
      NotesFailing_ = true;
      break;
    case TNotesFile::TSaveResult::Held:
      // The user was told at the start that these notes will not be saved.
      break;
    case TNotesFile::TSaveResult::ReadOnly:
      // The flag is not reset, so this warning comes once per run, even at the close.
      if (!ReadOnlyTold_)
        App.Platform.ShowWarning(
            QString::fromUtf8(NotesReadOnlyMessage).arg(FilePath(NotesFileName)).toStdString());
      ReadOnlyTold_ = true;
      break;
    case TNotesFile::TSaveResult::KeptAside:
      NotesFailing_ = false;
      App.Platform.ShowWarning(
          QString::fromLatin1(KeptAsideMessage).arg(Notes_.KeptAsidePath()).toStdString());
      // The memo must take over Text() here: left with the old notes, it would count as edited,
      // and the next save would write them over the other window's file, which is now the known
      // one.
      if (!atClose) memo.SetText(Notes_.Text());
      break;
  }
}
