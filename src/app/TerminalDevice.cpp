/*
 * Answers one TDeviceQuery: reads the device description, finds the named peripherals or register,
 * reads the dump if there is one, and prints a header, a list, a register or a peripheral.
 * AnswerDeviceQuery does the lookups and the refusals; TAnswer then only formats, as text or JSON,
 * from references to what was read. The answer is built as one string before anything is printed,
 * with problems going to stderr and the answer to stdout. Names and descriptions pass through
 * TTerminalText::Escaped in text and through JsonText in JSON.
 */
#include "app/TerminalDevice.h"

#include <QString>
#include <algorithm>
#include <cstdio>

#include "app/JsonText.h"
#include "device/DeviceReader.h"
#include "device/DumpDecoding.h"
#include "device/PeripheralHeader.h"
#include "device/ReservedBits.h"
#include "fields/DeviceLayout.h"
#include "fields/FieldLines.h"
#include "number/MachineBits.h"
#include "text/TerminalText.h"

namespace {

int Refuse(const std::string& reason) {
  std::fprintf(stderr, "quorvel: %s\n", TTerminalText::Escaped(reason).c_str());
  return 1;
}

// digits is a minimum: a shorter value gets leading zeros, a longer one is not cut. The longest,
// 0x and 16 digits, fits the buffer.
std::string Hex(std::uint64_t value, int digits) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%0*llX", digits, static_cast<unsigned long long>(value));
  return text;
}

// Eight digits suit 32-bit addresses; 0x100000000 simply takes nine.
std::string AddressText(std::uint64_t address) { return Hex(address, 8); }

// Rounds up to whole digits, so that values of one size line up: 8 bits give 2 digits, 10 bits
// give 3.
std::string ValueText(std::uint64_t value, int bits) { return Hex(value, (bits + 3) / 4); }

// Rows in columns two spaces apart, without trailing spaces; numbers in right-aligned columns.
std::string Columns(const std::vector<std::vector<std::string>>& rows,
                    const std::vector<bool>& rightAligned) {
  // The first pass finds each column's width and the second pads to it, so the padding length
  // cannot go below zero. Rows may differ in length, as a peripheral's rows do when only some end
  // in "differs from reset".
  std::vector<std::size_t> width;
  for (const auto& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (width.size() <= c) width.push_back(0);
      width[c] = std::max(width[c], row[c].size());
    }
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      const std::string pad(width[c] - row[c].size(), ' ');
      // Columns past the end of rightAligned are left-aligned, so optional last columns need no
      // entry there.
      const bool right = c < rightAligned.size() && rightAligned[c];
      line += (right ? pad + row[c] : row[c] + pad) + "  ";
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line + "\n";
  }
  return text;
}

// Without a value the register's and the fields' values are null and no reserved bits are listed.
// The indent goes before the lines after the first, so that the object can stand alone ("") or
// within a peripheral's list (two spaces).
std::string RegisterJsonAt(const TDeviceRegister& reg, const std::optional<std::uint64_t>& value,
                           const std::string& indent) {
  std::string json = "{\"name\": " + JsonText(reg.Path) + ", \"address\": " + JsonHex(reg.Address) +
                     ", \"size\": " + std::to_string(reg.Size) +
                     ", \"access\": " + (reg.Access.empty() ? "null" : JsonText(reg.Access)) +
                     ", \"resetValue\": " + JsonHex(reg.ResetValue) +
                     ", \"value\": " + JsonHex(value) +
                     ", \"description\": " + JsonText(reg.Description) + ", \"fields\": [";
  std::vector<std::string> fields;
  for (const TDeviceField& field : reg.Fields) {
    std::optional<std::uint64_t> fieldValue;
    std::string named = "null";
    if (value) {
      // A value that matches no enumerated value leaves `named` at null, while the number is still
      // given.
      fieldValue = field.ValueIn(*value);
      if (const TEnumeratedValue* reading = field.Reading(*fieldValue))
        named = JsonText(reading->Name);
    }
    fields.push_back("{\"name\": " + JsonText(field.Name) + ", \"msb\": " +
                     std::to_string(field.Msb) + ", \"lsb\": " + std::to_string(field.Lsb) +
                     ", \"access\": " + (field.Access.empty() ? "null" : JsonText(field.Access)) +
                     ", \"value\": " + JsonHex(fieldValue) + ", \"enumeratedValue\": " + named +
                     ", \"description\": " + JsonText(field.Description) + "}");
  }
  // Bits that are set outside the fields are added as entries without a name. With fields in bits
  // 0 to 3 of an 8-bit register, covered is 0x0F, and the value 0x25 has bit 5 outside it. A
  // register without fields is left out, as all its set bits would count as reserved.
  if (value && !reg.Fields.empty()) {
    std::uint64_t covered = 0;
    for (const TDeviceField& field : reg.Fields) covered |= field.Mask();
    for (const TReservedGap& gap : TReservedBits::SetIn(*value, covered, reg.Size))
      fields.push_back("{\"name\": null, \"msb\": " + std::to_string(gap.Msb) +
                       ", \"lsb\": " + std::to_string(gap.Lsb) + ", \"access\": null, \"value\": " +
                       JsonHex(gap.Value) + ", \"enumeratedValue\": null, \"reserved\": true}");
  }
  for (std::size_t f = 0; f < fields.size(); ++f)
    json += std::string(f == 0 ? "" : ",") + "\n" + indent + "  " + fields[f];
  // An empty list closes on the same line, as "fields": [].
  return json + (fields.empty() ? "" : "\n" + indent) + "]}";
}

// Holds references and a pointer, so the device, the query and the dump must outlive it. A null
// Dump means that no dump was asked for; Order matters only with a dump.
struct TAnswer {
  const TDevice& Device;
  const TDeviceQuery& Query;
  const TMemoryDump* Dump;
  TByteOrder Order;

  // Empty both without a dump and when the dump lacks the register. Callers that word the two
  // differently test Dump first.
  std::optional<std::uint64_t> ValueOf(const TDeviceRegister& reg) const {
    if (Dump == nullptr) return std::nullopt;
    return TDumpDecoding::Of(reg, *Dump, Order).Value;
  }

  std::string PeripheralsText() const {
    std::vector<std::vector<std::string>> rows{{"NAME", "BASE", "REGISTERS", "DESCRIPTION"}};
    for (const TDevicePeripheral& peripheral : Device.Peripherals)
      rows.push_back({TTerminalText::Escaped(peripheral.Name), AddressText(peripheral.BaseAddress),
                      std::to_string(peripheral.Registers.size()),
                      TTerminalText::Escaped(peripheral.Description)});
    return Columns(rows, {false, false, true, false});
  }

  // Ends with its own line break, as PeripheralJson does, while RegisterJson leaves that to its
  // caller.
  std::string PeripheralsJson() const {
    std::string json = "{\"device\": " + JsonText(Device.Name) + ", \"peripherals\": [";
    for (std::size_t p = 0; p < Device.Peripherals.size(); ++p) {
      const TDevicePeripheral& peripheral = Device.Peripherals[p];
      json += std::string(p == 0 ? "" : ",") + "\n  {\"name\": " + JsonText(peripheral.Name) +
              ", \"baseAddress\": " + JsonHex(peripheral.BaseAddress) +
              ", \"registerCount\": " + std::to_string(peripheral.Registers.size()) +
              ", \"description\": " + JsonText(peripheral.Description) + "}";
    }
    return json + "\n]}\n";
  }

  // The register's fields at the value, reserved bits that are set after them.
  std::string FieldsText(const TDeviceRegister& reg, std::uint64_t value) const {
    // The register becomes a layout and the value a text of reg.Size bits, which is what
    // TFieldLines takes. Four spaces set the lines under their heading.
    std::string text;
    for (const std::string& line :
         TFieldLines::Of(TDeviceLayout::Of(reg), BitTextOf(value, reg.Size)))
      text += "    " + TTerminalText::Escaped(line) + "\n";
    return text;
  }

  // Prints a table of the registers and, when there is a dump, a block of fields for each register
  // that has both a value and fields.
  std::string PeripheralText(const TDevicePeripheral& peripheral) const {
    std::string text =
        TTerminalText::Escaped(peripheral.Name) + " at " + AddressText(peripheral.BaseAddress) +
        (peripheral.Description.empty() ? ""
                                        : ": " + TTerminalText::Escaped(peripheral.Description)) +
        "\n";
    std::vector<std::vector<std::string>> rows{{"NAME", "ADDRESS", "SIZE", "ACCESS", "RESET"}};
    // The note "differs from reset" comes in a further column, which has no heading.
    if (Dump != nullptr) rows[0].push_back("VALUE");
    for (const TDeviceRegister& reg : peripheral.Registers) {
      rows.push_back({TTerminalText::Escaped(reg.Path), AddressText(reg.Address),
                      std::to_string(reg.Size), reg.Access.empty() ? "-" : reg.Access,
                      ValueText(reg.ResetValue, reg.Size)});
      if (Dump == nullptr) continue;
      const TRegisterReading reading = TDumpDecoding::Of(reg, *Dump, Order);
      rows.back().push_back(reading.Value ? ValueText(*reading.Value, reg.Size)
                                          : std::string("not in the dump"));
      if (reading.DiffersFromReset()) rows.back().push_back("differs from reset");
    }
    text += Columns(rows, {false, false, true, false, false});
    if (Dump == nullptr) return text;
    for (const TDeviceRegister& reg : peripheral.Registers) {
      const std::optional<std::uint64_t> value = ValueOf(reg);
      // For these registers the table above has already said everything.
      if (!value || reg.Fields.empty()) continue;
      text += "\n" + TTerminalText::Escaped(reg.Path) + " = " + ValueText(*value, reg.Size) + "\n" +
              FieldsText(reg, *value);
    }
    return text;
  }

  std::string RegisterText(const TDevicePeripheral& peripheral, const TDeviceRegister& reg) const {
    std::string text = TTerminalText::Escaped(peripheral.Name + "." + reg.Path) + "  " +
                       AddressText(reg.Address) + "  " + std::to_string(reg.Size) + " bits  " +
                       (reg.Access.empty() ? "" : reg.Access + "  ") + "reset " +
                       ValueText(reg.ResetValue, reg.Size) + "\n";
    if (!reg.Description.empty()) text += TTerminalText::Escaped(reg.Description) + "\n";
    // Without a dump the fields are shown at the reset value, and the heading below says so.
    std::uint64_t shown = reg.ResetValue;
    if (Dump != nullptr) {
      const std::optional<std::uint64_t> value = ValueOf(reg);
      // Stops here rather than fall back on the reset value, which could be mistaken for one read
      // from the dump.
      if (!value) return text + "value: not in the dump\n";
      shown = *value;
      text += "value " + ValueText(*value, reg.Size) + "\n";
    }
    if (reg.Fields.empty()) return text;
    return text + (Dump != nullptr ? "fields:\n" : "fields at reset:\n") + FieldsText(reg, shown);
  }

  // Adds no line break at the end, so that PeripheralJson can put a comma after it.
  std::string RegisterJson(const TDeviceRegister& reg, const std::string& indent) const {
    return RegisterJsonAt(reg, ValueOf(reg), indent);
  }

  std::string PeripheralJson(const TDevicePeripheral& peripheral) const {
    std::string json = "{\"name\": " + JsonText(peripheral.Name) +
                       ", \"baseAddress\": " + JsonHex(peripheral.BaseAddress) +
                       ", \"description\": " + JsonText(peripheral.Description) +
                       ", \"registers\": [";
    for (std::size_t r = 0; r < peripheral.Registers.size(); ++r)
      json += std::string(r == 0 ? "" : ",") + "\n  " + RegisterJson(peripheral.Registers[r], "  ");
    return json + "\n]}\n";
  }
};

// Lines that carry texts from the file (the header's comments), each shown safe.
std::string ShownLines(const std::string& text) {
  // Escaped leaves no line break in place, so the text is split at its breaks and each line is
  // escaped on its own. "a\nb" comes out as two lines, each ended by a break.
  std::string shown;
  std::size_t start = 0;
  while (start < text.size()) {
    // The minimum turns npos into the text's end, for a last line without a break; start then
    // passes the end and the loop stops.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    shown += TTerminalText::Escaped(text.substr(start, end - start)) + "\n";
    start = end + 1;
  }
  return shown;
}

// --endian wins over the byte order that the device description gives.
TByteOrder OrderOf(const TDevice& device, const TDeviceQuery& query) {
  return query.Endian ? *query.Endian : device.Endian;
}
}  // namespace

// The JSON of one register for a caller that has its own value, in the same form as a register
// read from a dump.
std::string RegisterJsonText(const TDeviceRegister& reg, std::optional<std::uint64_t> value) {
  return RegisterJsonAt(reg, value, "") + "\n";
}

// Needs a query that asks for a header, the list, a register or at least one peripheral, since the
// last branch takes peripherals.front() unchecked; TDeviceOptions::Answer sees to that. Every
// refusal comes before the first output, so a failed query leaves stdout empty.
int AnswerDeviceQuery(const TDeviceQuery& query) {
  const TDevice device = TDeviceReader::ReadFile(QString::fromLocal8Bit(query.DeviceFile.c_str()));
  if (!device.Ok) return Refuse("--svd: " + device.Error);
  std::vector<const TDevicePeripheral*> peripherals;
  // One unknown name refuses the whole query, even when the others were found.
  for (const std::string& name : query.Peripherals) {
    const TDevicePeripheral* found = device.FindPeripheral(name);
    if (found == nullptr)
      return Refuse("--peripheral: " + query.DeviceFile + " has no peripheral " + name);
    peripherals.push_back(found);
  }
  const TDeviceRegister* reg = nullptr;
  const TDevicePeripheral* owner = nullptr;
  if (!query.Register.empty()) {
    reg = device.Find(query.Register);
    if (reg == nullptr)
      return Refuse("--register: " + query.DeviceFile + " has no register " + query.Register);
    // The owner is named by the part before the first dot: PWM0.CH[2].CTRL gives PWM0. Without a
    // dot, substr takes the whole name.
    owner = device.FindPeripheral(query.Register.substr(0, query.Register.find('.')));
  }
  // Settled before the dump is read, as both the reading and the decoding of registers need it.
  const TByteOrder order = OrderOf(device, query);
  std::optional<TMemoryDump> dump;
  if (!query.DumpFile.empty()) {
    dump = TDumpReader::ReadFile(query.DumpFile, query.Base, order);
    if (!dump->Ok) return Refuse("--dump: " + dump->Error);
  }
  // Points into the local optional, which must therefore stay unchanged while the answer is built.
  const TAnswer answer{device, query, dump ? &*dump : nullptr, order};
  std::string text;
  // The header is tested first because it also comes with peripherals, and would otherwise be
  // answered by the last branch with the first of them.
  if (query.Header)
    text = ShownLines(TPeripheralHeader::Of(device, peripherals));
  else if (query.ListPeripherals)
    text = query.Json ? answer.PeripheralsJson() : answer.PeripheralsText();
  else if (reg != nullptr)
    text = query.Json ? answer.RegisterJson(*reg, "") + "\n" : answer.RegisterText(*owner, *reg);
  else
    text = query.Json ? answer.PeripheralJson(*peripherals.front())
                      : answer.PeripheralText(*peripherals.front());
  // What the description's reader left out or mended, and a dump's unreadable lines, are
  // told, but do not stop the answer.
  constexpr std::size_t MostTold = 20;
  for (std::size_t p = 0; p < device.Problems.size() && p < MostTold; ++p)
    std::fprintf(stderr, "quorvel: --svd: line %d: %s\n", device.Problems[p].Line,
                 TTerminalText::Escaped(device.Problems[p].Reason).c_str());
  // With 25 problems, 20 are printed and this line says "and 5 more". The dump's problems below
  // are printed without such a limit.
  if (device.Problems.size() > MostTold)
    std::fprintf(stderr, "quorvel: --svd: and %zu more\n", device.Problems.size() - MostTold);
  if (dump)
    for (const TDumpProblem& problem : dump->Problems)
      std::fprintf(stderr, "quorvel: --dump: line %d: %s\n", problem.Line,
                   TTerminalText::Escaped(problem.Reason).c_str());
  std::fputs(text.c_str(), stdout);
  // Problems that were only told do not change the status.
  return 0;
}
