#include "persistence/SettingsContainer.h"

#include <optional>

#include "persistence/ByteCursor.h"
#include "persistence/ContainerElements.h"

namespace {
constexpr QByteArrayView Signature("DIVC");
constexpr quint32 FormatVersion = 1;
// Written and checked, never used: every entry carries its own length.
constexpr qint32 EntrySize = 4;
}  // namespace

QByteArray TSettingsContainer::Write(const QStringList& entries) {
  QByteArray bytes = Signature.toByteArray();
  TContainerElements::WriteInteger(bytes, FormatVersion);
  TContainerElements::WriteInteger(bytes, EntrySize);
  TContainerElements::WriteInteger(bytes, entries.size());
  for (const QString& entry : entries) TContainerElements::WriteText(bytes, entry);
  return bytes;
}

TSettingsReadResult TSettingsContainer::Read(QByteArrayView bytes) {
  TSettingsReadResult result;
  TByteCursor cursor(bytes);
  QByteArrayView signature;
  if (!cursor.Read(Signature.size(), signature) || signature != Signature) return result;
  if (TContainerElements::ReadUnsignedInteger(cursor) != FormatVersion) return result;
  if (TContainerElements::ReadSignedInteger(cursor) != EntrySize) return result;
  const std::optional<qint32> count = TContainerElements::ReadSignedInteger(cursor);
  if (!count) return result;
  // No room is reserved by the count: every entry takes at least one byte or ends the read,
  // so the list grows no longer than the bytes allow.
  for (qint32 index = 0; index < *count; ++index) {
    result.Entries.append(QString());
    if (!TContainerElements::ReadText(cursor, result.Entries.last())) return result;
  }
  result.Ok = true;
  return result;
}
