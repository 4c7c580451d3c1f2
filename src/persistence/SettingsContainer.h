#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

// What a read of the settings container gave. When it failed, the entries are those read up
// to the failure, the one being read included with whatever of it had arrived.
struct TSettingsReadResult {
  QStringList Entries;
  bool Ok = false;
};

// The binary container of the settings file: the signature "DIVC", the format version 1, the
// entry size 4 and the entry count as integer elements, then one text element per entry
// (see TContainerElements). Bytes after the last entry are ignored on reading.
class TSettingsContainer {
 public:
  TSettingsContainer() = delete;

  // The whole file for the list, every element in its shortest form. The list holds fewer
  // than 2^31 entries.
  static QByteArray Write(const QStringList& entries);

  // Fails on a wrong signature, a version other than 1, an entry size other than 4, a type
  // byte that an element does not accept, or bytes that end before the last entry does. A
  // count of 0 or less reads no entries. Work and memory stay in proportion to the bytes
  // given, whatever counts and lengths they claim.
  static TSettingsReadResult Read(QByteArrayView bytes);
};
