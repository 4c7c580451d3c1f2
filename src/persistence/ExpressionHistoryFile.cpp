#include "persistence/ExpressionHistoryFile.h"

#include <QByteArray>
#include <QList>

#include "persistence/DataFile.h"

namespace {
constexpr char FileName[] = "expressions";
}  // namespace

std::vector<std::string> TExpressionHistoryFile::Read(const QString& folder) {
  QByteArray bytes;
  std::vector<std::string> expressions;
  if (!TDataFile::Read(folder + QLatin1String(FileName), bytes)) return expressions;
  for (QByteArray line : bytes.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (!line.isEmpty()) expressions.push_back(line.toStdString());
  }
  return expressions;
}

bool TExpressionHistoryFile::Write(const QString& folder,
                                   const std::vector<std::string>& expressions) {
  QByteArray bytes;
  for (const std::string& expression : expressions) {
    bytes.append(expression.data(), static_cast<qsizetype>(expression.size()));
    bytes.append('\n');
  }
  return TDataFile::Write(folder + QLatin1String(FileName), bytes);
}
