#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "device/DeviceReader.h"
#include "device/DumpDecoding.h"
#include "device/GeneratedDescription.h"
#include "device/MemoryDump.h"
#include "device/ProcessStatus.h"

namespace {

// About 50 MB of generated description, the size of the largest files vendors publish.
class TGeneratedFile {
 public:
  TGeneratedFile() {
    Path = Folder_.filePath(QStringLiteral("generated.svd"));
    Bytes = WriteGeneratedDescription(Path.toStdString(), 50ll << 20);
  }

  QString Path;
  long long Bytes = 0;

 private:
  QTemporaryDir Folder_;
};

// Writing 5 there starts the peak resident size again from the present one.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void Import(benchmark::State& state, const QString& path, double fileBytes) {
  // The first reading shows the growth: later ones reuse the memory the first gave back.
  long growth = 0;
  std::size_t registers = 0;
  for (auto _ : state) {
    ResetPeak();
    const long before = StatusKilobytes("VmRSS:");
    const TDevice device = TDeviceReader::ReadFile(path);
    growth = std::max(growth, StatusKilobytes("VmHWM:") - before);
    registers = device.RegisterCount();
    if (!device.Ok) state.SkipWithError(device.Error.c_str());
  }
  state.counters["file_MB"] = fileBytes / (1 << 20);
  state.counters["registers"] = static_cast<double>(registers);
  state.counters["peak_MB_above_start"] = static_cast<double>(growth) / 1024;
}

void ImportDeviceDescription(benchmark::State& state) {
  static const TGeneratedFile file;
  Import(state, file.Path, static_cast<double>(file.Bytes));
}
BENCHMARK(ImportDeviceDescription)->Unit(benchmark::kMillisecond);

// The largest of the vendors' own files in the tests.
void ImportVendorDescription(benchmark::State& state) {
  const QString path = QStringLiteral(QUORVEL_VENDOR_DESCRIPTION);
  Import(state, path, static_cast<double>(QFileInfo(path).size()));
}
BENCHMARK(ImportVendorDescription)->Unit(benchmark::kMillisecond);

// A 4 KiB memory dump as gdb prints it (x/1024xw), read and decoded over a peripheral of 200
// registers of 8 fields each.
void DecodeDump(benchmark::State& state) {
  std::string description =
      "<device><name>D</name><peripherals><peripheral><name>P</name>"
      "<baseAddress>0x40000000</baseAddress><registers>";
  for (int r = 0; r < 200; ++r) {
    description += "<register><name>R" + std::to_string(r) + "</name><addressOffset>" +
                   std::to_string(r * 20) + "</addressOffset><fields>";
    for (int f = 0; f < 8; ++f)
      description += "<field><name>F" + std::to_string(f) + "</name><bitOffset>" +
                     std::to_string(4 * f) + "</bitOffset><bitWidth>4</bitWidth></field>";
    description += "</fields></register>";
  }
  description += "</registers></peripheral></peripherals></device>";
  const TDevice device = TDeviceReader::ReadText(description);
  std::string dump;
  char line[128];
  for (int word = 0; word < 1024; word += 4) {
    std::snprintf(line, sizeof line, "0x%08x <P+%d>:\t0x%08x\t0x%08x\t0x%08x\t0x%08x\n",
                  0x40000000 + 4 * word, 4 * word, word, word + 1, word + 2, word + 3);
    dump += line;
  }
  std::size_t inDump = 0;
  for (auto _ : state) {
    const TMemoryDump memory = TDumpReader::ReadText(dump, TByteOrder::Little);
    const std::vector<TRegisterReading> readings =
        TDumpDecoding::Of(device.Peripherals[0], memory, TByteOrder::Little);
    inDump = static_cast<std::size_t>(
        std::count_if(readings.begin(), readings.end(),
                      [](const TRegisterReading& reading) { return reading.InDump(); }));
    benchmark::DoNotOptimize(inDump);
  }
  state.counters["dump_bytes"] = static_cast<double>(dump.size());
  state.counters["registers_in_dump"] = static_cast<double>(inDump);
}
BENCHMARK(DecodeDump)->Unit(benchmark::kMicrosecond);

}  // namespace
