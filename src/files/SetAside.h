#pragma once

#include <QString>

// A data file that the program could not read is moved out of the way before anything is
// written in its place, so that a save never destroys what was never read.
class TSetAside {
 public:
  TSetAside() = delete;

  // Renames whatever takes the path's name (a file, a folder, a link) to
  // "<name>.unread-YYYYMMDD-HHMMSS" beside it, numbered when that name is taken, never over
  // anything. A moved file or folder gets its owner's read and write permission, so that the
  // user can open it; a link is moved as it is. The new path; empty when it cannot be moved.
  static QString Move(const QString& path);
};
