/*
 * Checks the path from a memory dump to register values. The reader turns dump text or a raw
 * binary file into a TMemoryDump, naming the form it recognised and noting lines it could not use;
 * the decoder then lays those bytes over one peripheral's registers. Decoded flattens the outcome
 * into one string, so a case states its values and problems together. For text, the byte order
 * goes to both steps, first to split printed words into bytes and then to join bytes into
 * registers, and the two must agree for a value to come out as printed.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "device/DeviceReader.h"
#include "device/DumpDecoding.h"
#include "device/MemoryDump.h"

namespace {

// Registers of every size, at 0x40020000: A 32 bits at 0, B 16 at 4, C 8 at 6, D 32 at 8,
// E 64 at 0x10, F 32 at 0x20.
const TDevice& Small() {
  // Built on the first call and shared by the later ones. A, D and F state no size and are read as
  // 32 bits. A alone states a reset value, which the reset test at the end relies on.
  static const TDevice device = TDeviceReader::ReadText(
      "<device><name>D</name><peripherals><peripheral><name>GPIOA</name>"
      "<baseAddress>0x40020000</baseAddress><registers>"
      "<register><name>A</name><addressOffset>0</addressOffset><resetValue>0x11223344"
      "</resetValue></register>"
      "<register><name>B</name><addressOffset>4</addressOffset><size>16</size></register>"
      "<register><name>C</name><addressOffset>6</addressOffset><size>8</size></register>"
      "<register><name>D</name><addressOffset>8</addressOffset></register>"
      "<register><name>E</name><addressOffset>0x10</addressOffset><size>64</size></register>"
      "<register><name>F</name><addressOffset>0x20</addressOffset></register>"
      "</registers></peripheral></peripherals></device>");
  return device;
}

// Each register as NAME=VALUE, or NAME=- when it is not in the dump; then the problems.
std::string Decoded(const TMemoryDump& dump, TByteOrder order) {
  // A refused dump becomes text too, so a case that expected values fails with the reader's reason
  // in view.
  if (!dump.Ok) return "error: " + dump.Error;
  std::string text;
  for (const TRegisterReading& reading : TDumpDecoding::Of(Small().Peripherals[0], dump, order)) {
    // Has room for 0x, the 16 digits of a 64-bit value and the final null, 19 characters in all.
    // The dash stays when the reading has no value. The format adds no leading zeros, hence
    // 0x1234567DEADBEEF for E.
    char value[24] = "-";
    if (reading.Value)
      std::snprintf(value, sizeof value, "0x%llX", static_cast<unsigned long long>(*reading.Value));
    text += (text.empty() ? "" : " ") + reading.Register->Name + "=" + value;
  }
  // Problems follow the values and do not replace them, as a dump with bad lines can still be Ok.
  for (const TDumpProblem& problem : dump.Problems)
    text += "\nline " + std::to_string(problem.Line) + ": " + problem.Reason;
  return text;
}

// The 24 bytes at 0x40020000 that every whole dump below shows, as a little-endian target
// holds the words 11223344 55667788 99AABBCC 0 DEADBEEF 01234567.
const std::string Whole = "A=0x11223344 B=0x7788 C=0x66 D=0x99AABBCC E=0x1234567DEADBEEF F=-";

struct TDumpCase {
  const char* Name;
  std::string Text;
  TByteOrder Order;
  std::string Form;
  std::string Decoded;
};

class DumpText : public ::testing::TestWithParam<TDumpCase> {};

TEST_P(DumpText, DecodesOverTheRegisters) {
  // The same order goes to reader and decoder. For the word 55667788 at offset 4, little-endian
  // memory holds 88 77 66 55, so B, 16 bits at 4, reads 0x7788 and C, 8 bits at 6, reads 0x66.
  // Big-endian memory holds 55 66 77 88 and gives 0x5566 and 0x77.
  const TMemoryDump dump = TDumpReader::ReadText(GetParam().Text, GetParam().Order);
  EXPECT_EQ(Decoded(dump, GetParam().Order), GetParam().Decoded);
  // Checked apart from the values, since several forms decode to the same Whole and a wrongly
  // recognised form could go unseen.
  EXPECT_EQ(dump.Form, GetParam().Form);
}

// These short names, like Whole, stand above the table because globals in one file that need code
// to initialise them are set up in the order of their definitions, and the table copies them.
const TByteOrder Little = TByteOrder::Little;
const TByteOrder Big = TByteOrder::Big;

// A star repeats the line before it up to the next address, so the zeros at 0x40020000 also fill
// 0x40020010 to 0x4002001F and E reads 0. When the next address lies 1 GB on, that filling would
// pass the 64 MB limit, so the line is reported and the earlier bytes stay. A register has a value
// when all its bytes are there: in ALineCutShort the dump ends after 4 of E's 8 bytes, so E shows
// a dash. Where two lines disagree about an address, the earlier bytes are kept.
const std::vector<TDumpCase> DumpCases = {
    {"GdbWords",
     "(gdb) x/6xw 0x40020000\n"
     "0x40020000:\t0x11223344\t0x55667788\t0x99aabbcc\t0x00000000\n"
     "0x40020010:\t0xdeadbeef\t0x01234567\n",
     Little, "gdb", Whole},
    {"GdbWordsWithLabels",
     "0x40020000 <GPIOA>:\t0x11223344\t0x55667788\t0x99aabbcc\t0x00000000\r\n"
     "0x40020010 <GPIOA+16>:\t0xdeadbeef\t0x01234567\r\n",
     Little, "gdb", Whole},
    {"GdbWordsLabelledWithAQualifiedSymbol",
     "0x40020000 <ns::Port::regs()+0>:\t0x11223344\t0x55667788\t0x99aabbcc\t0x00000000\n"
     "0x40020010 <ns::Port::regs()+16>:\t0xdeadbeef\t0x01234567\n",
     Little, "gdb", Whole},
    {"GdbBytes",
     "0x40020000 <buffer>:\t0x44\t0x33\t0x22\t0x11\t0x88\t0x77\t0x66\t0x55\n"
     "0x40020008 <buffer+8>:\t0xcc\t0xbb\t0xaa\t0x99\t0x00\t0x00\t0x00\t0x00\n"
     "0x40020010 <buffer+16>:\t0xef\t0xbe\t0xad\t0xde\t0x67\t0x45\t0x23\t0x01\n",
     Little, "gdb", Whole},
    {"GdbHalfwords",
     "0x40020000:\t0x3344\t0x1122\t0x7788\t0x5566\t0xbbcc\t0x99aa\t0x0000\t0x0000\n"
     "0x40020010:\t0xbeef\t0xdead\t0x4567\t0x0123\n",
     Little, "gdb", Whole},
    {"GdbGiants",
     "0x40020000:\t0x5566778811223344\t0x0000000099aabbcc\n"
     "0x40020010:\t0x01234567deadbeef\n",
     Little, "gdb", Whole},
    {"OpenOcdWords",
     "> mdw 0x40020000 6\n"
     "0x40020000: 11223344 55667788 99aabbcc 00000000 \n"
     "0x40020010: deadbeef 01234567 \n",
     Little, "OpenOCD", Whole},
    {"OpenOcdHalfwords",
     "0x40020000: 3344 1122 7788 5566 bbcc 99aa 0000 0000 beef dead 4567 0123 \n", Little,
     "OpenOCD", Whole},
    {"OpenOcdBytes",
     "0x40020000: 44 33 22 11 88 77 66 55 cc bb aa 99 00 00 00 00 \n"
     "0x40020010: ef be ad de 67 45 23 01 \n",
     Little, "OpenOCD", Whole},
    {"Xxd",
     "40020000: 4433 2211 8877 6655 ccbb aa99 0000 0000  D3\"..wfU........\n"
     "40020010: efbe adde 6745 2301                      ....gE#.\n",
     Little, "xxd", Whole},
    {"XxdOfBytesReadOnABigEndianTarget",
     "40020000: 44 33 22 11 88 77 66 55 cc bb aa 99 00 00 00 00  D3\"..wfU........\n", Big, "xxd",
     "A=0x44332211 B=0x8877 C=0x66 D=0xCCBBAA99 E=- F=-"},
    {"HexdumpCanonical",
     "40020000  44 33 22 11 88 77 66 55  cc bb aa 99 00 00 00 00  |D3\"..wfU........|\n"
     "40020010  ef be ad de 67 45 23 01                           |....gE#.|\n"
     "40020018\n",
     Little, "hexdump -C", Whole},
    {"HexdumpRepeatedLines",
     "40020000  00 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  |................|\n"
     "*\n"
     "40020020  01 00 00 00                                       |....|\n",
     Little, "hexdump -C", "A=0x0 B=0x0 C=0x0 D=0x0 E=0x0 F=0x1"},
    {"PlainAddressAndWords",
     "40020000: 11223344 55667788 99AABBCC 00000000\n40020010: DEADBEEF 01234567\n", Little,
     "address: words", Whole},
    // The same words from a big-endian target: each word the same, its bytes the other way.
    {"WordsOfABigEndianTarget",
     "0x40020000: 11223344 55667788 99aabbcc 00000000 deadbeef 01234567\n", Big, "OpenOCD",
     "A=0x11223344 B=0x5566 C=0x77 D=0x99AABBCC E=0xDEADBEEF01234567 F=-"},
    // Faults: the line's number and reason; what can be read is read.
    {"ALineCutShort",
     "0x40020000:\t0x11223344\t0x55667788\t0x99aabbcc\t0x00000000\n"
     "0x40020010:\t0xdeadbeef\t0x0123\n",
     Little, "gdb",
     "A=0x11223344 B=0x7788 C=0x66 D=0x99AABBCC E=- F=-\n"
     "line 2: \"0x0123\" has 4 digits where the line's other values have 8; the line is cut "
     "short there"},
    {"AGapInTheAddresses", "0x40020000: 11223344 55667788\n0x40020020: 00000007\n", Little,
     "OpenOCD", "A=0x11223344 B=0x7788 C=0x66 D=- E=- F=0x7"},
    {"LinesOutOfOrderAndAGarbledOne",
     "0x40020010: deadbeef 01234567\nhello world\n0x40020000: 11223344 55667788 99aabbcc "
     "00000000\n0x4002zz00: 00000000\n",
     Little, "OpenOCD",
     Whole + "\nline 2: \"hello\" is not an address\nline 4: \"0x4002zz00\" is not an address"},
    {"RepeatedLinesBeyondTheLargestDump",
     "40020000  01 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00  |................|\n"
     "*\n"
     "80020000  02 00 00 00                                       |....|\n",
     Little, "hexdump -C",
     "A=0x1 B=0x0 C=0x0 D=0x0 E=- F=-\nline 3: the dump would hold more than 64 MB"},
    {"AnAddressGivenTwiceWithOtherBytes", "0x40020000: 11223344\n0x40020000: 00000000\n", Little,
     "OpenOCD",
     "A=0x11223344 B=- C=- D=- E=- F=-\n"
     "line 2: the line gives other bytes for addresses an earlier line gave"},
};

// Names each test after its case, so a failure reads Forms/DumpText.DecodesOverTheRegisters/Xxd
// and not a bare index.
INSTANTIATE_TEST_SUITE_P(Forms, DumpText, ::testing::ValuesIn(DumpCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DumpFile, ARawBinaryNeedsItsBaseAndIsReadInTheDevicesByteOrder) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("gpioa.bin"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The same 24 bytes as in the text dumps, in memory order: the word 11223344 of a little-endian
  // target is stored as 44 33 22 11.
  file.write(QByteArray::fromHex("4433221188776655ccbbaa9900000000efbeadde67452301"));
  // Closing writes out what QFile still buffers; ReadFile opens the file by its name and could
  // otherwise find it short.
  file.close();
  const std::string name = path.toStdString();
  EXPECT_EQ(Decoded(TDumpReader::ReadFile(name, 0x40020000, Little), Little), Whole);
  // Dump text carries its own addresses and raw bytes do not, so the file that was just read is
  // refused once the base is gone.
  const TMemoryDump withoutBase = TDumpReader::ReadFile(name, std::nullopt, Little);
  EXPECT_FALSE(withoutBase.Ok);
  EXPECT_EQ(withoutBase.Error, "The dump " + name +
                                   " is not text; a raw binary dump needs the address of its "
                                   "first byte.");
  // From this base to the top of the 64-bit range there are 16 addresses, too few for the file's
  // 24 bytes.
  EXPECT_EQ(TDumpReader::ReadFile(name, 0xFFFFFFFFFFFFFFF0ull, Little).Error,
            "The dump runs past the last address.");
  EXPECT_EQ(TDumpReader::ReadFile(name + ".none", std::nullopt, Little).Error,
            "The dump " + name + ".none cannot be read.");
}

TEST(DumpFile, TextWithoutAnyDumpLineIsRefusedWithTheFirstReason) {
  // No line was rejected here, so the message has no reason to add.
  EXPECT_EQ(TDumpReader::ReadText("", Little).Error, "The text holds no memory dump.");
  EXPECT_EQ(TDumpReader::ReadText("\n\nnothing here\n", Little).Error,
            "The text holds no memory dump: line 3: \"nothing\" is not an address.");
}

TEST(DumpDecodingReadings, ValuesThatDifferFromResetAreMarked) {
  // Four words cover offsets 0 to 0xF, so A to D are in the dump and E, which starts at 0x10, lies
  // just outside. B is the low half of 00000001 and so reads 1.
  const TMemoryDump dump =
      TDumpReader::ReadText("0x40020000: 11223344 00000001 00000000 00000000\n", Little);
  // Readings come in the order of the registers, so indexes 0, 1 and 4 are A, B and E.
  const std::vector<TRegisterReading> readings =
      TDumpDecoding::Of(Small().Peripherals[0], dump, Little);
  EXPECT_FALSE(readings[0].DiffersFromReset()) << "A is at its reset value";
  EXPECT_TRUE(readings[1].DiffersFromReset()) << "B reads 1, resets to 0";
  EXPECT_FALSE(readings[4].DiffersFromReset()) << "E is not in the dump";
  // A reading without a value does not count as changed, so InDump is what tells it from one that
  // equals its reset value.
  EXPECT_FALSE(readings[4].InDump());
}

}  // namespace
