#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/PeripheralTree.h"

struct TDevice;
struct TMemoryDump;
enum class TByteOrder;

// The rows of the peripherals tree, made from a device, and the values a dump gives them.
class TPeripheralRows {
 public:
  TPeripheralRows() = delete;

  // Each peripheral, then its clusters and registers in the description's order, a cluster
  // just before the first register it holds.
  static std::vector<TPeripheralRow> Of(const TDevice& device);

  // Writes each register's value from the dump and marks it; a peripheral's row says how many
  // of its registers the dump holds. Without a dump, every value and mark is cleared.
  static void ShowDump(std::vector<TPeripheralRow>& rows, const TDevice& device,
                       const TMemoryDump* dump, TByteOrder order);

  // "0x" and as many hexadecimal digits as the bits need, at least one.
  static std::string HexText(std::uint64_t value, int bits);
};
