/*
 * Loads each vendor's device description, flattens it into rows and checks those rows against the
 * device they came from. A row names its parent by index into the same list, so the walk relies on
 * parents coming first, and its counts are compared with the device's own once it ends. The same
 * rows then feed a search, which must give back sampled registers by address.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "device/DeviceReader.h"
#include "shell/PeripheralRows.h"
#include "shell/PeripheralSearch.h"

namespace {

// The tree of each vendor's description: one row for every peripheral, for every cluster that
// holds a register and for every register, each under its own peripheral and cluster, and
// each register found by its address.
class VendorTreeTest : public ::testing::TestWithParam<const char*> {};

TEST_P(VendorTreeTest, EveryRegisterSitsUnderItsClusterAndIsFoundByItsAddress) {
  const TDevice device =
      TDeviceReader::ReadFile(QStringLiteral(QUORVEL_TEST_DATA "/svd/vendor/") + GetParam());
  ASSERT_TRUE(device.Ok) << device.Error;
  const std::vector<TPeripheralRow> rows = TPeripheralRows::Of(device);
  std::size_t peripherals = 0;
  std::size_t registers = 0;
  std::set<std::pair<int, int>> clusters;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TPeripheralRow& row = rows[i];
    const TDevicePeripheral& peripheral =
        device.Peripherals.at(static_cast<std::size_t>(row.Peripheral));
    SCOPED_TRACE(row.FullName);
    // This stops the test before Parent is used as an index. The -1 of a row without a parent
    // passes here too; the checks below allow it for peripherals alone.
    ASSERT_LT(row.Parent, static_cast<int>(i)) << "a parent comes before what it holds";
    if (row.Kind == TPeripheralRowKind::Peripheral) {
      ++peripherals;
      EXPECT_EQ(row.Parent, -1);
      continue;
    }
    ASSERT_GE(row.Parent, 0);
    const TPeripheralRow& parent = rows[static_cast<std::size_t>(row.Parent)];
    EXPECT_EQ(parent.Peripheral, row.Peripheral);
    EXPECT_EQ(row.FullName.rfind(parent.FullName + ".", 0), 0u) << "named below its parent";
    if (row.Kind == TPeripheralRowKind::Cluster) continue;
    ++registers;
    const TDeviceRegister& source = peripheral.Registers.at(static_cast<std::size_t>(row.Register));
    EXPECT_EQ(row.FullName, peripheral.Name + "." + source.Path);
    EXPECT_EQ(row.Start, source.Address);
    // The peripheral's index keeps equal cluster numbers of two peripherals apart, and the set
    // counts a cluster once however many registers name it.
    if (source.Cluster >= 0) clusters.insert({row.Peripheral, source.Cluster});
    EXPECT_EQ(parent.Kind,
              source.Cluster < 0 ? TPeripheralRowKind::Peripheral : TPeripheralRowKind::Cluster);
  }
  EXPECT_EQ(peripherals, device.Peripherals.size());
  EXPECT_EQ(registers, device.RegisterCount());
  // A lower bound, because the set knows just the clusters that a register names directly; a
  // cluster holding nothing but clusters may have a row as well.
  EXPECT_GE(rows.size(), peripherals + registers + clusters.size());

  // A sample of registers, each found by the address of its last byte.
  const TPeripheralSearch search(rows);
  // The step of 97 looks at rows 0, 97, 194 and so on, and skips those that are not registers.
  for (std::size_t i = 0; i < rows.size(); i += 97) {
    const TPeripheralRow& row = rows[i];
    if (row.Kind != TPeripheralRowKind::Register) continue;
    const std::vector<int> shown = search.Shown(rows, TPeripheralRows::HexText(row.End, 32));
    EXPECT_NE(std::find(shown.begin(), shown.end(), static_cast<int>(i)), shown.end())
        << row.FullName;
  }
}

INSTANTIATE_TEST_SUITE_P(Vendors, VendorTreeTest,
                         ::testing::Values("STM32F407.svd", "nrf52840.svd", "rp2040.svd"));

}  // namespace
