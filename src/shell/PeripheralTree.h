#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/Controls.h"

enum class TPeripheralRowKind { Peripheral, Cluster, Register };

// What a loaded dump says of a row's value.
enum class TDumpMark {
  None,       // no dump is loaded, or the row holds no value
  Reset,      // the register holds its reset value
  Differs,    // the register holds another value than its reset value
  NotInDump,  // not every byte of the register is in the dump
};

// One line of the peripherals tree: a peripheral, a cluster or a register, with its texts as
// shown.
struct TPeripheralRow {
  TPeripheralRowKind Kind = TPeripheralRowKind::Peripheral;
  // The row that holds this one, an index into the rows; -1 for a peripheral.
  int Parent = -1;
  // Its own name: "GPIOA", "CH[2]", "PIN_CNF[7]".
  std::string Name;
  // "PERIPHERAL.PATH", the name that finds it anywhere: "PWM0.CH[2].CTRL".
  std::string FullName;
  std::string Address;
  // In bits, registers only.
  std::string Size;
  std::string Access;
  std::string ResetValue;
  std::string Description;
  // The dump's value of a register, "not in the dump", or how many of a peripheral's
  // registers the dump holds; empty without a dump.
  std::string Value;
  TDumpMark Mark = TDumpMark::None;
  // The bytes it covers, for the search by address; a peripheral or a cluster covers only its
  // first address.
  std::uint64_t Start = 0;
  std::uint64_t End = 0;
  // Where it lies in the device: its peripheral, and for a register its place among the
  // peripheral's registers (-1 otherwise).
  int Peripheral = 0;
  int Register = -1;
};

// The byte order that a dump is read in: the device's own, or one the user chose.
enum class TDumpByteOrder { Device, Little, Big };

// The peripherals page as the logic sees it: what is open, the tree of its peripherals,
// clusters and registers, the search that narrows it, the chosen row, and the loaded dump.
// The tree changes rarely and is large, so the view tells its changes apart by their versions.
class TPeripheralTree : public TControl {
 public:
  using TControl::TControl;

  // The device open and its counts, or how to open one.
  const std::string& Caption() const { return Caption_; }
  void SetCaption(std::string caption) { Assign(Caption_, std::move(caption)); }

  const std::vector<TPeripheralRow>& Rows() const { return Rows_; }
  // Every row, parents before the rows they hold.
  void SetRows(std::vector<TPeripheralRow> rows);
  // Grows each time the rows are set.
  int RowsVersion() const { return RowsVersion_; }

  const std::string& Search() const { return Search_; }
  // The rows that the search leaves, in order, each one's parent among them.
  const std::vector<int>& Shown() const { return Shown_; }
  void SetShown(std::string search, std::vector<int> shown);
  int ShownVersion() const { return ShownVersion_; }

  // The chosen row, -1 for none.
  int Chosen() const { return Chosen_; }
  void SetChosen(int row) { Assign(Chosen_, row); }

  // The loaded dump: what it was read as and the lines that could not be read; empty without
  // one.
  const std::string& DumpCaption() const { return DumpCaption_; }
  void SetDumpCaption(std::string caption) { Assign(DumpCaption_, std::move(caption)); }
  bool HasDump() const { return HasDump_; }
  void SetHasDump(bool hasDump) { Assign(HasDump_, hasDump); }

  TDumpByteOrder ByteOrder() const { return ByteOrder_; }
  void SetByteOrder(TDumpByteOrder order) { Assign(ByteOrder_, order); }

  // The file of the open device (empty when none is) and the folder of the last one imported,
  // where the next import starts: what the settings keep of the page.
  const QString& DeviceFile() const { return DeviceFile_; }
  void SetDeviceFile(QString file) { DeviceFile_ = std::move(file); }
  const QString& ImportFolder() const { return ImportFolder_; }
  void SetImportFolder(QString folder) { ImportFolder_ = std::move(folder); }

  // The user's requests, bound to the peripherals page at start-up.
  std::function<void()> OnOpenDevice;
  std::function<void(const std::string& search)> OnSearch;
  std::function<void(int row)> OnChoose;
  std::function<void()> OnOpenDump;
  std::function<void()> OnPasteDump;
  std::function<void(TDumpByteOrder order)> OnByteOrder;
  void ClearEvents() override;

 private:
  std::string Caption_;
  std::vector<TPeripheralRow> Rows_;
  int RowsVersion_ = 0;
  std::string Search_;
  std::vector<int> Shown_;
  int ShownVersion_ = 0;
  int Chosen_ = -1;
  std::string DumpCaption_;
  bool HasDump_ = false;
  TDumpByteOrder ByteOrder_ = TDumpByteOrder::Device;
  QString DeviceFile_;
  QString ImportFolder_;
};
