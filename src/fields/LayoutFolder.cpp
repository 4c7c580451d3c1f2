/*
 * Keeps layouts as text files in one folder, with the layout's name as the file name. NameProblem
 * is the gate that each path built from a caller's name passes before a file is touched, and an
 * empty Path_ turns listing, reading and writing off. Reads and writes go through TDataFile, while
 * renaming and removing use QFile directly.
 */
#include "fields/LayoutFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "files/DataFile.h"

namespace {
const QString Extension = QStringLiteral(".txt");
constexpr int LongestName = 64;
}  // namespace

// An empty data path stays empty; adding "fields/" to it would give a folder relative to the
// working one.
TLayoutFolder::TLayoutFolder(const QString& dataPath)
    : Path_(dataPath.isEmpty() ? QString() : dataPath + QStringLiteral("fields/")) {}

QString TLayoutFolder::FileOf(const QString& name) const { return Path_ + name + Extension; }

QStringList TLayoutFolder::Names() const {
  QStringList names;
  // QDir of an empty path is the working folder, which holds no layouts.
  if (Path_.isEmpty()) return names;
  const QFileInfoList files =
      QDir(Path_).entryInfoList({QStringLiteral("*") + Extension}, QDir::Files | QDir::Readable);
  for (const QFileInfo& file : files) {
    const QString name = file.completeBaseName();
    // A file put here by hand may have a name that the other methods refuse, so it is not listed.
    if (NameProblem(name).isEmpty()) names.append(name);
  }
  // Names that differ only in letter case compare equal, so their order among themselves is not
  // fixed.
  std::sort(names.begin(), names.end(), [](const QString& first, const QString& second) {
    return first.compare(second, Qt::CaseInsensitive) < 0;
  });
  return names;
}

bool TLayoutFolder::Contains(const QString& name) const {
  return !Path_.isEmpty() && NameProblem(name).isEmpty() && TDataFile::Exists(FileOf(name));
}

QString TLayoutFolder::NameProblem(const QString& name) {
  if (name.trimmed().isEmpty()) return QStringLiteral("A layout needs a name");
  if (name != name.trimmed())
    return QStringLiteral("A layout's name cannot start or end with a space");
  if (name.size() > LongestName) return QStringLiteral("A layout's name has at most 64 characters");
  // Names lists without hidden files, so on Unix a layout saved as ".a" would not show up.
  if (name.startsWith(QLatin1Char('.')))
    return QStringLiteral("A layout's name cannot start with a dot");
  // A separator would make FileOf point into another folder.
  for (const QChar c : name)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
      return QStringLiteral("A layout's name cannot hold / or \\ or control characters");
  return {};
}

bool TLayoutFolder::Read(const QString& name, std::string& text) const {
  if (Path_.isEmpty() || !NameProblem(name).isEmpty()) return false;
  const QFileInfo info(FileOf(name));
  // The size is checked again inside TDataFile::Read, on the opened file. On failure text keeps
  // what it held.
  if (!info.isFile() || info.size() > LargestFile) return false;
  QByteArray bytes;
  if (!TDataFile::Read(FileOf(name), bytes, LargestFile)) return false;
  text = bytes.toStdString();
  return true;
}

bool TLayoutFolder::Write(const QString& name, const std::string& text) const {
  // mkpath comes last, so a refused name creates no folder.
  if (Path_.isEmpty() || !NameProblem(name).isEmpty() || !QDir().mkpath(Path_)) return false;
  return TDataFile::Write(FileOf(name),
                          QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

bool TLayoutFolder::Rename(const QString& from, const QString& to) const {
  // Contains checks the old name and the empty path, so only the new name needs its own check.
  if (!NameProblem(to).isEmpty() || !Contains(from)) return false;
  // A change of letter case alone is a rename to the same file on some file systems.
  if (TDataFile::Exists(FileOf(to)) && QFileInfo(FileOf(to)) != QFileInfo(FileOf(from)))
    return false;
  return QFile::rename(FileOf(from), FileOf(to));
}

bool TLayoutFolder::Remove(const QString& name) const {
  // Contains applies NameProblem first, so a name with a separator deletes nothing.
  return Contains(name) && QFile::remove(FileOf(name));
}
