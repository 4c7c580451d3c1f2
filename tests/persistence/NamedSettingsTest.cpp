/*
 * Checks settings kept by name, one key=value line each, first on bytes alone and then through
 * whole starts and closes of the program. The tests without a fixture cover texts that must
 * survive the line format and lines that cannot be used. The fixture tests meet at quorvel.conf in
 * the data folder: a test or a close writes it, and the next start turns it into form state. A
 * session therefore has to be closed before its changes are looked for in the file.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "DataFolderFixture.h"
#include "persistence/NamedSettings.h"

namespace {

TEST(NamedSettingsFile, KeepsEveryTextThroughItsLine) {
  // Key2 must get "a=b=c" back whole although "=" also ends the key. The last text is a backslash
  // and an n, which must not come back as a break, so backslashes need escaping as much as breaks
  // do.
  const QString texts[] = {"",
                           "plain",
                           "a=b=c",
                           "back\\slash\\",
                           "two\nlines\r\n",
                           " edges ",
                           QString::fromUtf8("Ω 漢字"),
                           "\\n is not a break"};
  TNamedSettings settings;
  int key = 0;
  for (const QString& text : texts) settings.SetText(QString("Key%1").arg(key++), text);
  const QByteArray bytes = settings.ToFile();
  // Key4 holds two line feeds of its own. Written raw they would make 10 for the 8 texts, so a
  // count of 8 shows that breaks are escaped and that the empty text has its line too.
  EXPECT_EQ(bytes.count('\n'), std::size(texts)) << "one line per key";
  const TNamedSettings read = TNamedSettings::FromFile(bytes);
  key = 0;
  // The fallback "-" is none of the texts, so a lost key shows as a mismatch, even the one whose
  // text is empty.
  for (const QString& text : texts) EXPECT_EQ(read.Text(QString("Key%1").arg(key++), "-"), text);
}

// A line that cannot be used costs only itself, and the lines after it still count. Of two lines
// for one key the last wins.
TEST(NamedSettingsFile, ReadsWhatItCanAndLeavesTheRest) {
  const TNamedSettings read = TNamedSettings::FromFile(
      "no equals sign\r\n=no key\nWidth = 12 \r\nName=first\nName=last\nBad=12x\nBig=99999999999\n"
      "Tail=ends in \\");
  EXPECT_EQ(read.Text("no equals sign", "-"), "-");
  EXPECT_EQ(read.Text("", "-"), "-");
  EXPECT_EQ(read.Integer("Width", 0), 12);
  EXPECT_EQ(read.Text("Name", "-"), "last");
  EXPECT_EQ(read.Integer("Bad", 7), 7);
  // 99999999999 is more than 2147483647, the most a 32-bit int holds, so the fallback 7 comes back
  // rather than a wrapped or clipped number.
  EXPECT_EQ(read.Integer("Big", 7), 7);
  EXPECT_EQ(read.Integer("Missing", 7), 7);
  EXPECT_EQ(read.Text("Tail", "-"), "ends in \\");
  // The size 3 is given because the last byte is zero, where a plain C string would end.
  EXPECT_EQ(TNamedSettings::FromFile(QByteArray("\xff\xfe\x00", 3)).Text("x", "-"), "-");
}

using NamedSettingsAcrossStarts = DataFolderFixture;

TEST_F(NamedSettingsAcrossStarts, TheHeightComesBackAndUnknownKeysStay) {
  WriteFile("quorvel.conf", "FromANewerVersion=kept as it was\n");
  {
    auto harness = Start();
    EXPECT_EQ(harness->Form.Height, 0) << "a first start asks for the least height";
    harness->Form.Height = 640;
    Close(*harness);
    EXPECT_TRUE(harness->Platform.Warnings.empty());
  }
  // The unknown key is sorted in among the known ones, "Fi" before "Fr", so a setting this program
  // does not understand survives its save.
  EXPECT_EQ(ReadFile("quorvel.conf"),
            "DeviceFile=\nFieldLayout=\nFromANewerVersion=kept as it was\nImportFolder=\n"
            "WindowHeight=640\n");
  EXPECT_EQ(SavedEntries(), FirstRunEntries()) << "the numbered entries keep their format";

  auto harness = Start();
  EXPECT_EQ(harness->Form.Height, 640);
}

// The open device is kept by name, and read again only when its page is first shown; one that
// no longer reads is forgotten without a warning, its page saying why.
TEST_F(NamedSettingsAcrossStarts, TheOpenDeviceIsReopenedWhenItsPageShows) {
  const QString device = QStringLiteral(QUORVEL_TEST_DATA "/svd/peripherals.svd");
  {
    auto harness = Start();
    harness->Platform.OpenFileName = device;
    harness->Form.mmImportRegisters.Click();
    // Leaving another page in front lets the next start come up without the peripherals page,
    // whose showing would read the device at once.
    harness->Form.PageControlMemo.SetActivePageIndex(0);
    Close(*harness);
  }
  EXPECT_TRUE(ReadFile("quorvel.conf").startsWith("DeviceFile=" + device.toUtf8() + "\n"))
      << "the keys in order of their names";
  EXPECT_EQ(SavedEntries(), FirstRunEntries()) << "the numbered entries know nothing of it";
  {
    auto harness = Start();
    TFormMain& form = harness->Form;
    EXPECT_TRUE(form.TreePeripherals.Rows().empty()) << "not read at the start";
    // The kept name alone enables the dump command, as the tree is still empty here.
    EXPECT_TRUE(form.mmDecodeMemoryDump.Enabled());
    form.PageControlMemo.SetActivePageIndex(TFormMain::PeripheralsPage);
    EXPECT_EQ(form.TreePeripherals.Rows().size(), 18u);
    EXPECT_TRUE(harness->Platform.Warnings.empty());
    Close(*harness);
  }

  // A file that is no device, opened before the restored one was read, leaves that one to be
  // read.
  {
    auto harness = Start();
    harness->Platform.OpenFileName = QStringLiteral(QUORVEL_TEST_DATA "/svd/entities.svd");
    harness->Form.mmImportRegisters.Click();
    EXPECT_EQ(harness->Platform.Warnings.size(), 1u);
    harness->Form.PageControlMemo.SetActivePageIndex(TFormMain::PeripheralsPage);
    EXPECT_EQ(harness->Form.TreePeripherals.Rows().size(), 18u);
    Close(*harness);
  }

  WriteFile("quorvel.conf", "DeviceFile=" + Desktop.filePath("gone.svd").toUtf8() + "\n");
  auto harness = Start();
  harness->Form.PageControlMemo.SetActivePageIndex(TFormMain::PeripheralsPage);
  EXPECT_TRUE(harness->Platform.Warnings.empty());
  EXPECT_TRUE(harness->Form.TreePeripherals.Rows().empty());
  EXPECT_EQ(harness->Form.TreePeripherals.Caption().rfind("The device description ", 0), 0u);
  EXPECT_FALSE(harness->Form.mmDecodeMemoryDump.Enabled());
  // The next start shows another page, so that its device waits to be read.
  harness->Form.PageControlMemo.SetActivePageIndex(0);
  Close(*harness);
  EXPECT_TRUE(ReadFile("quorvel.conf").startsWith("DeviceFile=\n"));

  // A dump asked for before the page showed finds the device gone, and says so.
  WriteFile("quorvel.conf", "DeviceFile=" + Desktop.filePath("gone.svd").toUtf8() + "\n");
  harness = Start();
  harness->Form.mmDecodeMemoryDump.Click();
  // An assertion that ends the test, because the next line indexes the first warning.
  ASSERT_EQ(harness->Platform.Warnings.size(), 1u);
  EXPECT_EQ(harness->Platform.Warnings[0].rfind("The device description ", 0), 0u);
  Close(*harness);
}

TEST_F(NamedSettingsAcrossStarts, AHeightOffTheScreenIsHeldToIt) {
  const struct {
    const char* Stored;
    int Height;
  } cases[] = {{"WindowHeight=5000\n", 768}, {"WindowHeight=-3\n", 0}, {"WindowHeight=tall", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored);
    WriteFile("quorvel.conf", c.Stored);
    // With false the harness leaves FormCreate to the caller, so the screen height can be set
    // before the stored height is held to it: 5000 becomes 768 and -3 becomes 0.
    auto harness = std::make_unique<THarness>(Desktop.path(), false);
    harness->Platform.ScreenSize[1] = 768;
    harness->Form.FormCreate();
    EXPECT_EQ(harness->Form.Height, c.Height);
    EXPECT_TRUE(harness->Platform.Warnings.empty());
  }
}

TEST_F(NamedSettingsAcrossStarts, AFileThatCannotBeReadIsTheSettingsWarningAndIsMovedAside) {
  // A folder under the file's name cannot be read as a file whatever the user's rights are.
  ASSERT_TRUE(QDir().mkpath(FilePath("quorvel.conf")));
  auto harness = Start();
  ASSERT_EQ(harness->Platform.Warnings.size(), 1u);
  const QString aside = SetAsidePath("quorvel.conf");
  ExpectSetAsideWarning(harness->Platform.Warnings[0], "Unknown error loading settings.", aside);
  Close(*harness);
  // Still one warning: with the folder moved aside, the close could write a new file under the
  // name.
  EXPECT_EQ(harness->Platform.Warnings.size(), 1u);
  EXPECT_TRUE(QFileInfo(aside).isDir());
  EXPECT_TRUE(QFileInfo(FilePath("quorvel.conf")).isFile());
  EXPECT_EQ(SavedEntries(), FirstRunEntries()) << "the numbered entries are still saved";
}

}  // namespace
