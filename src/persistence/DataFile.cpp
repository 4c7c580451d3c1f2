#include "persistence/DataFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool TDataFile::Exists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

bool TDataFile::Read(const QString& path, QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  bytes = file.readAll();
  return file.error() == QFileDevice::NoError;
}

bool TDataFile::Write(const QString& path, QByteArrayView bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // The commit alone would rename a file that a full disk cut short: it does not hear of a
  // short write while the buffer is flushed. An explicit flush does.
  if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}
