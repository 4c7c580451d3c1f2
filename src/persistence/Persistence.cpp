#include "persistence/Persistence.h"

#include <QByteArray>
#include <utility>

#include "persistence/DataFile.h"
#include "persistence/NamedEntries.h"
#include "persistence/NotesText.h"
#include "persistence/SettingsContainer.h"
#include "persistence/SettingsEntries.h"
#include "shell/UnitMain.h"

namespace {
constexpr char SettingsFileName[] = "quorvel.ini";
constexpr char NamedSettingsFileName[] = "quorvel.conf";
constexpr char NotesFileName[] = "notes";
}  // namespace

TPersistence::TPersistence(TObjectGraph& app) : App(app) {
  LoadNotes();
  LoadSettings();
  // A list of another length, from a damaged file or another writer, is made long enough for
  // every entry the program uses; entries beyond the usual 100 are kept and saved again.
  while (Entries_.size() < TSettingsEntries::ListLength) Entries_.append(QString());
  TSettingsEntries::Apply(App, Entries_);
  TNamedEntries::Apply(App, Named_);
  App.FormMain->SettingsLoaded = true;
}

TPersistence::~TPersistence() {
  TSettingsEntries::Collect(App, Entries_);
  TNamedEntries::Collect(App, Named_);
  SaveSettings();
  SaveNotes();
}

QString TPersistence::FilePath(const char* name) const {
  return App.DataPath->Path() + QLatin1String(name);
}

void TPersistence::LoadNotes() {
  const QString path = FilePath(NotesFileName);
  if (!TDataFile::Exists(path)) return;
  QByteArray bytes;
  if (!TDataFile::Read(path, bytes)) {
    App.Platform.ShowWarning("Unknown error loading notes.");
    return;
  }
  App.FormMain->MemoNotes.SetText(TNotesText::FromFile(bytes));
}

void TPersistence::LoadSettings() {
  bool ok = LoadNamedSettings();
  const QString path = FilePath(SettingsFileName);
  if (TDataFile::Exists(path)) {
    QByteArray bytes;
    const bool read = TDataFile::Read(path, bytes);
    // What arrived before a failure is kept; the entries it lacks take their defaults.
    TSettingsReadResult result = TSettingsContainer::Read(bytes);
    Entries_ = std::move(result.Entries);
    ok = ok && read && result.Ok;
  }
  if (!ok) App.Platform.ShowWarning("Unknown error loading settings.");
}

bool TPersistence::LoadNamedSettings() {
  const QString path = FilePath(NamedSettingsFileName);
  if (!TDataFile::Exists(path)) return true;
  QByteArray bytes;
  if (!TDataFile::Read(path, bytes)) return false;
  Named_ = TNamedSettings::FromFile(bytes);
  return true;
}

void TPersistence::SaveSettings() {
  const bool entriesSaved =
      TDataFile::Write(FilePath(SettingsFileName), TSettingsContainer::Write(Entries_));
  const bool namedSaved = TDataFile::Write(FilePath(NamedSettingsFileName), Named_.ToFile());
  if (!entriesSaved || !namedSaved) App.Platform.ShowWarning("Unknown error saving settings.");
}

void TPersistence::SaveNotes() {
  if (!TDataFile::Write(FilePath(NotesFileName),
                        TNotesText::ToFile(App.FormMain->MemoNotes.Text())))
    App.Platform.ShowWarning("Unknown error saving notes.");
}
