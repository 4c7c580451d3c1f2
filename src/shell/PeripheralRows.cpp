/*
 * Flattens a device into one list of rows, in which a row names its parent by index and stands
 * after it. Of() adds a peripheral's row and then its registers, while TClusterRows slips in a
 * cluster's row once a register needs it, so a cluster with no register at any depth gets no row.
 * ShowDump() later writes into the same rows and finds each register again through the Peripheral
 * and Register indices stored there, so the rows and the device must belong together.
 */
#include "shell/PeripheralRows.h"

#include <algorithm>

#include "device/Device.h"
#include "device/DumpDecoding.h"
#include "device/MemoryDump.h"

namespace {

// Addresses as wide as the device's, or wider when one needs it.
std::string AddressText(std::uint64_t address, int addressBits) {
  // At least 8 digits, so that short addresses line up: 0x400 on a 16-bit device reads 0x00000400,
  // while 0x100000000 gets all 16 digits.
  const int bits = address >> 32 != 0 ? 64 : std::max(addressBits, 32);
  return TPeripheralRows::HexText(address, bits);
}

// The row of each of the peripheral's clusters, made when the first register it holds is
// reached, its outer clusters first.
class TClusterRows {
 public:
  TClusterRows(const TDevicePeripheral& peripheral, int peripheralIndex, int peripheralRow,
               int addressBits, std::vector<TPeripheralRow>& rows)
      : Peripheral_(peripheral),
        PeripheralIndex_(peripheralIndex),
        PeripheralRow_(peripheralRow),
        AddressBits_(addressBits),
        Rows_(rows),
        RowOf_(peripheral.Clusters.size(), -1) {}

  // The row that holds a register of this cluster (-1 for one in the peripheral itself).
  int RowOf(int cluster) {
    if (cluster < 0 || static_cast<std::size_t>(cluster) >= RowOf_.size()) return PeripheralRow_;
    // The reference survives the recursion below, as RowOf_ keeps the size it was given in the
    // constructor.
    int& row = RowOf_[static_cast<std::size_t>(cluster)];
    if (row >= 0) return row;
    const TDeviceCluster& source = Peripheral_.Clusters[static_cast<std::size_t>(cluster)];
    // Outer clusters come first in the list, so the walk up ends.
    const int parent = source.Parent < cluster ? RowOf(source.Parent) : PeripheralRow_;
    TPeripheralRow made;
    made.Kind = TPeripheralRowKind::Cluster;
    made.Parent = parent;
    made.Name = source.Name;
    made.FullName = Peripheral_.Name + "." + source.Path;
    made.Address = AddressText(source.Address, AddressBits_);
    made.Description = source.Description;
    made.Start = made.End = source.Address;
    made.Peripheral = PeripheralIndex_;
    // Read only after the parent's row has been added, so the index is right and is greater than
    // the parent's.
    row = static_cast<int>(Rows_.size());
    Rows_.push_back(std::move(made));
    return row;
  }

 private:
  const TDevicePeripheral& Peripheral_;
  int PeripheralIndex_;
  int PeripheralRow_;
  int AddressBits_;
  std::vector<TPeripheralRow>& Rows_;
  std::vector<int> RowOf_;
};

}  // namespace

std::string TPeripheralRows::HexText(std::uint64_t value, int bits) {
  constexpr char Digits[] = "0123456789ABCDEF";
  // Rounds up to whole digits: 12 bits give 3 and 33 bits give 9. The lower limit gives 0 bits one
  // digit, and the upper one keeps the shift below at 60 or less.
  const int count = std::clamp((bits + 3) / 4, 1, 16);
  std::string text(static_cast<std::size_t>(count) + 2, '0');
  text[1] = 'x';
  // Filled from the right; digits beyond the count are dropped, so 0x1234 at 8 bits becomes 0x34.
  for (int digit = 0; digit < count; ++digit)
    text[text.size() - 1 - static_cast<std::size_t>(digit)] = Digits[(value >> (4 * digit)) & 15];
  return text;
}

std::vector<TPeripheralRow> TPeripheralRows::Of(const TDevice& device) {
  std::vector<TPeripheralRow> rows;
  // Cluster rows are not counted here, so the list may still move as it grows; hold indices into
  // it, not references.
  rows.reserve(device.Peripherals.size() + device.RegisterCount());
  for (std::size_t p = 0; p < device.Peripherals.size(); ++p) {
    const TDevicePeripheral& peripheral = device.Peripherals[p];
    const int peripheralRow = static_cast<int>(rows.size());
    TPeripheralRow head;
    head.Name = head.FullName = peripheral.Name;
    head.Address = AddressText(peripheral.BaseAddress, device.Width);
    head.Description = peripheral.Description;
    head.Start = head.End = peripheral.BaseAddress;
    head.Peripheral = static_cast<int>(p);
    rows.push_back(std::move(head));
    TClusterRows clusters(peripheral, static_cast<int>(p), peripheralRow, device.Width, rows);
    for (std::size_t r = 0; r < peripheral.Registers.size(); ++r) {
      const TDeviceRegister& source = peripheral.Registers[r];
      TPeripheralRow made;
      made.Kind = TPeripheralRowKind::Register;
      // May append cluster rows, so it has to run before this register's own row is added.
      made.Parent = clusters.RowOf(source.Cluster);
      made.Name = source.Name;
      made.FullName = peripheral.Name + "." + source.Path;
      made.Address = AddressText(source.Address, device.Width);
      made.Size = std::to_string(source.Size);
      made.Access = source.Access;
      made.ResetValue = HexText(source.ResetValue & source.SizeMask(), source.Size);
      made.Description = source.Description;
      made.Start = source.Address;
      // The last byte, inclusive: 4 bytes at 0x40020014 end at 0x40020017. The minimum of 1 keeps
      // End from falling below Start.
      made.End = source.Address + static_cast<std::uint64_t>(std::max(source.Bytes(), 1)) - 1;
      made.Peripheral = static_cast<int>(p);
      made.Register = static_cast<int>(r);
      rows.push_back(std::move(made));
    }
  }
  return rows;
}

// Works in two passes, because a peripheral's row stands before its registers and its count is
// known only once they have all been read. Old values and marks are cleared first, even when there
// is no dump.
void TPeripheralRows::ShowDump(std::vector<TPeripheralRow>& rows, const TDevice& device,
                               const TMemoryDump* dump, TByteOrder order) {
  // Registers in the dump and registers in all, per peripheral.
  std::vector<std::pair<int, int>> counts(device.Peripherals.size());
  for (TPeripheralRow& row : rows) {
    row.Value.clear();
    row.Mark = TDumpMark::None;
    if (dump == nullptr || row.Kind != TPeripheralRowKind::Register) continue;
    const TDeviceRegister& source = device.Peripherals[static_cast<std::size_t>(row.Peripheral)]
                                        .Registers[static_cast<std::size_t>(row.Register)];
    const TRegisterReading reading = TDumpDecoding::Of(source, *dump, order);
    auto& [inDump, all] = counts[static_cast<std::size_t>(row.Peripheral)];
    ++all;
    if (!reading.InDump()) {
      row.Value = "not in the dump";
      row.Mark = TDumpMark::NotInDump;
      continue;
    }
    ++inDump;
    row.Value = HexText(*reading.Value, source.Size);
    row.Mark = reading.DiffersFromReset() ? TDumpMark::Differs : TDumpMark::Reset;
  }
  if (dump == nullptr) return;
  for (TPeripheralRow& row : rows) {
    if (row.Kind != TPeripheralRowKind::Peripheral) continue;
    const auto [inDump, all] = counts[static_cast<std::size_t>(row.Peripheral)];
    // A peripheral with no register in the dump keeps an empty value instead of "0 of 5 in the
    // dump".
    if (inDump > 0)
      row.Value = std::to_string(inDump) + " of " + std::to_string(all) + " in the dump";
  }
}
