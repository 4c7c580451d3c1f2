#include <QString>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "device/DeviceReader.h"
#include "device/GeneratedDescription.h"
#include "device/ProcessStatus.h"

// The device reader alone, for timing and memory beside another program on the same file:
//   quorvel_device_load FILE             reads FILE; prints milliseconds, registers and the
//                                        peak resident growth in kB
//   quorvel_device_load --generate FILE MB   writes a generated description of MB megabytes
namespace {}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 4 && std::string(argv[1]) == "--generate") {
    WriteGeneratedDescription(argv[2], std::stoll(argv[3]) << 20);
    return 0;
  }
  if (argc != 2) return 2;
  const long before = StatusKilobytes("VmRSS:");
  const auto start = std::chrono::steady_clock::now();
  const TDevice device = TDeviceReader::ReadFile(QString::fromLocal8Bit(argv[1]));
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!device.Ok) {
    std::fprintf(stderr, "%s\n", device.Error.c_str());
    return 1;
  }
  std::printf("%.1f %zu %ld\n", ms, device.RegisterCount(), StatusKilobytes("VmHWM:") - before);
  return 0;
}
