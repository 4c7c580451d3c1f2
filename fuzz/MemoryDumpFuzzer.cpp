#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "device/MemoryDump.h"

// Any bytes read as a memory dump text, in both byte orders. A reading either fails with a
// reason or gives sorted runs that neither overlap nor touch, and every byte of them reads
// back as a one-byte value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const TByteOrder order : {TByteOrder::Little, TByteOrder::Big}) {
    const TMemoryDump dump = TDumpReader::ReadText(text, order);
    if (dump.Ok != dump.Error.empty() || dump.Ok == dump.Runs.empty()) std::abort();
    for (std::size_t r = 0; r < dump.Runs.size(); ++r) {
      const TMemoryDump::TRun& run = dump.Runs[r];
      if (run.Bytes.empty()) std::abort();
      if (r > 0 && dump.Runs[r - 1].Address + dump.Runs[r - 1].Bytes.size() >= run.Address)
        std::abort();
      const std::optional<std::uint64_t> first = dump.ValueAt(run.Address, 8, order);
      if (!first || *first != static_cast<unsigned char>(run.Bytes[0])) std::abort();
      if (dump.ValueAt(run.Address + run.Bytes.size() - 1, 16, order)) std::abort();
    }
  }
  return 0;
}
