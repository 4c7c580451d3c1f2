#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Whole-file reads and writes of the data folder's files.
class TDataFile {
 public:
  TDataFile() = delete;

  // Anything by that name, a folder too: a name that is taken but cannot be read is an error
  // to report, not a missing file.
  static bool Exists(const QString& path);
  // The whole file; false when it cannot be opened or read.
  static bool Read(const QString& path, QByteArray& bytes);
  // Writes a new file beside the old one and renames it over the old one only when it is
  // complete, so that a failure, a crash or a kill at any moment leaves the old file whole.
  // False when any step fails; the old file is then untouched.
  static bool Write(const QString& path, QByteArrayView bytes);
};
