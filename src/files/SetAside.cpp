#include "files/SetAside.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QFile>
#include <cerrno>

namespace {
// Tried after the plain name: enough for a start every second for a while.
constexpr int MostNumbers = 100;

// Renames without replacing anything. A file system without an exclusive rename gets a
// look first; the folder lock keeps this program's own windows apart meanwhile.
bool RenameExclusively(const QByteArray& from, const QByteArray& to) {
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
    return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  struct stat status = {};
  if (::lstat(to.constData(), &status) == 0) {
    errno = EEXIST;
    return false;
  }
  if (errno != ENOENT) return false;
  return ::rename(from.constData(), to.constData()) == 0;
}
}  // namespace

QString TSetAside::Move(const QString& path) {
  const QByteArray from = QFile::encodeName(path);
  struct stat status = {};
  if (::lstat(from.constData(), &status) != 0) return QString();
  const QString stem = path + QStringLiteral(".unread-") +
                       QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  for (int number = 1; number <= MostNumbers; ++number) {
    const QString aside = number == 1 ? stem : stem + QLatin1Char('-') + QString::number(number);
    const QByteArray to = QFile::encodeName(aside);
    if (RenameExclusively(from, to)) {
      if (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)) {
        const mode_t owner = S_ISDIR(status.st_mode) ? S_IRWXU : S_IRUSR | S_IWUSR;
        ::chmod(to.constData(), (status.st_mode & 07777) | owner);
      }
      return aside;
    }
    if (errno != EEXIST && errno != ENOTEMPTY) return QString();
  }
  return QString();
}
