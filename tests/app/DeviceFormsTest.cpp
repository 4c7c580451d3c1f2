/*
 * Runs the built program as a child process with its options for device descriptions and checks
 * the exit code, standard output and standard error it leaves. The tests go through RunProgram,
 * which gives back one TRun. Two tables drive the exact text answers and the refusals, while
 * separate tests parse the JSON form, look at warnings and check the escaping of control
 * characters. The header test goes further: it reads a description with TDeviceReader in the test
 * process, has the program write a C header for it, then compiles and runs a small C program that
 * proves the struct layout. A new text answer or refusal needs only a new table row.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "ProgramHome.h"
#include "device/DeviceReader.h"

namespace {

// The case tables further down are built from this path at startup. Namespace constants of one
// source file are initialized from top to bottom, so it has to stay above them.
const QString Channels = QStringLiteral(QUORVEL_TEST_DATA "/svd/channels.svd");
const QString Vendor = QStringLiteral(QUORVEL_TEST_DATA "/svd/vendor/");

// The exit code stays -1 when the program did not finish in time, which matches none of the codes
// the tests expect, so a hang shows as a failure.
struct TRun {
  int ExitCode = -1;
  QString Output;
  QString Error;
};

// Runs the program once in a home of its own, feeds it the input and collects what it printed. A
// run longer than 30 seconds gives back the untouched TRun, with both texts empty.
TRun RunProgram(const QStringList& arguments, const QByteArray& input = {}) {
  const TProgramHome home;
  QProcessEnvironment environment = home.Environment();
  // With the xcb platform asked for and no display to connect to, a run that tried to bring up the
  // graphical interface would fail. The tests thus also show that these options work without a
  // screen.
  environment.remove(QStringLiteral("DISPLAY"));
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
  program.write(input);
  // Closing the channel gives the program the end of its standard input. Without it a run with
  // "--dump -" would wait for more text until the time limit.
  program.closeWriteChannel();
  TRun run;
  if (!program.waitForFinished(30000)) return run;
  run.ExitCode = program.exitCode();
  run.Output = QString::fromUtf8(program.readAllStandardOutput());
  run.Error = QString::fromUtf8(program.readAllStandardError());
  return run;
}

// CTRL holds 0x39: EN on, MODE 3 and bit 3, which no field holds; STATUS 0xABCD; the first
// channel's registers; nothing of the other channels.
const QByteArray GdbDump =
    "(gdb) x/7xw 0x40020000\n"
    "0x40020000 <pwm>:\t0x00000039\t0x0000abcd\t0x00000000\t0x00000000\n"
    "0x40020010 <pwm+16>:\t0x00000080\t0x00000000\t0x00000005\n";

// One command line with its input and the whole text it must print, column padding included. An
// empty input means that standard input ends at once.
struct TFormCase {
  const char* Name;
  QStringList Arguments;
  QByteArray Input;
  QString Output;
};

class DeviceForm : public ::testing::TestWithParam<TFormCase> {};

// Standard error must be empty too, so an answer that comes with a warning fails here. The outputs
// are compared as std::string, which googletest prints readably when they differ.
TEST_P(DeviceForm, PrintsTheAnswer) {
  const TRun run = RunProgram(GetParam().Arguments, GetParam().Input);
  EXPECT_EQ(run.ExitCode, 0) << run.Error.toStdString();
  EXPECT_EQ(run.Error, QString());
  EXPECT_EQ(run.Output.toStdString(), GetParam().Output.toStdString());
}

const std::vector<TFormCase> FormCases = {
    {"Peripherals",
     {"--svd", Channels, "--peripherals"},
     {},
     "NAME  BASE        REGISTERS  DESCRIPTION\n"
     "PWM0  0x40020000          8  Pulse width modulator\n"
     "GPIO  0x50000000          8\n"},
    {"PeripheralWithArraysExpanded",
     {"--svd", Channels, "--peripheral", "GPIO"},
     {},
     "GPIO at 0x50000000\n"
     "NAME        ADDRESS     SIZE  ACCESS      RESET\n"
     "PIN_CNF[0]  0x50000700    32  read-write  0x00000002\n"
     "PIN_CNF[1]  0x50000704    32  read-write  0x00000002\n"
     "PIN_CNF[2]  0x50000708    32  read-write  0x00000002\n"
     "PIN_CNF[3]  0x5000070C    32  read-write  0x00000002\n"
     "PIN_CNF[4]  0x50000710    32  read-write  0x00000002\n"
     "PIN_CNF[5]  0x50000714    32  read-write  0x00000002\n"
     "PIN_CNF[6]  0x50000718    32  read-write  0x00000002\n"
     "PIN_CNF[7]  0x5000071C    32  read-write  0x00000002\n"},
    {"PeripheralWithADumpFromStandardInput",
     {"--svd", Channels, "--peripheral", "PWM0", "--dump", "-"},
     GdbDump,
     "PWM0 at 0x40020000: Pulse width modulator\n"
     "NAME        ADDRESS     SIZE  ACCESS      RESET       VALUE\n"
     "CTRL        0x40020000    32  read-write  0x00000001  0x00000039       differs from reset\n"
     "STATUS      0x40020004    16  read-only   0x0000      0xABCD           differs from reset\n"
     "CH[0].CTRL  0x40020010    32  read-write  0x00000000  0x00000080       differs from reset\n"
     "CH[0].CNT   0x40020018    32  read-only   0x00000000  0x00000005       differs from reset\n"
     "CH[1].CTRL  0x40020020    32  read-write  0x00000000  not in the dump\n"
     "CH[1].CNT   0x40020028    32  read-only   0x00000000  not in the dump\n"
     "CH[2].CTRL  0x40020030    32  read-write  0x00000000  not in the dump\n"
     "CH[2].CNT   0x40020038    32  read-only   0x00000000  not in the dump\n"
     "\n"
     "CTRL = 0x00000039\n"
     "    EN          0     0x1  1  On\n"
     "    MODE        5..4  0x3  3\n"
     "    (reserved)  3..1  0x4  4  set, but no field holds these bits\n"
     "\n"
     "CH[0].CTRL = 0x00000080\n"
     "    DUTY  7..0  0x80  128\n"},
    {"RegisterOfAClusterArrayOnABigEndianTarget",
     {"--svd", Channels, "--register", "pwm0.ch[0].ctrl", "--dump", "-", "--endian", "big"},
     "0x40020010: 80 00 00 00\n",
     "PWM0.CH[0].CTRL  0x40020010  32 bits  read-write  reset 0x00000000\n"
     "value 0x80000000\n"
     "fields:\n"
     "    DUTY        7..0   0x00            0\n"
     "    (reserved)  31..8  0x800000  8388608  set, but no field holds these bits\n"},
    {"RegisterFromARawBinary",
     {"--svd", Channels, "--register", "GPIO.PIN_CNF[7]", "--dump", "-", "--base", "0x5000071C"},
     QByteArray("\x01\x00\x00\x00", 4),
     "GPIO.PIN_CNF[7]  0x5000071C  32 bits  read-write  reset 0x00000002\n"
     "value 0x00000001\n"
     "fields:\n"
     "    DIR  0  0x1  1\n"},
    {"RegisterNotInTheDump",
     {"--svd", Channels, "--register", "PWM0.CH[2].CNT", "--dump", "-"},
     GdbDump,
     "PWM0.CH[2].CNT  0x40020038  32 bits  read-only  reset 0x00000000\n"
     "value: not in the dump\n"},
};

// The row's name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Forms, DeviceForm, ::testing::ValuesIn(FormCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Looks values up by key instead of comparing the text, so the order of keys and the spacing may
// change. A missing key reads as an empty string or 0 and so fails the comparisons.
TEST(DeviceFormJson, HoldsTheKeysScriptsRead) {
  const TRun listing = RunProgram({"--svd", Channels, "--peripherals", "--format", "json"});
  const QJsonObject device = QJsonDocument::fromJson(listing.Output.toUtf8()).object();
  EXPECT_EQ(device[QStringLiteral("device")].toString(), QStringLiteral("CHANNELS"));
  const QJsonObject pwm = device[QStringLiteral("peripherals")].toArray()[0].toObject();
  EXPECT_EQ(pwm[QStringLiteral("baseAddress")].toString(), QStringLiteral("0x40020000"));
  // CTRL and STATUS, and two registers in each of the three channels: 2 + 3 * 2 = 8.
  EXPECT_EQ(pwm[QStringLiteral("registerCount")].toInt(), 8);

  const TRun run = RunProgram(
      {"--svd", Channels, "--peripheral", "PWM0", "--dump", "-", "--format", "json"}, GdbDump);
  EXPECT_EQ(run.ExitCode, 0) << run.Error.toStdString();
  QJsonParseError error;
  const QJsonObject peripheral = QJsonDocument::fromJson(run.Output.toUtf8(), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << run.Output.toStdString();
  const QJsonArray registers = peripheral[QStringLiteral("registers")].toArray();
  ASSERT_EQ(registers.size(), 8);
  const QJsonObject ctrl = registers[0].toObject();
  // JSON gives the value without leading zeros, where the text form pads it to the register's
  // width as 0x00000039.
  EXPECT_EQ(ctrl[QStringLiteral("value")].toString(), QStringLiteral("0x39"));
  EXPECT_EQ(ctrl[QStringLiteral("size")].toInt(), 32);
  EXPECT_EQ(ctrl[QStringLiteral("access")].toString(), QStringLiteral("read-write"));
  const QJsonArray fields = ctrl[QStringLiteral("fields")].toArray();
  // EN, MODE and the reserved bits 3..1. Bits 31..6 belong to no field either, but they are all
  // zero in 0x39 and so get no entry.
  ASSERT_EQ(fields.size(), 3);
  EXPECT_EQ(fields[0].toObject()[QStringLiteral("enumeratedValue")].toString(),
            QStringLiteral("On"));
  // The key must be there and hold null: for a missing key Qt gives an undefined value, for which
  // isNull() is false.
  EXPECT_TRUE(fields[1].toObject()[QStringLiteral("enumeratedValue")].isNull());
  const QJsonObject reserved = fields[2].toObject();
  EXPECT_TRUE(reserved[QStringLiteral("reserved")].toBool());
  EXPECT_EQ(reserved[QStringLiteral("msb")].toInt(), 3);
  EXPECT_EQ(reserved[QStringLiteral("lsb")].toInt(), 1);
  EXPECT_EQ(reserved[QStringLiteral("value")].toString(), QStringLiteral("0x4"));
  // The registers come in address order: CTRL, STATUS, CH[0].CTRL, CH[0].CNT, then CH[1].CTRL, the
  // first one past the end of the dump.
  const QJsonObject absent = registers[4].toObject();
  EXPECT_EQ(absent[QStringLiteral("name")].toString(), QStringLiteral("CH[1].CTRL"));
  EXPECT_TRUE(absent[QStringLiteral("value")].isNull());
}

// The shift binds tighter than the or, so 0x39 | 0x80000000 gives 0x80000039, which is then split
// into the fields of CTRL without any dump.
TEST(DeviceFormJson, GivesEvalsResultAsTheRegistersValue) {
  const TRun run = RunProgram({"--eval", "x | 1 << 31", "--value", "0x39", "--width", "32", "--svd",
                               Channels, "--register", "PWM0.CTRL", "--format", "json"});
  EXPECT_EQ(run.ExitCode, 0) << run.Error.toStdString();
  const QJsonObject ctrl = QJsonDocument::fromJson(run.Output.toUtf8()).object();
  EXPECT_EQ(ctrl[QStringLiteral("value")].toString(), QStringLiteral("0x80000039"));
  const QJsonArray fields = ctrl[QStringLiteral("fields")].toArray();
  // Bit 31 is now set, so the stretch 31..6 is listed as well: EN, MODE, then the reserved
  // stretches from the highest down, 31..6 and 3..1.
  ASSERT_EQ(fields.size(), 4) << run.Output.toStdString();
  EXPECT_EQ(fields[2].toObject()[QStringLiteral("msb")].toInt(), 31);
  EXPECT_EQ(fields[2].toObject()[QStringLiteral("lsb")].toInt(), 6);
  EXPECT_TRUE(fields[3].toObject()[QStringLiteral("reserved")].toBool());
}

// A field that does not fit its register is no reason to refuse: the answer is still printed with
// exit code 0, and the message names the line and the field.
TEST(DeviceFormReasons, WhatTheReaderLeftOutIsToldOnStandardError) {
  const TRun run = RunProgram(
      {"--svd", QStringLiteral(QUORVEL_TEST_DATA "/svd/timers.svd"), "--register", "GPIO[0].ODR"});
  EXPECT_EQ(run.ExitCode, 0);
  EXPECT_TRUE(run.Output.startsWith(QStringLiteral("GPIO[0].ODR  0x48000014  32 bits")))
      << run.Output.toStdString();
  EXPECT_TRUE(run.Error.contains(QStringLiteral(
      "quorvel: --svd: line 123: The field WIDE reaches bit 67, past the register's 32 bits")))
      << run.Error.toStdString();
}

// XML allows DEL and the C1 controls, which a terminal would obey: they are shown as escapes,
// in text as in JSON.
TEST(DeviceFormText, ShowsTheControlsAFileMayHoldAsEscapes) {
  QTemporaryDir folder;
  QFile file(folder.filePath(QStringLiteral("controls.svd")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The bytes C2 9B are U+009B in UTF-8. The literal is split before "31m" because a hex escape
  // takes every hex digit that follows and would swallow the 31.
  file.write(
      "<device><name>D</name><peripherals><peripheral><name>P</name>"
      "<description>red \xC2\x9B"
      "31m and \x7F</description><baseAddress>0"
      "</baseAddress></peripheral></peripherals></device>");
  // Closing writes out what is buffered, so that the program started next reads the whole file.
  file.close();
  const TRun text = RunProgram({"--svd", file.fileName(), "--peripherals"});
  EXPECT_TRUE(text.Output.contains(QStringLiteral("red \\u009b31m and \\x7f")))
      << text.Output.toStdString();
  const TRun json = RunProgram({"--svd", file.fileName(), "--peripherals", "--format", "json"});
  EXPECT_TRUE(json.Output.contains(QStringLiteral("red \\u009b31m and \\u007f")))
      << json.Output.toStdString();
}

// Error is how the message begins after "quorvel: "; the rest of the line is left open.
struct TRefusalCase {
  const char* Name;
  QStringList Arguments;
  QString Error;
  // 1 when the files say no; 2 when the command line itself cannot be read.
  int ExitCode = 1;
};

class DeviceRefusal : public ::testing::TestWithParam<TRefusalCase> {};

// Every row gets the same input, which matters only where "--dump -" reads it: its first word is
// the one the UnreadableDump message quotes. Exactly one line break on standard error means that
// neither a second message nor a usage text follows.
TEST_P(DeviceRefusal, IsOneLineOnStandardErrorAndNothingElse) {
  const TRun run = RunProgram(GetParam().Arguments, "not a dump\n");
  EXPECT_EQ(run.ExitCode, GetParam().ExitCode);
  EXPECT_EQ(run.Output, QString());
  EXPECT_EQ(run.Error.count(QLatin1Char('\n')), 1) << run.Error.toStdString();
  EXPECT_TRUE(run.Error.startsWith(QStringLiteral("quorvel: ") + GetParam().Error))
      << run.Error.toStdString();
}

// The channels of PWM0 run from 0 to 2, so CH[3] is the first index past the end.
const std::vector<TRefusalCase> RefusalCases = {
    {"MissingFile", {"--svd", Channels + "-gone", "--peripherals"}, "--svd: There is no file "},
    {"UnknownPeripheral", {"--svd", Channels, "--peripheral", "PWM9"}, "--peripheral: "},
    {"UnknownRegister", {"--svd", Channels, "--register", "PWM0.CH[3].CTRL"}, "--register: "},
    {"UnreadableDump",
     {"--svd", Channels, "--peripheral", "PWM0", "--dump", "-"},
     "--dump: The text holds no memory dump: line 1: \"not\" is not an address."},
    {"MissingDumpFile",
     {"--svd", Channels, "--peripheral", "PWM0", "--dump", Channels + ".bin"},
     "--dump: The dump "},
    {"BadEndian",
     {"--svd", Channels, "--peripheral", "PWM0", "--dump", "-", "--endian", "middle"},
     "--endian takes little or big",
     2},
    {"DumpWithoutPeripheral", {"--svd", Channels, "--peripherals", "--dump", "-"}, "--dump is", 2},
    {"HeaderWithoutPeripheral", {"--svd", Channels, "--peripherals", "--header"}, "--header", 2},
    {"WithoutDescription", {"--peripherals"}, "--svd FILE", 2},
};

INSTANTIATE_TEST_SUITE_P(Refusals, DeviceRefusal, ::testing::ValuesIn(RefusalCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The header of every peripheral of a description, compiled by the system's C compiler with
// every warning an error, and a program that prints each register's offsetof in its struct,
// which must be the register's offset in the description.
class HeaderOffsets : public ::testing::TestWithParam<const char*> {};

// The C program and the expected text grow in the same loop, one line for each register, so both
// keep the same order and can be compared as one text.
TEST_P(HeaderOffsets, EqualTheDescriptions) {
  const QString file = Vendor + QString::fromLatin1(GetParam());
  const TDevice device = TDeviceReader::ReadFile(file);
  ASSERT_TRUE(device.Ok) << device.Error;
  QStringList arguments{"--svd", file, "--header"};
  std::string program =
      "#include <stddef.h>\n#include <stdio.h>\n#include \"device.h\"\n"
      "int main(void) {\n";
  std::string expected;
  for (const TDevicePeripheral& peripheral : device.Peripherals) {
    // The option is repeated for each peripheral, so a single run writes one header with all their
    // structs.
    arguments << QStringLiteral("--peripheral") << QString::fromStdString(peripheral.Name);
    for (const TDeviceRegister& reg : peripheral.Registers) {
      // An array whose elements lie further apart than their size holds them in structs.
      const bool padded =
          reg.ArrayIndex >= 0 && reg.ArrayStride != static_cast<std::uint64_t>(reg.Bytes());
      // The register's path serves as a C member designator, as in offsetof(PWM0_Type,
      // CH[0].CTRL). With 4-byte elements 8 bytes apart the element is itself a struct, and the
      // path gets .VALUE to name the register inside it.
      program += "  printf(\"%zu\\n\", offsetof(" + peripheral.Name + "_Type, " + reg.Path +
                 (padded ? ".VALUE" : "") + "));\n";
      expected += std::to_string(reg.Offset) + "\n";
    }
  }
  program += "  return 0;\n}\n";
  const TRun header = RunProgram(arguments);
  // Stops here when the program refused, since compiling an empty or partial header would only
  // hide the real message.
  ASSERT_EQ(header.ExitCode, 0) << header.Error.toStdString();
  QTemporaryDir folder;
  QFile headerFile(folder.filePath(QStringLiteral("device.h")));
  ASSERT_TRUE(headerFile.open(QIODevice::WriteOnly));
  headerFile.write(header.Output.toUtf8());
  headerFile.close();
  QFile source(folder.filePath(QStringLiteral("offsets.c")));
  ASSERT_TRUE(source.open(QIODevice::WriteOnly));
  source.write(program.data(), static_cast<qint64>(program.size()));
  source.close();
  QProcess compiler;
  // The source and output names given to gcc are relative, so it has to run in the temporary
  // folder.
  compiler.setWorkingDirectory(folder.path());
  compiler.start(QStringLiteral("gcc"),
                 {"-std=c11", "-Wall", "-Wextra", "-Werror", "offsets.c", "-o", "offsets"});
  ASSERT_TRUE(compiler.waitForFinished(60000));
  ASSERT_EQ(compiler.exitCode(), 0) << compiler.readAllStandardError().left(4000).toStdString();
  QProcess offsets;
  offsets.start(folder.filePath(QStringLiteral("offsets")), QStringList());
  ASSERT_TRUE(offsets.waitForFinished(30000));
  EXPECT_EQ(QString::fromLatin1(offsets.readAllStandardOutput()).toStdString(), expected);
}

INSTANTIATE_TEST_SUITE_P(Vendors, HeaderOffsets,
                         ::testing::Values("STM32F407.svd", "nrf52840.svd", "rp2040.svd"),
                         [](const auto& info) {
                           // The dot and the ending are cut off, as googletest takes no dot in a
                           // test name: "STM32F407.svd" becomes "STM32F407".
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
