/*
 * Feeds small CMSIS-SVD descriptions to TDeviceReader and checks the device model that comes out.
 * Device, Register and Field put the XML together, so that a case spells out little beyond the
 * elements it is about. Listing and Problems turn the result back into lines of text, so one
 * string comparison covers names, order, addresses, sizes and bit ranges, and a failure prints
 * both sides. The tests after the table look at what those lines leave out: named values, side
 * effects, array membership, very long input and the order of peripherals.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "device/DeviceReader.h"

namespace {

std::string Hex(std::uint64_t value) {
  // A 64-bit value has at most 16 hex digits, so with the prefix and the closing zero 19 of the 24
  // bytes are used.
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
  return text;
}

// A device of one peripheral P at 0x40000000 (and a second, Q, derived from nothing) around
// the registers given, so that each case shows only what it is about.
std::string Device(const std::string& registers, const std::string& deviceLevel = {},
                   const std::string& others = {}) {
  return "<device><name>D</name>" + deviceLevel +
         "<peripherals><peripheral><name>P</name><baseAddress>0x40000000</baseAddress>"
         "<registers>" +
         registers + "</registers></peripheral>" + others + "</peripherals></device>";
}

std::string Register(const std::string& name, const std::string& offset,
                     const std::string& rest = {}) {
  // Nothing is escaped: rest is raw XML for properties or fields, and a name may carry markup or a
  // character reference, which the test of control characters uses.
  return "<register><name>" + name + "</name><addressOffset>" + offset + "</addressOffset>" + rest +
         "</register>";
}

std::string Field(const std::string& name, const std::string& bits, const std::string& rest = {}) {
  // The bits come as complete elements and not as numbers, because the format can place a field by
  // offset and width, by lsb and msb, or by a bit range.
  return "<field><name>" + name + "</name>" + bits + rest + "</field>";
}

// Each register of peripheral P as "PATH ADDRESS SIZE ACCESS RESET", its fields after it as
// "NAME[MSB:LSB]".
std::string Listing(const TDevice& device, const char* peripheral = "P") {
  // A failed reading or a missing peripheral becomes text too, so the comparison fails with the
  // reason in view and no null pointer is followed.
  if (!device.Ok) return "error: " + device.Error;
  const TDevicePeripheral* found = device.FindPeripheral(peripheral);
  if (found == nullptr) return "no peripheral";
  std::string text;
  for (const TDeviceRegister& reg : found->Registers) {
    // A dash stands for an access that neither the register nor a level above it gives, which
    // keeps five columns in each line.
    text += reg.Path + " " + Hex(reg.Address) + " " + std::to_string(reg.Size) + " " +
            (reg.Access.empty() ? "-" : reg.Access) + " " + Hex(reg.ResetValue);
    for (const TDeviceField& field : reg.Fields)
      text += " " + field.Name + "[" + std::to_string(field.Msb) + ":" + std::to_string(field.Lsb) +
              "]";
    text += "\n";
  }
  return text;
}

std::string Problems(const TDevice& device) {
  std::string text;
  for (const TDeviceProblem& problem : device.Problems)
    text += std::to_string(problem.Line) + ": " + problem.Reason + "\n";
  return text;
}

struct TFormCase {
  // Becomes part of the test's name, so it must be unique in the table and made of letters, digits
  // or underscores.
  const char* Name;
  std::string Text;
  std::string Listing;
  // One line per problem, led by the line number in the XML; empty means that the reader must
  // report nothing.
  std::string Problems;
};

class DescriptionForm : public ::testing::TestWithParam<TFormCase> {};

TEST_P(DescriptionForm, ListsTheRegistersAsTheFormatSays) {
  const TDevice device = TDeviceReader::ReadText(GetParam().Text);
  // A derived element takes from its base what it does not state itself: CC2S gives just bitOffset
  // 8 and has its width of 2 from CC1S, hence [9:8]. An element with the base's name replaces it
  // in its place, so register B lists X[0:0] Y[4:2] Z[8:8], with Y moved from bit 1 and still
  // between the other two.
  EXPECT_EQ(Listing(device), GetParam().Listing);
  // A fault does not fail the whole reading, so these cases expect a listing and problems
  // together. A field at offset 15 with width 2 reaches bit 16 of a 16-bit register and is
  // dropped, while one at 15 without a width is a single bit and stays. Two registers derived from
  // each other are both kept and reported once. A dimIndex with too few entries falls back to
  // counting, giving R0 and R1, whereas an array of 100000 elements is left out as a whole.
  EXPECT_EQ(Problems(device), GetParam().Problems);
}

// Stands before the table because objects in one source file are initialized in the order of their
// definitions, and the table's strings are built from it.
const std::string OneBit = "<bitOffset>0</bitOffset><bitWidth>1</bitWidth>";

// Offsets add up level by level: in NestedClusters R lies at 0x40000000 + 0x100 + 0x10 + 0x4 =
// 0x40000114, and in ClusterArray the second CTRL at 0x40000000 + 0x20 + 0x10 + 4 = 0x40000034. In
// FieldArray the second element starts at bit 1 + 2 = 3 and is two bits wide, so F1[4:3]. In
// NumberForms #100 is binary and gives 4, 1K is 1024 or 0x400, and a reset value of 0x1FF is cut
// to 0xFF by the register's 8 bits.
const std::vector<TFormCase> FormCases = {
    // Arrays.
    {"DimIndexList",
     Device("<register><dim>3</dim><dimIncrement>4</dimIncrement><dimIndex>A,B,C</dimIndex>"
            "<name>R%s</name><addressOffset>0x10</addressOffset></register>"),
     "RA 0x40000010 32 - 0x0\nRB 0x40000014 32 - 0x0\nRC 0x40000018 32 - 0x0\n", ""},
    {"DimIndexRange",
     Device("<register><dim>2</dim><dimIncrement>0x8</dimIncrement><dimIndex>3-4</dimIndex>"
            "<name>R%s_X</name><addressOffset>0</addressOffset></register>"),
     "R3_X 0x40000000 32 - 0x0\nR4_X 0x40000008 32 - 0x0\n", ""},
    {"BracketedArray",
     Device("<register><dim>2</dim><dimIncrement>4</dimIncrement><name>PIN_CNF[%s]</name>"
            "<addressOffset>0x700</addressOffset></register>"),
     "PIN_CNF[0] 0x40000700 32 - 0x0\nPIN_CNF[1] 0x40000704 32 - 0x0\n", ""},
    {"ClusterArray",
     Device("<cluster><dim>2</dim><dimIncrement>0x10</dimIncrement><name>CH[%s]</name>"
            "<addressOffset>0x20</addressOffset>" +
            Register("CTRL", "4") + "</cluster>"),
     "CH[0].CTRL 0x40000024 32 - 0x0\nCH[1].CTRL 0x40000034 32 - 0x0\n", ""},
    {"FieldArray",
     Device(Register("R", "0",
                     "<fields><field><dim>3</dim><dimIncrement>2</dimIncrement><name>F%s</name>"
                     "<bitOffset>1</bitOffset><bitWidth>2</bitWidth></field></fields>")),
     "R 0x40000000 32 - 0x0 F0[2:1] F1[4:3] F2[6:5]\n", ""},
    {"NestedClusters",
     Device("<cluster><name>A</name><addressOffset>0x100</addressOffset><cluster><name>B</name>"
            "<addressOffset>0x10</addressOffset>" +
            Register("R", "0x4") + "</cluster>" + Register("S", "0") + "</cluster>"),
     "A.B.R 0x40000114 32 - 0x0\nA.S 0x40000100 32 - 0x0\n", ""},
    // Inheritance: device, peripheral, cluster, register, each overriding the one above.
    {"InheritedProperties",
     "<device><name>D</name><size>16</size><access>read-only</access><resetValue>0x11</resetValue>"
     "<peripherals><peripheral><name>P</name><baseAddress>0x40000000</baseAddress>"
     "<access>read-write</access><registers>" +
         Register("R1", "0") +
         "<cluster><name>C</name><addressOffset>0x10</addressOffset><size>8</size>"
         "<resetValue>0x22</resetValue>" +
         Register("R2", "0") + Register("R3", "1", "<access>write-only</access><size>0x20</size>") +
         "</cluster></registers></peripheral></peripherals></device>",
     "R1 0x40000000 16 read-write 0x11\nC.R2 0x40000010 8 read-write 0x22\n"
     "C.R3 0x40000011 32 write-only 0x22\n",
     ""},
    {"AlternateRegistersAreKept",
     Device(Register("CCMR1_Output", "0x18") +
            Register("CCMR1_Input", "0x18", "<alternateRegister>CCMR1_Output</alternateRegister>")),
     "CCMR1_Output 0x40000018 32 - 0x0\nCCMR1_Input 0x40000018 32 - 0x0\n", ""},
    {"NumberForms",
     Device(Register("HEX", " 0X1c ") + Register("BIN", "#100") + Register("DEC", "12") +
            Register("KILO", "1K", "<resetValue>0xFFFFFFFF</resetValue>") +
            Register("BITS", "0b11000", "<size>8</size><resetValue>0x1FF</resetValue>")),
     "HEX 0x4000001C 32 - 0x0\nBIN 0x40000004 32 - 0x0\nDEC 0x4000000C 32 - 0x0\n"
     "KILO 0x40000400 32 - 0xFFFFFFFF\nBITS 0x40000018 8 - 0xFF\n",
     ""},
    {"FieldBitForms",
     Device(Register("R", "0",
                     "<fields>" + Field("OW", "<bitOffset>4</bitOffset><bitWidth>3</bitWidth>") +
                         Field("LM", "<lsb>8</lsb><msb>9</msb>") +
                         Field("RANGE", "<bitRange>[31:28]</bitRange>") +
                         Field("ONE", "<bitOffset>12</bitOffset>") + "</fields>")),
     "R 0x40000000 32 - 0x0 OW[6:4] LM[9:8] RANGE[31:28] ONE[12:12]\n", ""},
    // Derivations at each level, by simple and dotted names.
    {"RegisterDerivedBySimpleNameOverridesAField",
     Device(Register("A", "0",
                     "<fields>" + Field("X", OneBit) +
                         Field("Y", "<bitOffset>1</bitOffset><bitWidth>1</bitWidth>") +
                         "</fields>") +
            "<register derivedFrom=\"A\"><name>B</name><addressOffset>4</addressOffset><fields>" +
            Field("Y", "<bitOffset>2</bitOffset><bitWidth>3</bitWidth>") +
            Field("Z", "<bitOffset>8</bitOffset>") + "</fields></register>"),
     "A 0x40000000 32 - 0x0 X[0:0] Y[1:1]\nB 0x40000004 32 - 0x0 X[0:0] Y[4:2] Z[8:8]\n", ""},
    {"RegisterDerivedByDottedName",
     Device("<register derivedFrom=\"Q.C.R\"><name>B</name><addressOffset>8</addressOffset>"
            "</register>",
            "",
            "<peripheral><name>Q</name><baseAddress>0x50000000</baseAddress><registers>"
            "<cluster><name>C</name><addressOffset>0</addressOffset>" +
                Register("R", "0", "<size>8</size><fields>" + Field("F", OneBit) + "</fields>") +
                "</cluster></registers></peripheral>"),
     "B 0x40000008 8 - 0x0 F[0:0]\n", ""},
    {"ClusterDerived",
     Device("<cluster><name>C</name><addressOffset>0</addressOffset>" + Register("R", "4") +
            "</cluster><cluster derivedFrom=\"C\"><name>D</name><addressOffset>0x40</addressOffset>"
            "</cluster>"),
     "C.R 0x40000004 32 - 0x0\nD.R 0x40000044 32 - 0x0\n", ""},
    {"FieldDerivedByDottedName",
     Device(Register("CCMR1_Output", "0",
                     "<fields>" + Field("CC1S", "<bitOffset>0</bitOffset><bitWidth>2</bitWidth>") +
                         "</fields>") +
            Register("OTHER", "4",
                     "<fields><field derivedFrom=\"P.CCMR1_Output.CC1S\"><name>CC2S</name>"
                     "<bitOffset>8</bitOffset></field></fields>")),
     "CCMR1_Output 0x40000000 32 - 0x0 CC1S[1:0]\nOTHER 0x40000004 32 - 0x0 CC2S[9:8]\n", ""},
    // Faults: each a reason with the line of the element, the rest read.
    {"Cycle",
     "<device><name>D</name><peripherals><peripheral><name>P</name>\n"
     "<baseAddress>0</baseAddress><registers>\n"
     "<register derivedFrom=\"B\"><name>A</name><addressOffset>0</addressOffset></register>\n"
     "<register derivedFrom=\"A\"><name>B</name><addressOffset>4</addressOffset></register>\n"
     "</registers></peripheral></peripherals></device>",
     "A 0x0 32 - 0x0\nB 0x4 32 - 0x0\n",
     "4: B is derived from \"A\", which is derived from it in turn\n"},
    {"MissingTarget",
     "<device><name>D</name><peripherals>\n<peripheral derivedFrom=\"NONE\"><name>P</name>"
     "<baseAddress>0</baseAddress><registers>\n"
     "<register derivedFrom=\"GONE\"><name>A</name><addressOffset>0</addressOffset></register>\n"
     "</registers></peripheral></peripherals></device>",
     "A 0x0 32 - 0x0\n",
     "2: \"NONE\", which P is derived from, is not in the file\n"
     "3: \"GONE\", which A is derived from, is not in the file\n"},
    {"DottedNameThatLeadsBackThroughItself",
     Device(Register("R", "0"), "",
            "\n<peripheral derivedFrom=\"Q.R.S\"><name>Q</name><baseAddress>0</baseAddress>"
            "</peripheral>"),
     "R 0x40000000 32 - 0x0\n", "2: \"Q.R.S\", which Q is derived from, is not in the file\n"},
    {"FieldsPastTheRegister",
     "<device><name>D</name><peripherals><peripheral><name>P</name><baseAddress>0</baseAddress>"
     "<registers><register><name>R</name><addressOffset>0</addressOffset><size>16</size><fields>\n"
     "<field><name>A</name><bitOffset>70</bitOffset><bitWidth>1</bitWidth></field>\n"
     "<field><name>B</name><bitRange>[64:60]</bitRange></field>\n"
     "<field><name>C</name><bitOffset>0</bitOffset><bitWidth>65536</bitWidth></field>\n"
     "<field><name>D</name><bitOffset>15</bitOffset><bitWidth>2</bitWidth></field>\n"
     "<field><name>E</name><lsb>99999999999999999999</lsb><msb>1</msb></field>\n"
     "<field><name>F</name><bitOffset>15</bitOffset></field>\n"
     "</fields></register></registers></peripheral></peripherals></device>",
     "R 0x0 16 - 0x0 F[15:15]\n",
     "2: The field A reaches bit 70, past the register's 16 bits; it is left out\n"
     "3: The field B reaches bit 64, past the register's 16 bits; it is left out\n"
     "4: The field C reaches bit 65535, past the register's 16 bits; it is left out\n"
     "5: The field D reaches bit 16, past the register's 16 bits; it is left out\n"
     "6: The field E gives no bits that can be read\n"},
    {"FieldArrayWhoseElementsOverlap",
     Device(Register("R", "0",
                     "<fields>\n<field><dim>4</dim><dimIncrement>1</dimIncrement><name>F%s</name>"
                     "<bitOffset>0</bitOffset><bitWidth>2</bitWidth></field></fields>")),
     "R 0x40000000 32 - 0x0\n",
     "2: The field array F%s: its elements overlap (dimIncrement 1, less than the width 2); it is "
     "left out\n"},
    {"ArrayOfAHundredThousandIsRefused",
     Device("\n<register><dim>100000</dim><dimIncrement>4</dimIncrement><name>R[%s]</name>"
            "<addressOffset>0</addressOffset></register>" +
            Register("KEPT", "0")),
     "KEPT 0x40000000 32 - 0x0\n",
     "2: R[%s]: an array of 100000 elements, more than 65536, is left out\n"},
    {"ElementsWithoutNamesAndEmptyIndices",
     Device("\n<register><addressOffset>0</addressOffset></register>"
            "<register><dim>2</dim><dimIncrement>4</dimIncrement><dimIndex>A,</dimIndex>"
            "<name>R%s</name><addressOffset>8</addressOffset></register>"),
     "R0 0x40000008 32 - 0x0\nR1 0x4000000C 32 - 0x0\n",
     "2: A register without a name is left out\n"
     "2: R%s: the dimIndex \"A,\" does not give 2 indices; they are counted from 0\n"},
    {"BadNumbersAndWords",
     Device("\n" + Register("R", "0x10", "<size>sixteen</size><access>rw</access>") + "\n" +
            Register("S", "zz")),
     "R 0x40000010 32 - 0x0\nS 0x40000000 32 - 0x0\n",
     "2: R: \"sixteen\" is not a number the format allows here\n"
     "2: R: \"rw\" is not an access the format knows\n"
     "3: S: \"zz\" is not a number the format allows here\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DescriptionForm, ::testing::ValuesIn(FormCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DescriptionForms, PeripheralDerivedTakesTheBasesRegistersWithItsOwnOverriding) {
  const TDevice device = TDeviceReader::ReadText(
      Device(Register("A", "0", "<resetValue>1</resetValue>") + Register("B", "4"), "",
             "<peripheral derivedFrom=\"P\"><name>Q</name><baseAddress>0x50000000</baseAddress>"
             "<registers>" +
                 Register("B", "8", "<resetValue>2</resetValue>") + Register("C", "0xC") +
                 "</registers></peripheral>"));
  // A comes over as it is, at Q's own base address. B is replaced by name, so it moves from offset
  // 4 to 8 and gets the reset value 2, and C is new. The base's registers keep their order and the
  // addition follows them.
  EXPECT_EQ(Listing(device, "Q"),
            "A 0x50000000 32 - 0x1\nB 0x50000008 32 - 0x2\nC 0x5000000C 32 - 0x0\n");
  // The lower-case q finds Q, since peripherals are looked up without regard to case.
  EXPECT_EQ(device.FindPeripheral("q")->DerivedFrom, "P");
}

// A field's named values: plain, don't-care digits, a default, by usage, and derived.
TEST(DescriptionForms, NamedValuesMatchAsTheFormatSays) {
  // An x in a binary value stands for either digit: #xx1 covers 1, 3, 5 and 7, #1x0 covers 4 and
  // 6, and #000 is 0 alone. Of the eight values of a 3-bit field that leaves just 2 for the
  // default.
  const std::string values =
      "<enumeratedValues><name>MODES</name><usage>read</usage>"
      "<enumeratedValue><name>OFF</name><value>#000</value></enumeratedValue>"
      "<enumeratedValue><name>ODD</name><value>#xx1</value></enumeratedValue>"
      "<enumeratedValue><name>HIGH</name><value>#1x0</value></enumeratedValue>"
      "<enumeratedValue><name>OTHER</name><isDefault>true</isDefault></enumeratedValue>"
      "</enumeratedValues>"
      "<enumeratedValues><usage>write</usage>"
      "<enumeratedValue><name>CLEAR</name><value>0</value></enumeratedValue>"
      "</enumeratedValues>";
  const TDevice device = TDeviceReader::ReadText(Device(
      Register("R", "0",
               "<fields>" + Field("M", "<bitOffset>4</bitOffset><bitWidth>3</bitWidth>", values) +
                   Field("N", "<bitOffset>8</bitOffset><bitWidth>3</bitWidth>",
                         "<enumeratedValues derivedFrom=\"MODES\"/>") +
                   "</fields>")));
  ASSERT_TRUE(device.Ok) << device.Error;
  EXPECT_EQ(Problems(device), "");
  const TDeviceRegister* reg = device.Find("P.R");
  ASSERT_EQ(reg->Fields.size(), 2u);
  const struct {
    std::uint64_t Value;
    const char* Name;
  } reads[] = {{0, "OFF"},  {1, "ODD"},  {3, "ODD"},  {7, "ODD"},
               {4, "HIGH"}, {6, "HIGH"}, {2, "OTHER"}};
  // N has no values of its own and refers to MODES by name, so it must answer exactly as M does.
  for (const TDeviceField& field : reg->Fields)
    for (const auto& read : reads) {
      // In M both OFF and CLEAR have the value 0, but CLEAR belongs to writing, so a reading of 0
      // must give OFF.
      const TEnumeratedValue* named = field.Reading(read.Value);
      // Fatal, because the next line follows the pointer.
      ASSERT_NE(named, nullptr) << field.Name << " " << read.Value;
      EXPECT_EQ(named->Name, read.Name) << field.Name << " " << read.Value;
    }
  // The sets keep the file's order, so index 1 is the one after MODES.
  EXPECT_EQ(reg->Fields[0].Enumerations[1].Usage, "write");
  // ValueIn takes the whole register's value: M lies in bits 6 to 4, and 0x60 shifted down by 4 is
  // 6.
  EXPECT_EQ(reg->Fields[0].ValueIn(0x60), 6u);
}

TEST(DescriptionForms, FieldsKeepTheirAccessAndWriteAndReadSideEffects) {
  const TDevice device = TDeviceReader::ReadText(
      Device(Register("R", "0",
                      "<access>read-write</access><fields>" +
                          Field("A", OneBit,
                                "<access>read-writeonce</access><modifiedWriteValues>oneToClear"
                                "</modifiedWriteValues><readAction>clear</readAction>") +
                          Field("B", "<bitOffset>1</bitOffset>") + "</fields>")));
  // The path is written in lower case on purpose: P.R is found all the same.
  const TDeviceRegister* reg = device.Find("p.r");
  ASSERT_NE(reg, nullptr);
  // The XML says read-writeonce; the reader stores the format's own spelling, so that code needs
  // to compare with one form only.
  EXPECT_EQ(reg->Fields[0].Access, "read-writeOnce");
  EXPECT_EQ(reg->Fields[0].ModifiedWriteValues, "oneToClear");
  EXPECT_EQ(reg->Fields[0].ReadAction, "clear");
  EXPECT_EQ(reg->Fields[1].Access, "read-write") << "the register's";
}

TEST(DescriptionForms, DeviceAndPeripheralPropertiesAreKept) {
  const TDevice device = TDeviceReader::ReadText(
      "<device><vendor>V</vendor><name>D</name><cpu><name>CM4</name><endian>big</endian></cpu>"
      "<peripherals><peripheral><name>P</name><groupName>G</groupName><baseAddress>0x40000000"
      "</baseAddress><addressBlock><offset>0</offset><size>0x400</size><usage>registers</usage>"
      "</addressBlock><interrupt><name>P_IRQ</name><value>5</value></interrupt></peripheral>"
      "<peripheral derivedFrom=\"P\"><name>P2</name><alternatePeripheral>P</alternatePeripheral>"
      "<baseAddress>0x40000000</baseAddress></peripheral></peripherals></device>");
  ASSERT_TRUE(device.Ok) << device.Error;
  EXPECT_EQ(device.Name, "D");
  EXPECT_EQ(device.CpuName, "CM4");
  EXPECT_EQ(device.Endian, TByteOrder::Big);
  ASSERT_EQ(device.Peripherals.size(), 2u);
  // P2 states neither a group nor an address block, so both must have come from P. It does state
  // its base address, which the derivation leaves alone.
  const TDevicePeripheral& second = device.Peripherals[1];
  EXPECT_EQ(second.AlternatePeripheral, "P");
  EXPECT_EQ(second.GroupName, "G");
  ASSERT_EQ(second.AddressBlocks.size(), 1u);
  EXPECT_EQ(second.AddressBlocks[0].Size, 0x400u);
  // Shows that the interrupt was read at all; otherwise the empty list below could come from a
  // reader that drops them everywhere.
  EXPECT_EQ(device.Peripherals[0].Interrupts.size(), 1u);
  EXPECT_TRUE(second.Interrupts.empty()) << "an interrupt belongs to one peripheral";
}

TEST(DescriptionForms, AnArrayElementKnowsItsArray) {
  const TDevice device = TDeviceReader::ReadText(
      Device("<cluster><dim>3</dim><dimIncrement>0x20</dimIncrement><name>CH[%s]</name>"
             "<description>Channel %s</description><addressOffset>0</addressOffset>"
             "<register><dim>2</dim><dimIncrement>8</dimIncrement><name>V[%s]</name>"
             "<addressOffset>4</addressOffset></register></cluster>"));
  // An element is addressed by the name it has after expansion, with the index of each level in
  // its place.
  const TDeviceRegister* reg = device.Find("P.CH[2].V[1]");
  ASSERT_NE(reg, nullptr);
  // The peripheral's base, two cluster steps, the register's offset and one register step:
  // 0x40000000 + 2 * 0x20 + 4 + 1 * 8 = 0x4000004C.
  EXPECT_EQ(reg->Address, 0x4000004Cu);
  // The bare name without brackets, which is the same for both elements. Index, length and stride
  // describe the register's own array; the cluster around it keeps its own index.
  EXPECT_EQ(reg->ArrayName, "V");
  EXPECT_EQ(reg->ArrayIndex, 1);
  EXPECT_EQ(reg->ArrayLength, 2);
  EXPECT_EQ(reg->ArrayStride, 8u);
  // Cluster is an index into the Clusters of the register's own peripheral, so it is of use only
  // together with that peripheral.
  const TDeviceCluster& cluster = device.FindPeripheral("P")->Clusters[reg->Cluster];
  EXPECT_EQ(cluster.Path, "CH[2]");
  // The placeholder is filled in inside the description as well as in the name.
  EXPECT_EQ(cluster.Description, "Channel 2");
  EXPECT_EQ(cluster.ArrayIndex, 2);
}

TEST(DescriptionForms, ALongChainOfDerivationsResolvesToItsFirstRegister) {
  // Only R0 states a field, so a field found at the far end must have come down the whole chain.
  std::string registers = Register("R0", "0", "<fields>" + Field("F", OneBit) + "</fields>");
  // Each register is derived from the one before, which puts 49999 steps between the last and R0.
  // Resolving with one nested call per step could exhaust the stack at this depth.
  for (int r = 1; r < 50000; ++r)
    registers += "<register derivedFrom=\"R" + std::to_string(r - 1) + "\"><name>R" +
                 std::to_string(r) + "</name><addressOffset>" + std::to_string(4 * r) +
                 "</addressOffset></register>";
  const TDevice device = TDeviceReader::ReadText(Device(registers));
  ASSERT_TRUE(device.Ok) << device.Error;
  EXPECT_EQ(Problems(device), "");
  const TDeviceRegister* last = device.Find("P.R49999");
  ASSERT_NE(last, nullptr);
  // No register inherits its offset, since each states its own: 4 * 49999 is 199996 or 0x30D3C, so
  // the last one lies at 0x40030D3C.
  EXPECT_EQ(last->Address, 0x40000000u + 4 * 49999);
  ASSERT_EQ(last->Fields.size(), 1u);
}

TEST(DescriptionForms, ALongTextIsCutAndAControlCharacterRefused) {
  // The description has 1048576 characters. Too long a text is shortened and the device stays
  // usable, unlike the control characters below, which fail the reading.
  const TDevice device = TDeviceReader::ReadText(
      Device(Register("R", "0", "<description>" + std::string(1 << 20, 'x') + "</description>")));
  ASSERT_TRUE(device.Ok) << device.Error;
  // Equality and not just an upper bound: the text is kept right up to the limit.
  EXPECT_EQ(device.Find("P.R")->Description.size(),
            static_cast<std::size_t>(TDeviceReader::LongestText));
  // The character comes raw, as a character reference, and as the start of a terminal colour
  // sequence. Each stands in a register's name, which an error message might quote.
  for (const std::string control : {"\x01", "&#1;", "\x1b[31m"}) {
    const TDevice refused = TDeviceReader::ReadText(Device(Register("R" + control, "0")));
    EXPECT_FALSE(refused.Ok);
    // An error text may be printed on a terminal, which would act on an escape character, so the
    // message must not pass it on.
    EXPECT_EQ(refused.Error.find('\x1b'), std::string::npos) << refused.Error;
    EXPECT_EQ(refused.Error.find('\x01'), std::string::npos) << refused.Error;
  }
}

}  // namespace

namespace {

// Peripherals that derive nothing are expanded as soon as they are read, the others at the
// end: the list keeps the file's order all the same, and a device property written after the
// peripherals still reaches every one of them.
TEST(DescriptionForms, PeripheralsKeepTheFilesOrderAndTheDevicesLateProperties) {
  const auto peripheral = [](const std::string& name, const std::string& derived) {
    // One branch is a literal and the other a std::string, so the conditional as a whole is a
    // std::string, and the plus signs around it join text. Without a base the attribute is left
    // out altogether, as an empty one would be something else to read.
    return "<peripheral" + (derived.empty() ? "" : " derivedFrom=\"" + derived + "\"") + "><name>" +
           name + "</name><baseAddress>0</baseAddress><registers>" + Register("R", "0") +
           "</registers></peripheral>";
  };
  // B is derived from C, which comes later in the file, so B must wait while A, C and E need not.
  // In the result it still has to stand second.
  const std::string peripherals =
      peripheral("A", "") + peripheral("B", "C") + peripheral("C", "") + peripheral("E", "");
  // The first round has no size at the device's level and expects the default of 32 bits. The
  // second writes it after the peripherals, when some of them have been expanded already.
  for (const std::string& after : {std::string(), std::string("<size>16</size>")}) {
    const TDevice device =
        TDeviceReader::ReadText("<device><name>D</name><peripherals>" + peripherals +
                                "</peripherals>" + after + "</device>");
    ASSERT_TRUE(device.Ok) << device.Error;
    std::string names;
    // Name and size go into one string, so a single comparison checks the order and the late
    // property of all four. at(0) throws if a peripheral has lost its registers, which fails the
    // test and does not read past the end.
    for (const TDevicePeripheral& each : device.Peripherals)
      names += each.Name + std::to_string(each.Registers.at(0).Size) + " ";
    EXPECT_EQ(names, after.empty() ? "A32 B32 C32 E32 " : "A16 B16 C16 E16 ");
  }
}

}  // namespace
