#include "files/DataPath.h"

#include <QDir>
#include <QFileInfo>

#include "number/UnitUtils.h"

namespace {
QString WithSeparator(const QString& folder) {
  return QString::fromStdString(TUtils::EnsureEndsWith(folder.toStdString(), '/'));
}
}  // namespace

TDataPath::TDataPath(const QStringList& applicationDataFolders)
    : Path_(Resolve(applicationDataFolders)) {}

QString TDataPath::Resolve(const QStringList& applicationDataFolders) {
  for (const QString& folder : applicationDataFolders) {
    if (folder.isEmpty()) continue;
    // A fresh account may lack the data folder itself (~/.local/share): it is made with every
    // missing parent. A data folder that is a file, or lies where nothing can be made, is
    // passed over for the next.
    const QString candidate = WithSeparator(folder) + QStringLiteral("Quorvel/");
    if (QDir().mkpath(candidate) && QFileInfo(candidate).isDir()) return candidate;
  }
  return QString();
}
