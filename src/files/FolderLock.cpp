#include "files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace {
// A save takes milliseconds; a holder that keeps the lock longer than this is stuck, and the
// program goes on without the lock rather than hang.
constexpr int LongestWaitMilliseconds = 2000;
constexpr int PauseMilliseconds = 10;
}  // namespace

TFolderLock::TFolderLock(const QString& folder) {
  Descriptor_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Descriptor_ < 0) return;
  for (int waited = 0; waited <= LongestWaitMilliseconds; waited += PauseMilliseconds) {
    if (::flock(Descriptor_, LOCK_EX | LOCK_NB) == 0) {
      Locked_ = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    ::usleep(PauseMilliseconds * 1000);
  }
}

TFolderLock::~TFolderLock() {
  if (Descriptor_ >= 0) ::close(Descriptor_);
}
