#include "shell/DataPath.h"

#include <QDir>
#include <QFileInfo>

#include "number/UnitUtils.h"
#include "shell/ObjectGraph.h"
#include "shell/Platform.h"

namespace {
QString WithSeparator(const QString& folder) {
  return QString::fromStdString(TUtils::EnsureEndsWith(folder.toStdString(), '/'));
}
}  // namespace

TDataPath::TDataPath(TObjectGraph& app)
    : Path_(Resolve(app.Platform.ApplicationDataFolder(), app.Platform.ExecutableFolder())) {}

QString TDataPath::Resolve(const QString& applicationDataFolder, const QString& executableFolder) {
  const QString fallback = WithSeparator(executableFolder);
  if (applicationDataFolder.isEmpty()) return fallback;
  // A fresh account may lack the data folder itself (~/.local/share); it is made with every
  // missing parent, since an installed program cannot write beside its executable.
  const QString candidate = WithSeparator(applicationDataFolder) + QStringLiteral("Quorvel/");
  if (QDir().mkpath(candidate) && QFileInfo(candidate).isDir()) return candidate;
  return fallback;
}
