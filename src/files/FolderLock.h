#pragma once

#include <QString>

// An advisory lock on a folder, shared by every process of this program that keeps its files
// there: held around a save's look at the file and its replacement, and around the removal of
// stray partial files, so that no two windows interleave those steps. The system drops the
// lock of a process that dies, so a kill never leaves the folder locked.
class TFolderLock {
 public:
  // Waits a moment at most for another holder; Locked() tells whether the lock was had.
  explicit TFolderLock(const QString& folder);
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;
  ~TFolderLock();

  bool Locked() const { return Locked_; }

 private:
  int Descriptor_ = -1;
  bool Locked_ = false;
};
