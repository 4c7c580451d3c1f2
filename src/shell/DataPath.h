#pragma once

#include <QString>

struct TObjectGraph;

// The folder that holds the settings and notes files: the per-user data folder followed by
// "Quorvel/", created with every missing parent; the program's own folder only when the
// desktop names no data folder or the folder cannot be created. Worked out once, at creation.
class TDataPath {
 public:
  explicit TDataPath(TObjectGraph& app);

  // Always ends in a separator.
  const QString& Path() const { return Path_; }

  // The rule itself, for a given data folder (empty when the desktop has none) and the
  // executable's folder.
  static QString Resolve(const QString& applicationDataFolder, const QString& executableFolder);

 private:
  QString Path_;
};
