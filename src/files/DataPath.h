#pragma once

#include <QString>
#include <QStringList>

// The folder that holds the settings and notes files: "Quorvel/" inside the first of the
// desktop's per-user data folders where it exists or can be made, with every missing parent.
// When none can be used there is no folder: the files are never written beside the program,
// where an installed program has no business to write. Worked out once, at creation.
class TDataPath {
 public:
  // The desktop's data folders, in the order they are tried.
  explicit TDataPath(const QStringList& applicationDataFolders);

  // Ends in a separator; empty when no folder could be used.
  const QString& Path() const { return Path_; }
  bool Usable() const { return !Path_.isEmpty(); }

  // The rule itself, for the desktop's data folders in the order they are tried.
  static QString Resolve(const QStringList& applicationDataFolders);

 private:
  QString Path_;
};
