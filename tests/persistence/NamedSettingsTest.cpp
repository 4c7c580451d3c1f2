#include <gtest/gtest.h>

#include <QDir>

#include "DataFolderFixture.h"
#include "persistence/NamedSettings.h"

namespace {

TEST(NamedSettingsFile, KeepsEveryTextThroughItsLine) {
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
  EXPECT_EQ(bytes.count('\n'), std::size(texts)) << "one line per key";
  const TNamedSettings read = TNamedSettings::FromFile(bytes);
  key = 0;
  for (const QString& text : texts) EXPECT_EQ(read.Text(QString("Key%1").arg(key++), "-"), text);
}

TEST(NamedSettingsFile, ReadsWhatItCanAndLeavesTheRest) {
  const TNamedSettings read = TNamedSettings::FromFile(
      "no equals sign\r\n=no key\nWidth = 12 \r\nName=first\nName=last\nBad=12x\nBig=99999999999\n"
      "Tail=ends in \\");
  EXPECT_EQ(read.Text("no equals sign", "-"), "-");
  EXPECT_EQ(read.Text("", "-"), "-");
  EXPECT_EQ(read.Integer("Width", 0), 12);
  EXPECT_EQ(read.Text("Name", "-"), "last");
  EXPECT_EQ(read.Integer("Bad", 7), 7);
  EXPECT_EQ(read.Integer("Big", 7), 7);
  EXPECT_EQ(read.Integer("Missing", 7), 7);
  EXPECT_EQ(read.Text("Tail", "-"), "ends in \\");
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
  EXPECT_EQ(ReadFile("quorvel.conf"),
            "FieldLayout=\nFromANewerVersion=kept as it was\nImportFolder=\nWindowHeight=640\n");
  EXPECT_EQ(SavedEntries(), FirstRunEntries()) << "the numbered entries keep their format";

  auto harness = Start();
  EXPECT_EQ(harness->Form.Height, 640);
}

TEST_F(NamedSettingsAcrossStarts, AHeightOffTheScreenIsHeldToIt) {
  const struct {
    const char* Stored;
    int Height;
  } cases[] = {{"WindowHeight=5000\n", 768}, {"WindowHeight=-3\n", 0}, {"WindowHeight=tall", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Stored);
    WriteFile("quorvel.conf", c.Stored);
    auto harness = std::make_unique<THarness>(Desktop.path(), false);
    harness->Platform.ScreenSize[1] = 768;
    harness->Form.FormCreate();
    EXPECT_EQ(harness->Form.Height, c.Height);
    EXPECT_TRUE(harness->Platform.Warnings.empty());
  }
}

TEST_F(NamedSettingsAcrossStarts, AFileThatCannotBeReadIsTheSettingsWarning) {
  ASSERT_TRUE(QDir().mkpath(FilePath("quorvel.conf")));
  auto harness = Start();
  EXPECT_EQ(harness->Platform.Warnings,
            (std::vector<std::string>{"Unknown error loading settings."}));
  Close(*harness);
  EXPECT_EQ(harness->Platform.Warnings,
            (std::vector<std::string>{"Unknown error loading settings.",
                                      "Unknown error saving settings."}));
  EXPECT_EQ(SavedEntries(), FirstRunEntries()) << "the numbered entries are still saved";
}

}  // namespace
