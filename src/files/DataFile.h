#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// Whole-file reads and writes of the data folder's files. A symbolic link is followed: what it
// points to is read and replaced, and the link stays.
class TDataFile {
 public:
  TDataFile() = delete;

  static constexpr qint64 NoLimit = -1;

  // Anything by that name, a folder or a dangling link too: a name that is taken but cannot be
  // read is an error to report, not a missing file.
  static bool Exists(const QString& path);
  // The whole file; false when it cannot be opened or read, when it is not a regular file (a
  // folder, a FIFO, a device, a socket: found without waiting on it), or when it holds more
  // than maxBytes (found without reading it).
  static bool Read(const QString& path, QByteArray& bytes, qint64 maxBytes = NoLimit);
  // Writes a new file beside the old one and renames it over the old one only when it is
  // complete and on the disk, so that a failure, a crash or a kill at any moment leaves the
  // old file whole. The new file keeps the old one's permissions. False when any step fails;
  // the old file is then untouched.
  static bool Write(const QString& path, QByteArrayView bytes);
  // Removes the partial files that writes of that path left when they were killed. Only
  // while no write of that path runs in any process (see TFolderLock).
  static void RemoveStrayTemporaries(const QString& path);
};
