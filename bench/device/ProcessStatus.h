#pragma once

#include <fstream>
#include <string>

// A size in kB from the process's status: "VmRSS:" the resident size now, "VmHWM:" the largest
// since the last reset; 0 where the system does not say.
inline long StatusKilobytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
  return 0;
}
