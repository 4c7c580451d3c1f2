#include "persistence/ExpressionHistoryFile.h"

#include <QByteArray>
#include <QList>

#include "files/DataFile.h"

namespace {
constexpr char FileName[] = "expressions";
// Fifty expressions take a few kilobytes; a file far above that is not this program's.
constexpr qint64 LargestFile = 1 << 20;
}  // namespace

std::vector<std::string> TExpressionHistoryFile::Read(const QString& folder) {
  QByteArray bytes;
  std::vector<std::string> expressions;
  // Without a usable data folder the history lives in this window only.
  if (folder.isEmpty()) return expressions;
  if (!TDataFile::Read(folder + QLatin1String(FileName), bytes, LargestFile)) return expressions;
  for (QByteArray line : bytes.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (!line.isEmpty()) expressions.push_back(line.toStdString());
  }
  return expressions;
}

bool TExpressionHistoryFile::Write(const QString& folder,
                                   const std::vector<std::string>& expressions) {
  if (folder.isEmpty()) return false;
  QByteArray bytes;
  for (const std::string& expression : expressions) {
    bytes.append(expression.data(), static_cast<qsizetype>(expression.size()));
    bytes.append('\n');
  }
  return TDataFile::Write(folder + QLatin1String(FileName), bytes);
}
