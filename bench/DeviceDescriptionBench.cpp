#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "device/DeviceReader.h"

namespace {

// About 20 MB of device description, as a large vendor file is: peripherals of 40 registers
// of 16 fields each, every field with a description and enumerated values.
class TGeneratedDescription {
 public:
  TGeneratedDescription() {
    Path = Folder_.filePath(QStringLiteral("generated.svd"));
    std::ofstream out(Path.toStdString());
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<device schemaVersion=\"1.3\">\n"
           "<name>GENERATED</name>\n<peripherals>\n";
    for (int p = 0; out.tellp() < TargetBytes; ++p) {
      out << "<peripheral><name>P" << p << "</name><description>Peripheral " << p
          << "</description><baseAddress>0x4000" << p << "</baseAddress><registers>\n";
      for (int r = 0; r < 40; ++r) {
        out << "<register><name>R" << r << "</name><description>Register " << r << " of peripheral "
            << p << "</description><addressOffset>0x" << r * 4
            << "</addressOffset><size>32</size><fields>\n";
        for (int f = 0; f < 16; ++f)
          out << "<field><name>F" << f << "</name><description>Field " << f
              << " controls something of note</description><bitOffset>" << 2 * f
              << "</bitOffset><bitWidth>2</bitWidth><enumeratedValues>"
                 "<enumeratedValue><name>Off</name><value>0</value></enumeratedValue>"
                 "<enumeratedValue><name>On</name><value>1</value></enumeratedValue>"
                 "</enumeratedValues></field>\n";
        out << "</fields></register>\n";
      }
      out << "</registers></peripheral>\n";
    }
    out << "</peripherals>\n</device>\n";
    Bytes = static_cast<long long>(out.tellp());
  }

  static constexpr long long TargetBytes = 20ll << 20;
  QString Path;
  long long Bytes = 0;

 private:
  QTemporaryDir Folder_;
};

// A size in kB from the process's status: "VmRSS:" the resident size now, "VmHWM:" the
// largest since the last reset; 0 where the system does not say.
long StatusKilobytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  return 0;
}

// Writing 5 there starts the peak resident size again from the present one.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void ImportDeviceDescription(benchmark::State& state) {
  static const TGeneratedDescription description;
  // The first reading shows the growth: later ones reuse the memory the first gave back.
  static long growth = 0;
  std::size_t registers = 0;
  for (auto _ : state) {
    ResetPeak();
    const long before = StatusKilobytes("VmRSS:");
    const TDevice device = TDeviceReader::ReadFile(description.Path);
    growth = std::max(growth, StatusKilobytes("VmHWM:") - before);
    registers = 0;
    for (const TDevicePeripheral& peripheral : device.Peripherals)
      registers += peripheral.Registers.size();
    if (!device.Ok) state.SkipWithError(device.Error.c_str());
  }
  state.counters["file_MB"] = static_cast<double>(description.Bytes) / (1 << 20);
  state.counters["registers"] = static_cast<double>(registers);
  state.counters["peak_MB_above_start"] = static_cast<double>(growth) / 1024;
}
BENCHMARK(ImportDeviceDescription)->Unit(benchmark::kMillisecond);

}  // namespace
