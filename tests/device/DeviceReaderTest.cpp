/*
 * Checks what the device reader makes of SVD files and strings, good and broken. One fixture file
 * is parsed once into a shared TDevice, and the tests on it look registers up by path and compare
 * their fields as layout text. The tests after those give ReadText strings built in memory, and
 * ReadFile files from the data folder or a temporary one, then compare Ok and Error, often just
 * its opening. Reading reports in two ways: Ok false with an Error for a file it refuses, and
 * entries in Problems for a part it leaves out of a device that is still Ok.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "device/DeviceReader.h"
#include "fields/DeviceLayout.h"
#include "fields/LayoutText.h"

namespace {

QString DataFile(const char* name) {
  // The macro is a string literal that the compiler joins to the folder name, so the data path is
  // fixed when the test is built.
  return QStringLiteral(QUORVEL_TEST_DATA "/svd/") + QString::fromLatin1(name);
}

// The register's fields as layout text, the form a user reads them in.
std::string FieldsOf(const TDevice& device, const char* name) {
  const TDeviceRegister* reg = device.Find(name);
  // A missing register becomes text, not a null dereference, so the comparison fails and prints
  // the name that was asked for. The name also keeps two missing registers from comparing equal:
  // "no register TIM3.CR1" differs from "no register TIM2.CR1".
  if (reg == nullptr) return "no register " + std::string(name);
  return TLayoutText::Write(TDeviceLayout::Of(*reg));
}

// GoogleTest calls SetUpTestSuite once before the first test of the suite, so timers.svd is parsed
// a single time and the tests share the result. They must leave Device unchanged, or the outcome
// would depend on the order in which they run.
class TimersFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Device = TDeviceReader::ReadFile(DataFile("timers.svd")); }
  static TDevice Device;
};
TDevice TimersFile::Device;

TEST_F(TimersFile, ListsThePeripheralsAndRegisters) {
  // Stops here with the reader's own message if the file was refused; the lines below index into
  // lists that could then be empty.
  ASSERT_TRUE(Device.Ok) << Device.Error;
  EXPECT_EQ(Device.Name, "EXAMPLE32");
  ASSERT_EQ(Device.Peripherals.size(), 4u);
  EXPECT_EQ(Device.Peripherals[0].Name, "TIM2");
  EXPECT_EQ(Device.Peripherals[0].Description, "General purpose timer");
  std::vector<std::string> names;
  // Path leaves out the peripheral's name but keeps that of an inner group, as in DMA.CR. Find
  // takes the same path with the peripheral in front, as in TIM2.DMA.CR.
  for (const TDeviceRegister& reg : Device.Peripherals[0].Registers) names.push_back(reg.Path);
  EXPECT_EQ(names, (std::vector<std::string>{"CR1", "SR", "PSC", "ARR", "CCR1", "CCR2", "CCR3",
                                             "CCR4", "DMA.CR"}));
  EXPECT_EQ(Device.Peripherals[2].Name, "GPIO[0]");
  EXPECT_EQ(Device.Peripherals[3].Name, "GPIO[1]");
  EXPECT_EQ(Device.Peripherals[3].BaseAddress, 0x48000400u);
  // 0x48000414 is the base 0x48000400 plus 0x14, so this covers both the second element's own base
  // and the register's offset within it.
  EXPECT_EQ(Device.Find("GPIO[1].ODR")->Address, 0x48000414u);
}

TEST_F(TimersFile, ReadsEachFormOfAFieldsBitsWithDescriptionsAndNamedValues) {
  // The whole layout text is compared, padding included: a range is written high..low, a single
  // bit as one number, and named values follow a bar. CKD has no description, so its line ends
  // right after the bits.
  EXPECT_EQ(FieldsOf(Device, "TIM2.CR1"),
            "CEN  0     Counter enable | 0=Disabled 1=Enabled\n"
            "CMS  6..5  Center-aligned mode selection | 0=EdgeAligned 1=CenterAligned1\n"
            "CKD  9..8\n");
  // Lower case finds TIM2.SR here, so the lookup ignores case.
  EXPECT_EQ(FieldsOf(Device, "tim2.sr"), "UIF    0  Update interrupt flag\nCC1IF  1\n");
  EXPECT_EQ(FieldsOf(Device, "TIM2.PSC"), "PSC  15..0  Prescaler value\n");
  EXPECT_EQ(FieldsOf(Device, "TIM2.CCR1"), "CCR  15..0\n");
  EXPECT_EQ(FieldsOf(Device, "TIM2.CCR4"), "CCR  15..0\n");
  // CCR1 and CCR4 give the same field text, so it takes the address to show which copy Find
  // returned.
  EXPECT_EQ(Device.Find("TIM2.CCR4")->Address, 0x40000040u);
  EXPECT_EQ(FieldsOf(Device, "TIM2.DMA.CR"), "DBA  4..0\n");
}

TEST_F(TimersFile, DerivedRegistersAndPeripheralsTakeTheirBasesContent) {
  // The field is still called PSC because ARR takes its fields from that register, while the
  // description ARR gives itself wins over the inherited one.
  EXPECT_EQ(FieldsOf(Device, "TIM2.ARR"), "PSC  15..0  Prescaler value\n");
  EXPECT_EQ(Device.Find("TIM2.ARR")->Description, "Auto-reload register");
  EXPECT_EQ(FieldsOf(Device, "TIM3.CR1"), FieldsOf(Device, "TIM2.CR1"));
  // CR2 is not among TIM2's registers listed above, so TIM3 holds a register beyond those it
  // inherits, and that one shares CR1's fields.
  EXPECT_EQ(FieldsOf(Device, "TIM3.CR2"), FieldsOf(Device, "TIM2.CR1"));
  EXPECT_EQ(Device.Peripherals[1].Description, "General purpose timer");
}

TEST_F(TimersFile, AFieldPastItsRegisterIsLeftOutWithItsLine) {
  const TDeviceRegister* odr = Device.Find("GPIO[0].ODR");
  ASSERT_NE(odr, nullptr);
  // Fatal, as the next lines read index 15, which needs at least 16 fields.
  ASSERT_EQ(odr->Fields.size(), 16u) << "OD0 to OD15, without WIDE";
  EXPECT_EQ(odr->Fields[15].Name, "OD15");
  EXPECT_EQ(odr->Fields[15].Lsb, 15);
  std::vector<std::string> problems;
  for (const TDeviceProblem& problem : Device.Problems)
    problems.push_back(std::to_string(problem.Line) + ": " + problem.Reason);
  // The full list is compared, so one problem more or fewer also fails. Neither entry makes the
  // file unreadable: a 32-bit register ends at bit 31, so WIDE is dropped while OD0 to OD15 stay
  // and Ok remains true.
  EXPECT_EQ(
      problems,
      (std::vector<std::string>{
          "41: The value TooWide (\"4\") is no value the field holds",
          "123: The field WIDE reaches bit 67, past the register's 32 bits; it is left out"}));
  EXPECT_EQ(Device.Find("GPIO[0].NOPE"), nullptr);
  // A peripheral's name alone names no register, so the lookup gives null even though TIM2 exists.
  EXPECT_EQ(Device.Find("TIM2"), nullptr);
}

// Hostile and broken files: each a clear reason, none a hang or a crash.
struct THostileCase {
  // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* Name;
  std::string Text;
  // Compared as a prefix, which leaves room for details after it, such as a position. An empty
  // string here would match any error.
  std::string ErrorStart;
};

class HostileText : public ::testing::TestWithParam<THostileCase> {};

TEST_P(HostileText, IsRefusedWithAReason) {
  const TDevice device = TDeviceReader::ReadText(GetParam().Text);
  EXPECT_FALSE(device.Ok);
  // substr stops at the end of a shorter message, so a short or empty Error gives a failed
  // comparison and not an exception.
  EXPECT_EQ(device.Error.substr(0, GetParam().ErrorStart.size()), GetParam().ErrorStart)
      << device.Error;
}

// Opens depth elements inside the root and closes none. With a million of them the text is about 3
// MB on one line and also ends too early, so the message expected below shows that the depth limit
// is met before the end of the text is.
std::string Nested(int depth) {
  std::string text = "<device>";
  for (int i = 0; i < depth; ++i) text += "<a>";
  return text;
}

// Some cases turn on single bytes or codes. 0xC3 opens a two-byte UTF-8 sequence, but 0x28 cannot
// continue one; 0xC0 0xAF spells a slash in two bytes where one is enough, which UTF-8 forbids;
// D800 is a surrogate, which is no character on its own.
const std::vector<THostileCase> HostileCases = {
    {"Empty", "", "Premature end of document"},
    {"NotXml", "device: none", "Start tag expected"},
    {"OtherDocument", "<html><body/></html>",
     "The file is not a device description: it starts with <html> (line 1)."},
    {"Cut", "<device><name>X</name><peripherals><peripheral>", "Premature end of document"},
    {"Mismatched", "<device><name>X</nome></device>", "Opening and ending tag mismatch"},
    {"DeepNesting", Nested(1000000), "Elements are nested more than 64 deep (line 1)."},
    {"InternalEntity", "<!DOCTYPE device [<!ENTITY a \"x\">]><device><name>&a;</name></device>",
     "The file declares a document type"},
    {"UndeclaredEntity", "<device><name>&a;</name></device>", "The file refers to an entity"},
    {"UnclosedReference", "<device><name>&amp</name></device>", "A reference is not closed"},
    {"BadCharacterReference", "<device><name>&#xD800;</name></device>",
     "Invalid character reference"},
    {"ControlCharacterReference", "<device><name>&#27;</name></device>",
     "The file holds a control character"},
    {"NotUtf8", "<device><name>\xC3\x28</name></device>",
     "The file holds bytes that are not UTF-8"},
    {"OverlongUtf8", "<device><name>\xC0\xAF</name></device>", "The file holds bytes that are not"},
    {"OtherEncoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><device/>",
     "The file is not in UTF-8"},
    {"UnquotedAttribute", "<device><peripheral derivedFrom=A/></device>",
     "An attribute's value is not quoted"},
    {"AttributeTwice", "<device a=\"1\" a=\"2\"/>", "An attribute is given twice"},
    {"TextAfterTheRoot", "<device/>junk", "Extra content at the end of the document"},
    {"SecondRoot", "<device/><device/>", "Extra content at the end of the document"},
    {"UnclosedComment", "<device><!-- </device>", "A comment is not closed"},
    {"CdataCut", "<device><name><![CDATA[x</name></device>", "A CDATA section is not closed"},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostileText, ::testing::ValuesIn(HostileCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// XML allows no C0 control but tab, line feed and carriage return, neither as a byte nor as
// a character reference; those that it allows, and DEL and the C1 controls, are read.
TEST(HostileFile, ControlCharactersThatXmlForbidsAreRefusedWherever) {
  // Each pair is the text before and after the character: in an element's text, in a deeper
  // element's text, in an attribute's value and in a CDATA section.
  const std::vector<std::pair<std::string, std::string>> places = {
      {"<device><name>", "</name></device>"},
      {"<device><peripherals><peripheral><name>P</name><description>",
       "</description>"
       "</peripheral></peripherals></device>"},
      {"<device><peripherals><peripheral derivedFrom=\"",
       "\"><name>P</name></peripheral>"
       "</peripherals></device>"},
      {"<device><![CDATA[", "]]></device>"}};
  for (int code = 0; code < 0x20; ++code) {
    const bool allowed = code == '\t' || code == '\n' || code == '\r';
    for (const auto& [before, after] : places) {
      // Code 27, for one, is tried as the byte 0x1B, as a decimal reference and as a hexadecimal
      // one written 1b. The byte string is built with a length, so code 0 stays one character.
      // With CDATA taking the byte alone, that makes 10 texts a code and 320 in all.
      for (const std::string& form :
           {std::string(1, static_cast<char>(code)), "&#" + std::to_string(code) + ";",
            "&#x" + QString::number(code, 16).toStdString() + ";"}) {
        // A reference is no reference inside CDATA, only text.
        if (form.size() > 1 && before.find("CDATA") != std::string::npos) continue;
        const TDevice device = TDeviceReader::ReadText(before + form + after);
        EXPECT_EQ(device.Ok, allowed)
            << "code " << code << " as " << (form.size() > 1 ? form : "a byte") << " in " << before
            << ": " << device.Error;
        if (!allowed) {
          EXPECT_NE(device.Error.find("(line "), std::string::npos) << device.Error;
        }
      }
    }
  }
  // DEL and U+009B each come once as raw UTF-8 and once as a reference. The reference to 9b must
  // turn into the two bytes 0xC2 0x9B, so both spellings give the same bytes in Name.
  const TDevice kept =
      TDeviceReader::ReadText("<device><name>a&#x7f;\x7f\xc2\x9b&#x9b;</name></device>");
  ASSERT_TRUE(kept.Ok) << kept.Error;
  EXPECT_EQ(kept.Name, "a\x7f\x7f\xc2\x9b\xc2\x9b");
}

TEST(HostileFile, EntityExpansionExternalEntitiesAndBadUtf8AreRefused) {
  // Both files get the same message: the declaration itself is what is refused, whatever its
  // entities would do.
  for (const char* name : {"entities.svd", "external-entity.svd"}) {
    const TDevice device = TDeviceReader::ReadFile(DataFile(name));
    EXPECT_FALSE(device.Ok) << name;
    EXPECT_EQ(device.Error.substr(0, 33), "The file declares a document type") << name;
  }
  const TDevice device = TDeviceReader::ReadFile(DataFile("invalid-utf8.svd"));
  EXPECT_FALSE(device.Ok);
  EXPECT_FALSE(device.Error.empty());
}

TEST(HostileFile, AFileLargerThanAnyDescriptionIsNotRead) {
  QTemporaryDir folder;
  QFile file(folder.filePath(QStringLiteral("huge.svd")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Sparse: a gigabyte that takes no room on the disk.
  ASSERT_TRUE(file.resize(qint64{1} << 30));
  file.close();
  // The file's 2^30 bytes are eight times the 128 MB that the message names.
  const TDevice device = TDeviceReader::ReadFile(file.fileName());
  EXPECT_FALSE(device.Ok);
  EXPECT_EQ(device.Error, "The file is larger than 128 MB, more than any device description.");
  // Just the opening is compared, as the temporary folder's name changes from run to run.
  EXPECT_EQ(
      TDeviceReader::ReadFile(folder.filePath(QStringLiteral("none.svd"))).Error.substr(0, 17),
      "There is no file ");
}

TEST(HostileFile, ProgressCanStopTheReading) {
  std::string text = "<device><peripherals>";
  // Gives about 870 KB of text, enough for at least two progress reports; a much shorter file
  // might be finished before the callback could refuse.
  for (int i = 0; i < 20000; ++i)
    text += "<peripheral><name>P" + std::to_string(i) + "</name></peripheral>";
  text += "</peripherals></device>";
  QTemporaryDir folder;
  QFile file(folder.filePath(QStringLiteral("many.svd")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.data(), static_cast<qint64>(text.size()));
  file.close();
  std::vector<int> seen;
  const TDevice device = TDeviceReader::ReadFile(file.fileName(), [&seen](int percent) {
    seen.push_back(percent);
    // True on the first call, when seen holds 1 entry, and false on the second, when it holds 2.
    // The size check below then shows that the reader makes no further call once it is told to
    // stop.
    return seen.size() < 2;
  });
  EXPECT_FALSE(device.Ok);
  EXPECT_EQ(device.Error.substr(0, 15), "Reading stopped");
  ASSERT_EQ(seen.size(), 2u);
  // Equal values are accepted, since two reports can fall within the same percent.
  EXPECT_LE(seen[0], seen[1]);
}

}  // namespace
