#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "device/Device.h"
#include "device/MemoryDump.h"
#include "shell/PeripheralSearch.h"
#include "shell/PeripheralTree.h"

struct TObjectGraph;

// The peripherals page: the device description that is open, shown as a searchable tree of
// its peripherals, clusters and registers; the register chosen there becomes the Fields
// page's layout and its value the window's; a memory dump gives every register its value.
class TPeripheralsPage {
 public:
  explicit TPeripheralsPage(TObjectGraph& app);

  // The device that was open when the program last closed, as the settings put it in the
  // tree control, is read again when it is first needed, so that a start pays nothing for it
  // unless the page shows; one gone meanwhile is forgotten.
  void Start();
  const TDevice& Device() const { return Device_; }

  // File > Import Registers: a device description file becomes the open device, and the page
  // shows it. A file that cannot be read is reported with the reason and the device open
  // before stays.
  void ImportRegisters();
  // File > Decode Memory Dump: a dump file, text in any form the dump reader knows, or raw
  // bytes with the address of the first one asked for.
  void DecodeDumpFile();
  // A dump pasted on the page, from the clipboard's text.
  void PasteDump();
  void SelectByteOrder(TDumpByteOrder order);

  void Search(const std::string& text);
  // A register chosen shows its fields on the Fields page, and its value (the dump's, else
  // its reset value) becomes the window's at the width its size needs, as one step.
  void Choose(int row);

  // The page came into view: a device restored is read now.
  void Refresh();

  // For a caller outside the window: the description at path becomes the open device unless
  // it is open already, without a word or a dialog. Empty when done, else the reason.
  std::string OpenQuietly(const QString& path);
  // The row of the register named as the tree names it ("PWM0.CH[2].CTRL", any letter case);
  // -1 when the open device has none.
  int RegisterRow(const std::string& name) const;
  // The width that the register of that row needs: its size, rounded up to a width.
  int RegisterWidth(int row) const;
  // The register of that row chosen and its fields shown, the value left to the caller.
  void ShowRegister(int row);
  // A dump as text from a caller outside the window (a debugger reading the registers), read
  // as a pasted one is, without a word or a dialog; the registers it names as unreadable
  // ("PERIPHERAL.REGISTER") say so in place of "not in the dump". Empty when shown, else the
  // reason, the dump before kept.
  std::string ShowDumpText(const std::string& text, const std::vector<std::string>& unreadable);

 private:
  bool Open(const QString& path, bool quietly);
  // Empty when the file became the open device; else why not, the device before kept.
  std::string Take(const QString& path);
  // The register of a tree row; none for a peripheral's or a cluster's row.
  const TDeviceRegister* RegisterOf(int row) const;
  // The tree of the open device with the dump's values; the chosen row stays.
  void ShowDevice();
  void ChooseAgain();
  bool EnsureDevice();
  // unreadable: the registers that the dump's maker could not read, upper case.
  void TakeDump(TMemoryDump dump, std::vector<QString> unreadable = {});
  void ShowDump();
  TByteOrder Order() const;
  void Warn(const std::string& message);

  TObjectGraph& App;
  // Restored and not read yet.
  bool Pending_ = false;
  TDevice Device_;
  TPeripheralSearch Search_;
  // The dump as it was given, read again when the byte order changes: text, or raw bytes
  // with the address of the first.
  bool HasDump_ = false;
  bool DumpIsBinary_ = false;
  std::string DumpText_;
  QByteArray DumpBytes_;
  std::uint64_t DumpBase_ = 0;
  TMemoryDump Dump_;
  // The registers that the dump's maker could not read, upper case.
  std::vector<QString> Unreadable_;
};
