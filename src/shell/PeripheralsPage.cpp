/*
 * Turns a device description file and an optional memory dump into the rows of the peripheral
 * tree, and carries a chosen register's fields, width and value to the rest of the window. A
 * description comes in through Take and a dump mostly through TakeDump; both lead to ShowDevice,
 * which rebuilds the rows from Device_, Dump_ and Unreadable_. The device's path, the chosen row,
 * the search text and the byte order live in the tree control, not here. A restored device waits
 * behind Pending_ until EnsureDevice reads it, so the methods that take a dump call that first.
 */
#include "shell/PeripheralsPage.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <utility>

#include "device/DeviceReader.h"
#include "device/DumpDecoding.h"
#include "fields/DeviceLayout.h"
#include "files/DataFile.h"
#include "number/MachineBits.h"
#include "shell/FieldsPage.h"
#include "shell/PeripheralRows.h"
#include "shell/UnitMain.h"

namespace {

constexpr const char* NoDeviceCaption =
    "No device description is open: File > Import Registers\u2026 opens one.";
// The problems of a description or a dump that a caption lists before it counts the rest.
constexpr std::size_t MostProblemsShown = 3;

// "1,234": counts of registers run into thousands.
std::string Counted(std::size_t count) {
  std::string text = std::to_string(count);
  // Commas go in from the right, so an insertion never moves a position still to come: for 1234567
  // at is 4, then 1, which gives 1,234,567. The count is signed because a short number makes it
  // negative at once, and stopping at 0 keeps a comma from leading 123.
  for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3)
    text.insert(static_cast<std::size_t>(at), ",");
  return text;
}

template <typename Problem>
std::string ProblemLines(const std::vector<Problem>& problems) {
  std::string text;
  // Each line brings its own line break in front, so the result can be appended to a caption as it
  // is and is empty without problems. Five problems give three lines and "and 2 more".
  for (std::size_t i = 0; i < problems.size() && i < MostProblemsShown; ++i)
    text += "\nLine " + std::to_string(problems[i].Line) + ": " + problems[i].Reason;
  if (problems.size() > MostProblemsShown)
    text += "\nand " + Counted(problems.size() - MostProblemsShown) + " more";
  return text;
}

// The narrowest width of the window that holds a register of that many bits.
int WidthFor(int bits) {
  // The widths are tried in rising order, so the first that fits is the narrowest: 12 bits give
  // 16, 32 stay 32 and 33 give 64.
  for (const int width : {4, 8, 16, 32})
    if (bits <= width) return width;
  return 64;
}

// A raw dump holds bytes that no text dump has: a zero, or a control character other than
// the white space of text.
bool LooksBinary(const QByteArray& bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](char c) {
    // Where char is signed, a byte from 0x80 up would be negative and count as a control
    // character; unsigned, it passes, so a log with UTF-8 letters is still text. An empty file is
    // text too.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && c != '\n' && c != '\r' && c != '\t' && c != '\f' && c != '\v';
  });
}

// An address typed by the user: "0x" and hexadecimal digits, or decimal digits; none when it
// is neither or does not fit in 64 bits.
std::optional<std::uint64_t> AddressOf(std::string text) {
  // Separators are dropped wherever they stand, so "0x4000_0000" reads as 0x40000000.
  text.erase(std::remove_if(text.begin(), text.end(),
                            [](char c) { return c == ' ' || c == '\t' || c == '_'; }),
             text.end());
  int base = 10;
  std::size_t at = 0;
  // A bare "0x" is too short for the prefix, stays decimal and is refused at its x.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    at = 2;
  }
  if (at == text.size()) return {};
  std::uint64_t value = 0;
  for (; at < text.size(); ++at) {
    // Setting this bit makes a capital letter small and leaves the digits as they are, since they
    // have it already.
    const char c = static_cast<char>(text[at] | 0x20);
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 99;
    if (digit >= base) return {};
    // Tested before multiplying, because an unsigned overflow would wrap unnoticed.
    // 18446744073709551615 still passes: its last step compares 1844674407370955161 with the same
    // number; a final 6 lowers the limit by one and is refused.
    if (value >
        (~std::uint64_t{0} - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(base))
      return {};
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
  }
  return value;
}

}  // namespace

TPeripheralsPage::TPeripheralsPage(TObjectGraph& app) : App(app) {
  App.FormMain->TreePeripherals.SetCaption(NoDeviceCaption);
  App.FormMain->mmDecodeMemoryDump.SetEnabled(false);
}

void TPeripheralsPage::Warn(const std::string& message) { App.Platform.ShowWarning(message); }

void TPeripheralsPage::Start() {
  // The settings must have put the path into the tree before this runs. The dump command is
  // enabled for a device not read yet, since using it reads the device first.
  Pending_ = !App.FormMain->TreePeripherals.DeviceFile().isEmpty();
  App.FormMain->mmDecodeMemoryDump.SetEnabled(Pending_);
  Refresh();
}

void TPeripheralsPage::Refresh() {
  if (Pending_ && App.FormMain->PageControlMemo.ActivePageIndex() == TFormMain::PeripheralsPage)
    EnsureDevice();
}

bool TPeripheralsPage::EnsureDevice() {
  // Read quietly, so that a failure ends up in the tree's caption; the callers pass that caption
  // on as their own message.
  if (Pending_) Open(App.FormMain->TreePeripherals.DeviceFile(), true);
  return Device_.Ok;
}

// A file that cannot be read leaves the device before open, or still waiting to be read.

void TPeripheralsPage::ImportRegisters() {
  const QString path = App.Platform.AskOpenFileName(
      "Import Registers", "Device descriptions (*.svd *.xml);;All files (*)",
      App.FormMain->TreePeripherals.ImportFolder());
  if (path.isEmpty()) return;
  // The folder is remembered before the file is read, so it is kept even when the import fails.
  App.FormMain->TreePeripherals.SetImportFolder(QFileInfo(path).absolutePath());
  if (Open(path, false))
    App.FormMain->PageControlMemo.SetActivePageIndex(TFormMain::PeripheralsPage);
}

bool TPeripheralsPage::Open(const QString& path, bool quietly) {
  const std::string reason = Take(path);
  if (reason.empty()) return true;
  if (quietly) {
    // A restored device that no longer reads is forgotten; the page says why.
    Pending_ = false;
    App.FormMain->TreePeripherals.SetDeviceFile(QString());
    App.FormMain->mmDecodeMemoryDump.SetEnabled(false);
    App.FormMain->TreePeripherals.SetCaption("The device description " + path.toStdString() +
                                             " could not be read again. " + reason);
  } else {
    Warn("The registers could not be imported. " + reason);
  }
  return false;
}

std::string TPeripheralsPage::Take(const QString& path) {
  TPlatform& platform = App.Platform;
  const std::string caption = "Reading " + path.toStdString();
  // Read into a local, so that either refusal below returns with Device_, its dump and its rows
  // untouched. The callback hands back what ShowProgress answers, which is false once the user
  // asked to stop.
  TDevice device = TDeviceReader::ReadFile(
      path, [&platform, &caption](int percent) { return platform.ShowProgress(caption, percent); });
  // Ended before the result is looked at, so that the indication also goes away after a failed
  // reading.
  platform.EndProgress();
  if (!device.Ok) return device.Error;
  // An open device therefore has at least one peripheral, which DecodeDumpFile relies on when it
  // takes number 0 for want of a chosen row.
  if (device.Peripherals.empty()) return "The file describes no peripherals.";
  Device_ = std::move(device);
  App.FormMain->TreePeripherals.SetDeviceFile(path);
  Pending_ = false;
  // A dump belongs to the device it was taken from.
  HasDump_ = false;
  Dump_ = {};
  Unreadable_.clear();
  App.FormMain->mmDecodeMemoryDump.SetEnabled(true);
  // The chosen row is an index into the former device's rows and would land on an unrelated row of
  // the new one, so it is cleared before the tree is filled.
  App.FormMain->TreePeripherals.SetChosen(-1);
  ShowDevice();
  return {};
}

std::string TPeripheralsPage::OpenQuietly(const QString& path) {
  // A repeated call for the same device must not reach Take, which would drop the dump and the
  // chosen row. The paths are compared as text, and a device still pending is read after all.
  if (path == App.FormMain->TreePeripherals.DeviceFile() && !Pending_ &&
      !Device_.Peripherals.empty())
    return {};
  return Take(path);
}

int TPeripheralsPage::RegisterRow(const std::string& name) const {
  const std::vector<TPeripheralRow>& rows = App.FormMain->TreePeripherals.Rows();
  const QString wanted = QString::fromStdString(name);
  // All rows are looked through, not just those the search shows, and the first match wins. The
  // result indexes Rows(), as RegisterOf and ShowRegister expect.
  for (std::size_t row = 0; row < rows.size(); ++row)
    if (rows[row].Kind == TPeripheralRowKind::Register &&
        QString::fromStdString(rows[row].FullName).compare(wanted, Qt::CaseInsensitive) == 0)
      return static_cast<int>(row);
  return -1;
}

void TPeripheralsPage::ShowDevice() {
  TPeripheralTree& tree = App.FormMain->TreePeripherals;
  std::vector<TPeripheralRow> rows = TPeripheralRows::Of(Device_);
  TPeripheralRows::ShowDump(rows, Device_, HasDump_ ? &Dump_ : nullptr, Order());
  // Unreadable_ holds upper-case names, hence the conversion here. Only a row that the dump lacks
  // is changed: a value that is in the dump wins over the list of unreadable names.
  for (TPeripheralRow& row : rows)
    if (row.Mark == TDumpMark::NotInDump &&
        std::find(Unreadable_.begin(), Unreadable_.end(),
                  QString::fromStdString(row.FullName).toUpper()) != Unreadable_.end())
      row.Value = "not readable";
  // The search is built and asked while rows still holds the rows; they are moved into the tree
  // below.
  Search_ = TPeripheralSearch(rows);
  std::vector<int> shown = Search_.Shown(rows, tree.Search());
  tree.SetCaption(Device_.Name + ": " + Counted(Device_.Peripherals.size()) + " peripherals, " +
                  Counted(Device_.RegisterCount()) + " registers" + ProblemLines(Device_.Problems));
  tree.SetRows(std::move(rows));
  // These indices were worked out on the new rows, so they follow SetRows.
  tree.SetShown(tree.Search(), std::move(shown));
  // Counts the rows it finds in the tree, so it comes after they are set.
  ShowDump();
}

void TPeripheralsPage::Search(const std::string& text) {
  TPeripheralTree& tree = App.FormMain->TreePeripherals;
  if (text == tree.Search()) return;
  tree.SetShown(text, Search_.Shown(tree.Rows(), text));
}

// The pointer leads into Device_ and holds only until Take replaces the device. Any row outside
// the tree, such as -1 for none chosen, gives null.
const TDeviceRegister* TPeripheralsPage::RegisterOf(int row) const {
  const std::vector<TPeripheralRow>& rows = App.FormMain->TreePeripherals.Rows();
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
  const TPeripheralRow& chosen = rows[static_cast<std::size_t>(row)];
  if (chosen.Kind != TPeripheralRowKind::Register) return nullptr;
  const TDevicePeripheral& peripheral =
      Device_.Peripherals[static_cast<std::size_t>(chosen.Peripheral)];
  return &peripheral.Registers[static_cast<std::size_t>(chosen.Register)];
}

int TPeripheralsPage::RegisterWidth(int row) const {
  const TDeviceRegister* reg = RegisterOf(row);
  // 0 stands for a row that is no register.
  return reg != nullptr ? WidthFor(reg->Size) : 0;
}

void TPeripheralsPage::ShowRegister(int row) {
  TPeripheralTree& tree = App.FormMain->TreePeripherals;
  const TDeviceRegister* reg = RegisterOf(row);
  if (reg == nullptr) return;
  tree.SetChosen(row);
  App.Fields->ShowDeviceRegister(
      QString::fromStdString(tree.Rows()[static_cast<std::size_t>(row)].FullName),
      TDeviceLayout::Of(*reg));
  const int width = WidthFor(reg->Size);
  TFormMain& form = *App.FormMain;
  // The menu items carry their width in Tag, so a 12-bit register picks the one with 16. An item
  // already checked is left alone, which spares a needless width switch.
  for (TMenuItem* item : {&form.mm4BitWidth, &form.mm8BitWidth, &form.mm16BitWidth,
                          &form.mm32BitWidth, &form.mm64BitWidth})
    if (item->Tag == width && !item->Checked()) App.Actions->SelectBitWidth(*item);
}

void TPeripheralsPage::Choose(int row) {
  TPeripheralTree& tree = App.FormMain->TreePeripherals;
  if (row < 0 || static_cast<std::size_t>(row) >= tree.Rows().size()) return;
  // A peripheral's or a cluster's row becomes the chosen one too, but then the method stops and
  // the window keeps its value.
  tree.SetChosen(row);
  const TDeviceRegister* reg = RegisterOf(row);
  if (reg == nullptr) return;
  // Comes before the value is set, because it switches the window to the width that the value is
  // written at.
  ShowRegister(row);
  // The reset value stands unless there is a dump and it holds this register.
  std::uint64_t value = reg->ResetValue;
  if (HasDump_) {
    const TRegisterReading reading = TDumpDecoding::Of(*reg, Dump_, Order());
    if (reading.InDump()) value = *reading.Value;
  }
  App.Actions->SetValueBits(BitTextOf(value & reg->SizeMask(), WidthFor(reg->Size)));
}

TByteOrder TPeripheralsPage::Order() const {
  switch (App.FormMain->TreePeripherals.ByteOrder()) {
    case TDumpByteOrder::Little:
      return TByteOrder::Little;
    case TDumpByteOrder::Big:
      return TByteOrder::Big;
    case TDumpByteOrder::Device:
      break;
  }
  // Reached when the user leaves the order to the device: the description's own byte order then
  // applies.
  return Device_.Endian;
}

void TPeripheralsPage::DecodeDumpFile() {
  // A restored device that no longer reads says why, as the page does.
  if (!EnsureDevice()) return Warn(App.FormMain->TreePeripherals.Caption());
  const QString path = App.Platform.AskOpenFileName(
      "Decode Memory Dump", "Memory dumps (*.txt *.log *.bin *.dump);;All files (*)", QString());
  if (path.isEmpty()) return;
  QByteArray bytes;
  if (!TDataFile::Read(path, bytes, TDumpReader::LargestDump))
    return Warn("The dump " + path.toStdString() + " could not be read.");
  if (!LooksBinary(bytes)) {
    DumpIsBinary_ = false;
    DumpText_ = bytes.toStdString();
    return TakeDump(TDumpReader::ReadText(DumpText_, Order()));
  }
  // Raw bytes say nothing of where they lay: the chosen register's peripheral is the guess.
  const TPeripheralTree& tree = App.FormMain->TreePeripherals;
  const int chosen = tree.Chosen();
  // The peripheral of whatever row is chosen serves, be it a register or not; with none chosen it
  // is the first one.
  const int peripheral = chosen >= 0 ? tree.Rows()[static_cast<std::size_t>(chosen)].Peripheral : 0;
  QString answer = QString::fromStdString(TPeripheralRows::HexText(
      Device_.Peripherals[static_cast<std::size_t>(peripheral)].BaseAddress, 32));
  // The dump shown so far is not touched until an address has been given and understood, so
  // cancelling or a typing error keeps it.
  if (!App.Platform.AskText("Decode Memory Dump", "Address of the dump's first byte:", answer))
    return;
  const std::string base = answer.toStdString();
  const auto address = AddressOf(base);
  if (!address) return Warn("\"" + base + "\" is not an address.");
  DumpIsBinary_ = true;
  DumpBytes_ = std::move(bytes);
  DumpBase_ = *address;
  TakeDump(TDumpReader::ReadBinary(DumpBytes_, DumpBase_));
}

void TPeripheralsPage::PasteDump() {
  if (!EnsureDevice()) return Warn(App.FormMain->TreePeripherals.Caption());
  const std::string text = App.Platform.ClipboardText();
  if (text.empty()) return Warn("The clipboard holds no text to read as a memory dump.");
  DumpIsBinary_ = false;
  DumpText_ = text;
  TakeDump(TDumpReader::ReadText(DumpText_, Order()));
}

std::string TPeripheralsPage::ShowDumpText(const std::string& text,
                                           const std::vector<std::string>& unreadable) {
  if (!EnsureDevice()) return App.FormMain->TreePeripherals.Caption();
  TMemoryDump dump = TDumpReader::ReadText(text, Order());
  // Tested before DumpText_ is replaced, so that the dump kept after a refusal still matches its
  // text. It also means that TakeDump never gets as far as its warning box from here.
  if (!dump.Ok) return "the memory dump could not be read: " + dump.Error;
  DumpIsBinary_ = false;
  DumpText_ = text;
  std::vector<QString> names;
  for (const std::string& name : unreadable)
    names.push_back(QString::fromStdString(name).toUpper());
  TakeDump(std::move(dump), std::move(names));
  return {};
}

void TPeripheralsPage::SelectByteOrder(TDumpByteOrder order) {
  TPeripheralTree& tree = App.FormMain->TreePeripherals;
  if (order == tree.ByteOrder()) return;
  // Order() reads the choice from the tree, so it is stored before anything is decoded again.
  tree.SetByteOrder(order);
  if (!HasDump_) return;
  // Words of a text dump lay their bytes out in the byte order: the text is read again.
  if (!DumpIsBinary_) Dump_ = TDumpReader::ReadText(DumpText_, Order());
  ShowDevice();
  ChooseAgain();
}

// The chosen register's value follows a new dump or byte order.
void TPeripheralsPage::ChooseAgain() {
  // The index still fits, because a new dump or byte order rebuilds the rows from the same device.
  // Going through Choose sets the fields and the width again as well as the value.
  const int chosen = App.FormMain->TreePeripherals.Chosen();
  if (chosen >= 0) Choose(chosen);
}

void TPeripheralsPage::TakeDump(TMemoryDump dump, std::vector<QString> unreadable) {
  if (!dump.Ok) return Warn("The memory dump could not be read. " + dump.Error);
  Dump_ = std::move(dump);
  HasDump_ = true;
  // Replaced with every dump: a pasted one or a file brings an empty list, which clears the marks
  // of the dump before.
  Unreadable_ = std::move(unreadable);
  ShowDevice();
  ChooseAgain();
  App.FormMain->PageControlMemo.SetActivePageIndex(TFormMain::PeripheralsPage);
}

void TPeripheralsPage::ShowDump() {
  TPeripheralTree& tree = App.FormMain->TreePeripherals;
  tree.SetHasDump(HasDump_);
  if (!HasDump_) return tree.SetDumpCaption({});
  std::size_t inDump = 0;
  // Reset and Differs are the marks counted as a register that the dump holds.
  for (const TPeripheralRow& row : tree.Rows())
    if (row.Mark == TDumpMark::Reset || row.Mark == TDumpMark::Differs) ++inDump;
  tree.SetDumpCaption(Dump_.Form + " dump, " + Counted(Dump_.ByteCount()) +
                      " bytes: " + Counted(inDump) + (inDump == 1 ? " register" : " registers") +
                      " in it" + ProblemLines(Dump_.Problems));
}
