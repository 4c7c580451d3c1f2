/*
 * Tracks what one window knows of the notes file and checks it against the disk before changing
 * either. Known_ holds the state and bytes last seen, KnownStamp_ a cheap fingerprint, and Text_
 * the decoded notes. Reload compares stamps first and bytes only when they differ, while Save
 * compares the bytes under the folder lock to choose between the file and a copy beside it. Load
 * comes first, since until then Known_ claims a missing file.
 */
#include "persistence/NotesFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <utility>

#include "files/DataFile.h"
#include "files/FolderLock.h"
#include "files/SetAside.h"
#include "persistence/NotesText.h"

bool TNotesFile::TStamp::operator==(const TStamp& other) const {
  return Exists == other.Exists && Device == other.Device && Inode == other.Inode &&
         Size == other.Size && Modified == other.Modified && Changed == other.Changed;
}

TNotesFile::TNotesFile(QString path) : Path_(std::move(path)) {}

TNotesFile::TOnDisk TNotesFile::ReadFromDisk() const {
  TOnDisk disk;
  if (!TDataFile::Exists(Path_)) return disk;
  disk.State = TDataFile::Read(Path_, disk.Bytes, LargestFile) ? TState::Read : TState::Unreadable;
  return disk;
}

// A user who took the write permissions away meant the file to stay as it is, even when the
// superuser could write it.
bool TNotesFile::IsReadOnly(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat status = {};
  // A missing file does not count as read-only, so that Save can create it.
  if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
         ::access(name.constData(), W_OK) != 0;
}

TNotesFile::TStamp TNotesFile::StampOnDisk() const {
  TStamp stamp;
  struct stat status = {};
  if (::stat(QFile::encodeName(Path_).constData(), &status) != 0) return stamp;
  stamp.Exists = true;
  stamp.Device = status.st_dev;
  stamp.Inode = status.st_ino;
  stamp.Size = status.st_size;
  stamp.Modified = status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec;
  stamp.Changed = status.st_ctim.tv_sec * 1000000000LL + status.st_ctim.tv_nsec;
  return stamp;
}

TNotesFile::TLoadResult TNotesFile::Load() {
  KnownStamp_ = StampOnDisk();
  Text_.clear();
  struct stat status = {};
  // LargestFile is 16 << 20, or 16777216 bytes: a file of just that size is still read, one byte
  // more is refused.
  if (::stat(QFile::encodeName(Path_).constData(), &status) == 0 && S_ISREG(status.st_mode) &&
      status.st_size > LargestFile) {
    Known_ = TOnDisk{TState::Unreadable, QByteArray()};
    return TLoadResult::TooLarge;
  }
  Known_ = ReadFromDisk();
  if (Known_.State == TState::Unreadable) return TLoadResult::Unreadable;
  if (Known_.State == TState::Read) Text_ = TNotesText::FromFile(Known_.Bytes);
  return TLoadResult::Loaded;
}

bool TNotesFile::SetAside() {
  const TFolderLock lock(QFileInfo(Path_).path());
  SetAsidePath_ = TSetAside::Move(Path_);
  if (SetAsidePath_.isEmpty()) return false;
  KnownStamp_ = StampOnDisk();
  // Whatever is at the path now becomes the known file. Usually that is none, and the state
  // Missing lets Save write there, where Unreadable would make it return Held.
  Known_ = ReadFromDisk();
  if (Known_.State == TState::Read) Text_ = TNotesText::FromFile(Known_.Bytes);
  return true;
}

bool TNotesFile::Reload() {
  // The stamp first: a change that lands after it is seen by the next look.
  const TStamp stamp = StampOnDisk();
  if (stamp == KnownStamp_) return false;
  KnownStamp_ = stamp;
  const TOnDisk disk = ReadFromDisk();
  if (disk == Known_) return false;
  // Known_ follows the disk even when Text_ does not change: after a switch from LF to CR LF the
  // text compares equal, yet Save needs the new bytes to recognise the file.
  Known_ = disk;
  if (disk.State == TState::Unreadable) return false;
  const QString text = disk.State == TState::Read ? TNotesText::FromFile(disk.Bytes) : QString();
  if (text == Text_) return false;
  Text_ = text;
  return true;
}

QString TNotesFile::NewAsidePath() const {
  const QString stem = Path_ + QStringLiteral(".conflict-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  QString path = stem;
  // Copies made within one second share a stem: the second gets "-2", the third "-3".
  for (int number = 2; TDataFile::Exists(path); ++number)
    path = stem + QLatin1Char('-') + QString::number(number);
  return path;
}

TNotesFile::TSaveResult TNotesFile::Save(const QString& text) {
  // No other window may write between the look at the file and the replacement.
  const TFolderLock lock(QFileInfo(Path_).path());
  if (IsReadOnly(Path_)) return TSaveResult::ReadOnly;
  const TOnDisk disk = ReadFromDisk();
  // Still the file that could not be read: writing over it would destroy it unread.
  if (disk.State == TState::Unreadable && Known_.State == TState::Unreadable)
    return TSaveResult::Held;
  const QByteArray bytes = TNotesText::ToFile(text);
  if (!(disk == Known_)) {
    const QString aside = NewAsidePath();
    if (!TDataFile::Write(aside, bytes)) return TSaveResult::Failed;
    KeptAsidePath_ = aside;
    KnownStamp_ = StampOnDisk();
    // The file as just found becomes the known one, so a later Save that finds it unchanged writes
    // to Path_ itself.
    Known_ = disk;
    if (disk.State != TState::Unreadable)
      Text_ = disk.State == TState::Read ? TNotesText::FromFile(disk.Bytes) : QString();
    return TSaveResult::KeptAside;
  }
  // A failed write leaves Known_ and Text_ alone, so Edited stays true and the caller can try
  // again.
  if (!TDataFile::Write(Path_, bytes)) return TSaveResult::Failed;
  KnownStamp_ = StampOnDisk();
  Known_ = TOnDisk{TState::Read, bytes};
  Text_ = text;
  return TSaveResult::Saved;
}

bool TNotesFile::CreateIfMissing() {
  if (Known_.State != TState::Missing || !Text_.isEmpty()) return true;
  const TFolderLock lock(QFileInfo(Path_).path());
  // Checked again under the lock: another window may have made the file since, and an empty one
  // must not replace its notes.
  if (ReadFromDisk().State != TState::Missing) return true;
  if (!TDataFile::Write(Path_, QByteArrayView())) return false;
  KnownStamp_ = StampOnDisk();
  Known_ = TOnDisk{TState::Read, QByteArray()};
  return true;
}
