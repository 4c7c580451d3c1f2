#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The notes file as one window knows it: what the file held when this window last read or
// wrote it, and the notes text of that moment. Several windows may keep notes in the same
// file. A window writes only notes that differ from what it last knew, and only over the file
// as it last knew it: when another window has written the file meanwhile, the notes of this
// window go to a copy beside the file instead and this window takes the file's notes.
// A file that was never read is never written over, and neither is one the user made
// read-only.
class TNotesFile {
 public:
  enum class TLoadResult { Loaded, Unreadable, TooLarge };
  // Held: the file could not be read and is still there, so nothing was written over it.
  // ReadOnly: the file's permissions forbid writing it, so nothing was written.
  enum class TSaveResult { Saved, Failed, KeptAside, Held, ReadOnly };

  // Years of notes are a few megabytes; a larger file is not loaded, and found so without
  // reading it, so that start-up takes no longer than with no notes.
  static constexpr qint64 LargestFile = 16 << 20;

  explicit TNotesFile(QString path);

  // Reads the file. A missing file gives empty notes, and so does one that exists but cannot
  // be read (not permitted, not a regular file) or is larger than LargestFile.
  TLoadResult Load();
  // Moves a file that could not be read out of the way (see TSetAside), so that saves write
  // a new file in its place; false when it cannot be moved, and then it is held: no save
  // writes over it.
  bool SetAside();
  const QString& SetAsidePath() const { return SetAsidePath_; }
  // The notes as last read or written.
  const QString& Text() const { return Text_; }
  bool Edited(const QString& text) const { return text != Text_; }
  // Reads the file again when it changed on the disk since this window last read or wrote
  // it; true when that changed Text(). A file that can no longer be read keeps Text().
  bool Reload();
  // Writes the text over the file, unless another window wrote the file since this one last
  // read or wrote it: then the text goes into a new file beside it, named by KeptAsidePath(),
  // and the file's notes are read into Text(). Failed when the write fails. Nothing is
  // written while the file is read-only, or while it is one that was never read.
  TSaveResult Save(const QString& text);
  const QString& KeptAsidePath() const { return KeptAsidePath_; }
  // A regular file whose permissions forbid writing it: either none of its write permissions
  // is set, which even the superuser's writes respect here, or this user may not write it.
  static bool IsReadOnly(const QString& path);
  // Makes the file, empty, when there was none and there is none yet, as a first close
  // leaves both files; false when that write fails.
  bool CreateIfMissing();

 private:
  enum class TState { Missing, Unreadable, Read };
  struct TOnDisk {
    TState State = TState::Missing;
    QByteArray Bytes;
    bool operator==(const TOnDisk& other) const {
      return State == other.State && Bytes == other.Bytes;
    }
  };
  // Enough of a file's status to see that it was replaced or changed.
  struct TStamp {
    bool Exists = false;
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Size = 0;
    qint64 Modified = 0;  // nanoseconds
    qint64 Changed = 0;
    bool operator==(const TStamp& other) const;
  };

  TOnDisk ReadFromDisk() const;
  TStamp StampOnDisk() const;
  QString NewAsidePath() const;

  QString Path_;
  TOnDisk Known_;
  TStamp KnownStamp_;
  QString Text_;
  QString KeptAsidePath_;
  QString SetAsidePath_;
};
