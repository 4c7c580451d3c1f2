#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

// Bytes spelled as hexadecimal pairs; blanks between them are skipped: Hex("44 49 56 43").
inline QByteArray Hex(const char* pairs) { return QByteArray::fromHex(pairs); }

// The text's UTF-16LE code units, as a text element carries them.
inline QByteArray Utf16(const QString& text) {
  QByteArray bytes(text.size() * 2, '\0');
  qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
  return bytes;
}

// Signature, version 1 and entry size 4.
inline QByteArray HeaderBytes() { return Hex("44 49 56 43 02 01 02 04"); }

// The header followed by an entry count of 0 to 127.
inline QByteArray HeaderWithCount(int count) {
  return HeaderBytes() + Hex("02") + QByteArray(1, static_cast<char>(count));
}

// A file of tests/data/settings, the golden files and the damaged ones.
inline QByteArray SettingsFile(const QString& name) {
  QFile file(QStringLiteral(QUORVEL_TEST_DATA "/settings/") + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
