/*
 * Declares the device options, tells whether a command line uses them, and turns them into one
 * TDeviceQuery. Asked is the gate and Answer does the work, both on a parser that AddTo has
 * prepared and that has already parsed the arguments. Answer checks step by step, and the first
 * check that fails ends in a refusal, so AnswerDeviceQuery gets only a query whose options fit
 * together.
 */
#include "app/DeviceOptions.h"

#include <cstdio>
#include <optional>

#include "app/TerminalDevice.h"
#include "device/DescriptionNumber.h"
#include "text/TerminalText.h"

namespace {
// The exit status of a command line that cannot be read.
constexpr int UsageError = 2;

// Writes to stderr, which keeps stdout for the answer, and returns the status, so that a caller
// refuses and leaves in one statement.
int Refuse(const QString& reason) {
  // The reason may quote an argument.
  const std::string line = "quorvel: " + reason.toLocal8Bit().toStdString() + "\n";
  std::fputs(TTerminalText::EscapedLines(line).c_str(), stderr);
  return UsageError;
}
}  // namespace

// None of these has a default, so value() is empty when the option is absent. --peripheral may be
// repeated and is read with values().
TDeviceOptions::TDeviceOptions()
    : Peripherals_(QStringLiteral("peripherals"),
                   QStringLiteral("With --svd: list the peripherals (name, base address, "
                                  "register count, description).")),
      Peripheral_(QStringLiteral("peripheral"),
                  QStringLiteral("With --svd: list the registers of peripheral P, arrays "
                                 "expanded; with --header, export it (may be given again)."),
                  QStringLiteral("P")),
      Dump_(QStringLiteral("dump"),
            QStringLiteral("With --peripheral or --register: decode the memory dump in FILE "
                           "(- for standard input): gdb x/x, OpenOCD md, xxd, hexdump -C or "
                           "ADDRESS: WORD lines, or a raw binary with --base."),
            QStringLiteral("FILE")),
      Base_(QStringLiteral("base"),
            QStringLiteral("With --dump: the dump is raw binary, its first byte at ADDRESS."),
            QStringLiteral("ADDRESS")),
      Endian_(QStringLiteral("endian"),
              QStringLiteral("With --dump: the byte order, little or big, in place of the "
                             "device's own."),
              QStringLiteral("ORDER")),
      Header_(QStringLiteral("header"),
              QStringLiteral("With --svd and --peripheral: print a C header of the "
                             "peripherals.")) {}

// The same list stands in Asked and in Answer. An option added only here would be accepted by the
// parser and then ignored when given out of place.
void TDeviceOptions::AddTo(QCommandLineParser& parser) const {
  for (const QCommandLineOption* option :
       {&Peripherals_, &Peripheral_, &Dump_, &Base_, &Endian_, &Header_})
    parser.addOption(*option);
}

// True for a misplaced option too, such as --base alone, so that Answer gets to refuse it by name.
bool TDeviceOptions::Asked(const QCommandLineParser& parser, const QCommandLineOption& reg,
                           bool evaluating) const {
  // --eval's register, as text or JSON, is --eval's own answer.
  for (const QCommandLineOption* option :
       {&Peripherals_, &Peripheral_, &Dump_, &Base_, &Endian_, &Header_})
    if (parser.isSet(*option)) return true;
  return parser.isSet(reg) && !evaluating;
}

int TDeviceOptions::Answer(const QCommandLineParser& parser, const QCommandLineOption& svd,
                           const QCommandLineOption& reg, const QCommandLineOption& format,
                           bool evaluating) const {
  // --header counts as a listing so that, given with --svd alone, it gets past this check and
  // meets the clearer refusal of the count of forms below.
  const bool listing = parser.isSet(Peripherals_) || parser.isSet(Peripheral_) ||
                       parser.isSet(Header_) || (parser.isSet(reg) && !evaluating);
  // Beside --eval every option of the list is refused; without a listing only --dump, --base and
  // --endian can be left to refuse. The one named is the first in this list, not the first on the
  // command line.
  if (!listing || evaluating)
    for (const QCommandLineOption* option :
         {&Peripherals_, &Peripheral_, &Dump_, &Base_, &Endian_, &Header_})
      if (parser.isSet(*option))
        return Refuse(QStringLiteral("--%1 is only read with --svd and one of --peripherals, "
                                     "--peripheral and --register")
                          .arg(option->names().first()));
  if (!parser.isSet(svd))
    return Refuse(QStringLiteral("--svd FILE names the device description to read"));
  TDeviceQuery query;
  query.DeviceFile = parser.value(svd).toLocal8Bit().toStdString();
  query.ListPeripherals = parser.isSet(Peripherals_);
  // Keeps the order of the command line, in which a header's peripherals are passed on.
  for (const QString& name : parser.values(Peripheral_))
    query.Peripherals.push_back(name.toStdString());
  query.Register = parser.value(reg).toStdString();
  query.Header = parser.isSet(Header_);
  // Counts forms, not names: three --peripheral are one form. An empty --register value counts as
  // none.
  const int forms = (query.ListPeripherals ? 1 : 0) + (!query.Peripherals.empty() ? 1 : 0) +
                    (!query.Register.empty() ? 1 : 0);
  if (forms != 1)
    return Refuse(QStringLiteral("give one of --peripherals, --peripheral and --register"));
  if (query.Header && query.Peripherals.empty())
    return Refuse(QStringLiteral("--header needs --peripheral"));
  // The text and JSON answers show only the first peripheral, so a second name would be lost
  // without a word.
  if (query.Peripherals.size() > 1 && !query.Header)
    return Refuse(QStringLiteral("--peripheral is given more than once without --header"));
  const QString formatName = parser.value(format);
  if (formatName != QStringLiteral("json") && formatName != QStringLiteral("text"))
    return Refuse(QStringLiteral("--format takes text or json, not '%1'").arg(formatName));
  query.Json = formatName == QStringLiteral("json");
  // The header is chosen before the format is looked at, so json would have no effect.
  if (query.Header && query.Json)
    return Refuse(QStringLiteral("--header and --format json cannot be given together"));
  if (parser.isSet(Dump_)) {
    // A dump supplies register values, and neither the list of peripherals nor the header shows
    // any.
    if (query.ListPeripherals || query.Header)
      return Refuse(QStringLiteral("--dump is only read with --peripheral or --register"));
    query.DumpFile = parser.value(Dump_).toLocal8Bit().toStdString();
  }
  // Both options only say how the dump's bytes are read. When both are given without --dump,
  // --base is the one named.
  if (parser.isSet(Base_) || parser.isSet(Endian_)) {
    if (!parser.isSet(Dump_))
      return Refuse(
          QStringLiteral("--%1 is only read with --dump")
              .arg(parser.isSet(Base_) ? QStringLiteral("base") : QStringLiteral("endian")));
  }
  if (parser.isSet(Base_)) {
    const std::optional<std::uint64_t> base = DescriptionNumber(parser.value(Base_).toStdString());
    // Tests whether a number was read, not its value, so address 0 is accepted.
    if (!base)
      return Refuse(QStringLiteral("--base takes an address, not '%1'").arg(parser.value(Base_)));
    query.Base = base;
  }
  // Left empty when not given, which lets the device's own byte order apply.
  if (parser.isSet(Endian_)) {
    const QString order = parser.value(Endian_);
    if (order == QStringLiteral("little"))
      query.Endian = TByteOrder::Little;
    else if (order == QStringLiteral("big"))
      query.Endian = TByteOrder::Big;
    else
      return Refuse(QStringLiteral("--endian takes little or big, not '%1'").arg(order));
  }
  return AnswerDeviceQuery(query);
}
