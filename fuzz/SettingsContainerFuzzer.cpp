#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "persistence/SettingsContainer.h"

// Any bytes read as a settings file. Besides what the sanitizers catch, the read must stay
// within what the bytes can hold (a header of 10 bytes, at least one byte for each entry but
// the one the bytes end in, no more code units than bytes), and a list read in full must come
// back unchanged from a write and a second read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView bytes(data, static_cast<qsizetype>(size));
  const TSettingsReadResult read = TSettingsContainer::Read(bytes);

  qsizetype codeUnits = 0;
  for (const QString& entry : read.Entries) codeUnits += entry.size();
  if (read.Entries.size() > qMax<qsizetype>(0, bytes.size() - 9)) std::abort();
  if (codeUnits > bytes.size()) std::abort();

  if (read.Ok) {
    const TSettingsReadResult again =
        TSettingsContainer::Read(TSettingsContainer::Write(read.Entries));
    if (!again.Ok || again.Entries != read.Entries) std::abort();
  }
  return 0;
}
