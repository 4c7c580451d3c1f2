#include "files/DataFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <optional>

namespace {
// A partial file is the target's name, this infix and six random letters or digits: a name
// that no user file is likely to have, so that only this program's leftovers are removed.
constexpr char TemporaryInfix[] = ".saving-";
constexpr int TemporarySuffixLength = 6;
constexpr char SuffixCharacters[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// As many links as the system itself follows before it gives up.
constexpr int MostLinks = 40;

QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// The file that the path finally names once every link on the way is followed; it need not
// exist. None for a loop of links.
std::optional<QByteArray> FinalTarget(const QString& path) {
  QByteArray current = QFile::encodeName(path);
  for (int hops = 0; hops <= MostLinks; ++hops) {
    char link[PATH_MAX];
    const ssize_t length = ::readlink(current.constData(), link, sizeof link);
    if (length < 0) {
      if (errno == EINVAL || errno == ENOENT) return current;
      return std::nullopt;
    }
    QByteArray next(link, length);
    current = next.startsWith('/') ? next : FolderOf(current) + '/' + next;
  }
  return std::nullopt;
}

bool WriteAll(int descriptor, QByteArrayView bytes) {
  const char* data = bytes.data();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(descriptor, data, static_cast<size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

// A new partial file beside the target, open for writing; -1 when none can be made.
int CreateTemporary(const QByteArray& target, QByteArray& name) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    name = target + TemporaryInfix;
    for (int index = 0; index < TemporarySuffixLength; ++index)
      name += SuffixCharacters[QRandomGenerator::global()->bounded(
          static_cast<int>(sizeof SuffixCharacters - 1))];
    const int descriptor =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

bool IsTemporaryOf(const QByteArray& entry, const QByteArray& prefix) {
  if (entry.size() != prefix.size() + TemporarySuffixLength || !entry.startsWith(prefix))
    return false;
  for (qsizetype index = prefix.size(); index < entry.size(); ++index)
    if (!QByteArrayView(SuffixCharacters).contains(entry[index])) return false;
  return true;
}
}  // namespace

bool TDataFile::Exists(const QString& path) {
  struct stat status = {};
  return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

bool TDataFile::Read(const QString& path, QByteArray& bytes, qint64 maxBytes) {
  // Not blocking: a FIFO would wait in open() for a writer that never comes.
  const int descriptor =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return false;
  struct stat status = {};
  bool ok = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
            (maxBytes == NoLimit || status.st_size <= maxBytes);
  QByteArray content;
  if (ok) content.reserve(static_cast<qsizetype>(status.st_size));
  char buffer[65536];
  while (ok) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    content.append(buffer, got);
    // A file that grows while it is read is held to the limit all the same.
    if (maxBytes != NoLimit && content.size() > maxBytes) ok = false;
  }
  ::close(descriptor);
  if (ok) bytes = std::move(content);
  return ok;
}

bool TDataFile::Write(const QString& path, QByteArrayView bytes) {
  const std::optional<QByteArray> target = FinalTarget(path);
  if (!target) return false;
  struct stat old = {};
  const bool replacing = ::stat(target->constData(), &old) == 0;
  if (replacing && S_ISDIR(old.st_mode)) return false;

  QByteArray temporary;
  const int descriptor = CreateTemporary(*target, temporary);
  if (descriptor < 0) return false;
  bool ok = WriteAll(descriptor, bytes);
  if (ok && replacing && S_ISREG(old.st_mode)) ok = ::fchmod(descriptor, old.st_mode & 07777) == 0;
  // On the disk before the rename, so that a power cut leaves the old file or the new one.
  ok = ok && ::fsync(descriptor) == 0;
  ok = ::close(descriptor) == 0 && ok;
  ok = ok && ::rename(temporary.constData(), target->constData()) == 0;
  if (!ok) {
    ::unlink(temporary.constData());
    return false;
  }
  const int folder = ::open(FolderOf(*target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

void TDataFile::RemoveStrayTemporaries(const QString& path) {
  const std::optional<QByteArray> target = FinalTarget(path);
  if (!target) return;
  const QByteArray folderPath = FolderOf(*target);
  const QByteArray prefix =
      target->mid(folderPath.size() == 1 ? 1 : folderPath.size() + 1) + TemporaryInfix;
  DIR* folder = ::opendir(folderPath.constData());
  if (folder == nullptr) return;
  while (const dirent* entry = ::readdir(folder)) {
    const QByteArray name(entry->d_name);
    if (!IsTemporaryOf(name, prefix)) continue;
    const QByteArray entryPath = folderPath + '/' + name;
    struct stat status = {};
    if (::lstat(entryPath.constData(), &status) == 0 && S_ISREG(status.st_mode))
      ::unlink(entryPath.constData());
  }
  ::closedir(folder);
}
