/*
 * Drives the registers page through the whole form: a description is imported by menu, rows are
 * searched and chosen, and memory dumps are laid over them from the clipboard or a file. The fake
 * platform supplies file names, clipboard and typed answers, and collects the warnings. Choosing a
 * register passes its value and width to the bit cells and its layout to the Fields table, so many
 * tests check all three. A device must be imported before rows can be looked up or a dump decoded.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "Harness.h"
#include "fields/FloatLayouts.h"
#include "number/MachineBits.h"
#include "shell/FieldsPage.h"
#include "shell/PeripheralsPage.h"

namespace {

QString DataFile(const char* name) { return QStringLiteral(QUORVEL_TEST_DATA "/svd/") + name; }

class PeripheralsPageTest : public ::testing::Test {
 protected:
  // The open dialog answers with this file until a test sets another, so Import needs no argument.
  PeripheralsPageTest() { Harness.Platform.OpenFileName = DataFile("peripherals.svd"); }

  TPeripheralTree& Tree() { return Form.TreePeripherals; }
  void Import() { Form.mmImportRegisters.Click(); }
  int RowOf(const std::string& fullName) {
    for (std::size_t i = 0; i < Tree().Rows().size(); ++i)
      if (Tree().Rows()[i].FullName == fullName) return static_cast<int>(i);
    ADD_FAILURE() << "no row " << fullName;
    return -1;
  }
  // For an unknown name RowOf reports a failure and returns -1, which becomes a huge index here;
  // at() then throws instead of reading outside the rows.
  const TPeripheralRow& Row(const std::string& fullName) {
    return Tree().Rows().at(static_cast<std::size_t>(RowOf(fullName)));
  }
  // The full names of the rows the search leaves.
  std::vector<std::string> ShownNames() {
    std::vector<std::string> names;
    for (const int row : Tree().Shown())
      names.push_back(Tree().Rows()[static_cast<std::size_t>(row)].FullName);
    return names;
  }
  // A row as the tree shows it: indented by depth, then name, address, size, access, reset.
  std::string RowText(const TPeripheralRow& row) {
    std::string indent;
    // Climbs the parent indexes up to -1 and adds two spaces a level: PWM0.CH[0].CTRL passes CH[0]
    // and PWM0 and so gets four.
    for (int up = row.Parent; up >= 0; up = Tree().Rows()[static_cast<std::size_t>(up)].Parent)
      indent += "  ";
    std::string text = indent + row.Name + " " + row.Address;
    // Empty columns are left out, so a peripheral's or cluster's text ends after its address.
    for (const std::string* part : {&row.Size, &row.Access, &row.ResetValue})
      if (!part->empty()) text += " " + *part;
    return text;
  }
  // A register's value column and its mark.
  std::string ValueOf(const std::string& fullName) {
    const TPeripheralRow& row = Row(fullName);
    // Indexed by the mark's numeric value, so the order must follow TPeripheralRow's enum. The
    // first and last marks add no text; a mark added to the enum needs an entry here.
    const char* marks[] = {"", " reset", " differs", ""};
    return row.Value + marks[static_cast<int>(row.Mark)];
  }
  // The handler takes no text; it reads the clipboard, which must therefore be filled first.
  void Paste(const std::string& dump) {
    Harness.Platform.Clipboard = dump;
    Tree().OnPasteDump();
  }
  std::string Bits() { return Harness.Bits(); }

  // Harness must stay declared before Form, which binds to a member of it.
  THarness Harness;
  TFormMain& Form = Harness.Form;
};

// Part of a gdb "x/8xw" print of GPIOA: MODER and ODR differ from their reset values, LCKR
// holds its own; nothing of GPIOB or PWM0 is in it.
constexpr const char* PortDump =
    "0x40020000:\t0xa8000001\t0x00000000\t0x00000000\t0x00000000\n"
    "0x40020010:\t0x00000000\t0x00000003\t0x00000000\t0x00000100\n";

TEST_F(PeripheralsPageTest, ImportShowsTheWholeDeviceAsATreeOnItsOwnPage) {
  // The command stays off until a device has been imported.
  EXPECT_FALSE(Form.mmDecodeMemoryDump.Enabled());
  Import();
  EXPECT_TRUE(Harness.Platform.Warnings.empty());
  EXPECT_EQ(Form.PageControlMemo.ActivePageIndex(), TFormMain::PeripheralsPage);
  // Three registers in each GPIO port, then ENABLE, two in each of the two channels and two SEQ
  // entries: 3 + 3 + 1 + 4 + 2 = 13. Clusters are not counted.
  EXPECT_EQ(Tree().Caption(), "PAGE32: 3 peripherals, 13 registers");
  EXPECT_TRUE(Form.mmDecodeMemoryDump.Enabled());
  std::vector<std::string> texts;
  for (const int row : Tree().Shown())
    texts.push_back(RowText(Tree().Rows()[static_cast<std::size_t>(row)]));
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "GPIOA 0x40020000",
                       "  MODER 0x40020000 32 read-write 0xA8000000",
                       "  ODR 0x40020014 32 read-write 0x00000000",
                       "  LCKR 0x4002001C 16 read-only 0x0100",
                       "GPIOB 0x40020400",
                       "  MODER 0x40020400 32 read-write 0xA8000000",
                       "  ODR 0x40020414 32 read-write 0x00000000",
                       "  LCKR 0x4002041C 16 read-only 0x0100",
                       "PWM0 0x4001C000",
                       "  ENABLE 0x4001C000 32 read-write 0x00000000",
                       "  CH[0] 0x4001C100",
                       "    CTRL 0x4001C100 32 read-write 0x00000003",
                       "    COUNT 0x4001C104 32 read-write 0x00000000",
                       "  CH[1] 0x4001C110",
                       "    CTRL 0x4001C110 32 read-write 0x00000003",
                       "    COUNT 0x4001C114 32 read-write 0x00000000",
                       "  SEQ[0] 0x4001C200 32 read-write 0x00000000",
                       "  SEQ[1] 0x4001C204 32 read-write 0x00000000",
                   }));
  EXPECT_EQ(Row("GPIOA.ODR").Description, "Output data register");
  EXPECT_TRUE(Form.TableFields.Active().isEmpty()) << "the Fields page waits for a choice";
}

TEST_F(PeripheralsPageTest, TheSearchMatchesNamesAddressesAndDescriptions) {
  Import();
  // A register that matches brings its ancestors along, and a peripheral or cluster that matches
  // brings everything below it. An address matches any byte of a register: 0x40020016 lies in the
  // four bytes of ODR from 0x40020014, while 0x4002041E is just past the two bytes of LCKR, which
  // end at 0x4002041D. Without 0x, a part of an address is enough, so 4001c20 finds both
  // 0x4001C200 and 0x4001C204.
  const struct {
    const char* Search;
    std::vector<std::string> Shown;
  } cases[] = {
      {"odr", {"GPIOA", "GPIOA.ODR", "GPIOB", "GPIOB.ODR"}},
      {"  Lckr ", {"GPIOA", "GPIOA.LCKR", "GPIOB", "GPIOB.LCKR"}},
      {"gpiob.lckr", {"GPIOB", "GPIOB.LCKR"}},
      {"GPIOA", {"GPIOA", "GPIOA.MODER", "GPIOA.ODR", "GPIOA.LCKR"}},
      {"0x40020014", {"GPIOA", "GPIOA.ODR"}},
      {"0x40020016", {"GPIOA", "GPIOA.ODR"}},
      {"0x4002041c", {"GPIOB", "GPIOB.LCKR"}},
      {"0x4002041E", {}},
      {"0x4001C110", {"PWM0", "PWM0.CH[1]", "PWM0.CH[1].CTRL", "PWM0.CH[1].COUNT"}},
      {"4001c20", {"PWM0", "PWM0.SEQ[0]", "PWM0.SEQ[1]"}},
      {"channel counter",
       {"PWM0", "PWM0.CH[0]", "PWM0.CH[0].COUNT", "PWM0.CH[1]", "PWM0.CH[1].COUNT"}},
      {"ch[0]", {"PWM0", "PWM0.CH[0]", "PWM0.CH[0].CTRL", "PWM0.CH[0].COUNT"}},
      {"port b", {"GPIOB", "GPIOB.MODER", "GPIOB.ODR", "GPIOB.LCKR"}},
      {"lock nothing", {}},
      {"0xZZ", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Search);
    Tree().OnSearch(c.Search);
    // The text is kept as typed, even though the blanks and capitals of "  Lckr " make no
    // difference to the match.
    EXPECT_EQ(Tree().Search(), c.Search);
    EXPECT_EQ(ShownNames(), c.Shown);
  }
  Tree().OnSearch("");
  EXPECT_EQ(Tree().Shown().size(), Tree().Rows().size());
}

TEST_F(PeripheralsPageTest, ChoosingARegisterShowsItsFieldsAndPutsItsResetValueAtItsWidth) {
  Harness.SelectWidth(64);
  // Starts from a width and a value that LCKR does not have, so that both are seen to change.
  Harness.SetValue(BitTextOf(0x1234, 64));
  Import();
  Tree().OnChoose(RowOf("GPIOA.LCKR"));
  EXPECT_EQ(Tree().Chosen(), RowOf("GPIOA.LCKR"));
  EXPECT_TRUE(Form.mm16BitWidth.Checked());
  EXPECT_EQ(Bits(), BitTextOf(0x0100, 16));
  EXPECT_EQ(Form.TableFields.Active(), QStringLiteral("GPIOA.LCKR"));
  EXPECT_TRUE(Form.TableFields.ActiveFromDevice());
  EXPECT_TRUE(Form.TableFields.StoredActive().isEmpty()) << "a device's register is not stored";

  Tree().OnChoose(RowOf("GPIOA.MODER"));
  EXPECT_TRUE(Form.mm32BitWidth.Checked());
  EXPECT_EQ(Bits(), BitTextOf(0xA8000000, 32));
  Form.PageControlMemo.SetActivePageIndex(TFormMain::FieldsPage);
  std::vector<std::string> rows;
  for (const TFieldRow& row : Form.TableFields.Rows())
    rows.push_back((row.Name.empty() ? "-" : row.Name) + " " + row.Bits + " " + row.Hex + " " +
                   row.Meaning);
  // The reset value 0xA8000000 begins with the bits 1010. The top two give MODER15 its 0x2; the
  // next 26, bits 29 to 4, belong to no field and read 0x28000000 >> 4 = 0x2800000. Gaps are thus
  // shown as rows of their own, with "-" standing here for their empty name.
  EXPECT_EQ(rows,
            (std::vector<std::string>{"MODER15 31..30 0x2 ", "- 29..4 0x2800000 reserved, set",
                                      "MODER1 3..2 0x0 Input", "MODER0 1..0 0x0 "}));

  // A peripheral or a cluster has no value of its own.
  Tree().OnChoose(RowOf("PWM0.CH[1]"));
  EXPECT_EQ(Bits(), BitTextOf(0xA8000000, 32));
  Form.mmUndo.Click();
  // Undo brings back the value of LCKR but leaves the width at 32. Had choosing the cluster
  // recorded a step as well, this single undo would still show 0xA8000000.
  EXPECT_EQ(Bits(), BitTextOf(0x0100, 32)) << "each register chosen is one step";
}

TEST_F(PeripheralsPageTest, AStoredLayoutChosenAfterADeviceRegisterTakesItsPlace) {
  Import();
  Tree().OnChoose(RowOf("PWM0.CH[1].CTRL"));
  // Listed after the built-in layouts, which are always there.
  EXPECT_EQ(Form.TableFields.Layouts(),
            TFloatLayouts::Names() + QStringList{QStringLiteral("PWM0.CH[1].CTRL")});
  Form.TableFields.OnChoose(QStringLiteral("PWM0.CH[1].CTRL"));
  EXPECT_TRUE(Harness.Platform.Warnings.empty()) << "choosing it again keeps it";
  // The platform is set to answer the rename and to confirm the deletion, so the name still being
  // active afterwards shows that neither acts on a device's register.
  Harness.Platform.TextAnswer = QStringLiteral("Other");
  Form.TableFields.OnRename();
  Harness.Platform.Confirms = true;
  Form.TableFields.OnDelete();
  EXPECT_EQ(Form.TableFields.Active(), QStringLiteral("PWM0.CH[1].CTRL"));
  // An empty name chooses no layout. The register then leaves the list too, since it was there
  // only while it was active.
  Form.TableFields.OnChoose(QString());
  EXPECT_TRUE(Form.TableFields.Active().isEmpty());
  EXPECT_FALSE(Form.TableFields.ActiveFromDevice());
  EXPECT_EQ(Form.TableFields.Layouts(), TFloatLayouts::Names());
}

TEST_F(PeripheralsPageTest, APastedDumpGivesEachRegisterItsValueAndMarksTheRest) {
  Import();
  // Chosen before the paste, while its value is still the reset value 0, so that the paste itself
  // has to bring the new value into the bit cells.
  Tree().OnChoose(RowOf("GPIOA.ODR"));
  Paste(PortDump);
  EXPECT_TRUE(Harness.Platform.Warnings.empty());
  EXPECT_TRUE(Tree().HasDump());
  // Two lines of four 32-bit words are 32 bytes from 0x40020000. They hold MODER at offset 0x00,
  // ODR at 0x14 and LCKR at 0x1C, where the 16-bit register takes 0x0100 from the word 0x00000100.
  EXPECT_EQ(Tree().DumpCaption(), "gdb dump, 32 bytes: 3 registers in it");
  EXPECT_EQ(ValueOf("GPIOA.MODER"), "0xA8000001 differs");
  EXPECT_EQ(ValueOf("GPIOA.ODR"), "0x00000003 differs");
  EXPECT_EQ(ValueOf("GPIOA.LCKR"), "0x0100 reset");
  EXPECT_EQ(ValueOf("GPIOB.MODER"), "not in the dump");
  EXPECT_EQ(ValueOf("PWM0.CH[0].CTRL"), "not in the dump");
  EXPECT_EQ(Row("GPIOA").Value, "3 of 3 in the dump");
  // A peripheral with no register in the dump shows nothing, whereas its registers each say that
  // they are missing.
  EXPECT_EQ(Row("GPIOB").Value, "");
  EXPECT_EQ(Bits(), BitTextOf(3, 32)) << "the chosen register takes the dump's value";

  Tree().OnChoose(RowOf("GPIOB.MODER"));
  EXPECT_EQ(Bits(), BitTextOf(0xA8000000, 32)) << "not in the dump: its reset value";
  Tree().OnChoose(RowOf("GPIOA.MODER"));
  EXPECT_EQ(Bits(), BitTextOf(0xA8000001, 32));
}

TEST_F(PeripheralsPageTest, DumpLinesThatCannotBeReadAreListedWithTheirLineNumbers) {
  Import();
  Paste(std::string(PortDump) + "this is no dump line\n");
  ASSERT_TRUE(Harness.Platform.Warnings.empty());
  const std::string& caption = Tree().DumpCaption();
  // The caption's first line is the summary; the lines that could not be read follow it.
  EXPECT_EQ(caption.substr(0, caption.find('\n')), "gdb dump, 32 bytes: 3 registers in it");
  EXPECT_NE(caption.find("\nLine 3: "), std::string::npos) << caption;

  Paste("nothing here is memory");
  ASSERT_EQ(Harness.Platform.Warnings.size(), 1u);
  EXPECT_EQ(Harness.Platform.Warnings[0].rfind("The memory dump could not be read. ", 0), 0u);
  EXPECT_EQ(ValueOf("GPIOA.ODR"), "0x00000003 differs") << "the dump before stays";

  // An empty clipboard is warned about as well, which makes the second warning.
  Harness.Platform.Clipboard.clear();
  Tree().OnPasteDump();
  EXPECT_EQ(Harness.Platform.Warnings.size(), 2u);
}

TEST_F(PeripheralsPageTest, TheByteOrderDecidesHowBytesMakeARegister) {
  Import();
  // The bytes 00 01 at LCKR's address make 0x0100 with the low byte first and 0x0001 with the high
  // byte first, so the two orders give different marks.
  Paste("0x4002001c:\t0x00\t0x01\t0x00\t0x00\n");
  EXPECT_EQ(ValueOf("GPIOA.LCKR"), "0x0100 reset") << "the device's order, little when unsaid";
  // The dump already held is read again in the new order; nothing is pasted a second time.
  Tree().OnByteOrder(TDumpByteOrder::Big);
  EXPECT_EQ(Tree().ByteOrder(), TDumpByteOrder::Big);
  EXPECT_EQ(ValueOf("GPIOA.LCKR"), "0x0001 differs");
  Tree().OnByteOrder(TDumpByteOrder::Little);
  EXPECT_EQ(ValueOf("GPIOA.LCKR"), "0x0100 reset");
}

TEST_F(PeripheralsPageTest, ARawDumpFileAsksForTheAddressOfItsFirstByte) {
  Import();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("port.bin"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The length is given because the bytes contain zeros, at which a plain C string would end. The
  // first four, low byte first, are 0xA8000001.
  file.write(QByteArray("\x01\x00\x00\xA8\x00\x00\x00\x00", 8));
  file.close();
  // The same dialog answer served the import above, so it may point to the dump only after that.
  Harness.Platform.OpenFileName = path;

  Tree().OnChoose(RowOf("GPIOB.ODR"));
  Form.mmDecodeMemoryDump.Click();
  EXPECT_EQ(Harness.Platform.TextBoxes,
            std::vector<std::string>{
                "Decode Memory Dump: Address of the dump's first byte: [0x40020400]"})
      << "the chosen register's peripheral is offered";
  // TextAnswer is still unset, which the fake platform treats as a cancelled box. No warning is
  // expected for that, so the next one is the first.
  EXPECT_FALSE(Tree().HasDump()) << "cancelled";

  Harness.Platform.TextAnswer = QStringLiteral("gpio");
  Form.mmDecodeMemoryDump.Click();
  ASSERT_EQ(Harness.Platform.Warnings.size(), 1u);
  EXPECT_EQ(Harness.Platform.Warnings[0], "\"gpio\" is not an address.");

  // Underscores may group the digits of an address. Eight bytes from 0x40020000 reach 0x40020007
  // and so cover MODER alone.
  Harness.Platform.TextAnswer = QStringLiteral("0x4002_0000");
  Form.mmDecodeMemoryDump.Click();
  EXPECT_EQ(Tree().DumpCaption(), "binary dump, 8 bytes: 1 register in it");
  EXPECT_EQ(ValueOf("GPIOA.MODER"), "0xA8000001 differs");
  EXPECT_EQ(ValueOf("GPIOA.ODR"), "not in the dump") << "only half of it is there";
}

TEST_F(PeripheralsPageTest, AFileThatIsNoDeviceIsReportedAndTheOpenDeviceStays) {
  Import();
  Harness.Platform.OpenFileName = DataFile("entities.svd");
  Import();
  ASSERT_EQ(Harness.Platform.Warnings.size(), 1u);
  EXPECT_EQ(Harness.Platform.Warnings[0].rfind("The registers could not be imported. ", 0), 0u);
  EXPECT_EQ(Tree().Caption(), "PAGE32: 3 peripherals, 13 registers");
  // The file name must stay with the device that is still open, not move to the one that failed.
  EXPECT_EQ(Form.TreePeripherals.DeviceFile(), DataFile("peripherals.svd"));

  // An empty file name is how the fake dialog cancels; it must add no warning to the one before.
  Harness.Platform.OpenFileName.clear();
  Import();
  EXPECT_EQ(Harness.Platform.Warnings.size(), 1u) << "cancelled";
}

}  // namespace
