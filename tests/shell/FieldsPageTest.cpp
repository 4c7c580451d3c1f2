#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "Harness.h"
#include "fields/LayoutFolder.h"
#include "number/MachineBits.h"
#include "shell/FieldsPage.h"

namespace {

constexpr const char* ControlRegister =
    "# timer control\n"
    "CEN   0      Counter enable | 0=stopped 1=counting\n"
    "MODE  6..4   Mode select | 0=off 1=slow 2=fast\n"
    "PSC   23..16 Prescaler\n"
    "TOP   63     Top bit\n";

class FieldsPageTest : public ::testing::Test {
 protected:
  FieldsPageTest() {
    Harness.Form.PageControlMemo.SetActivePageIndex(TFormMain::FieldsPage);
    EXPECT_TRUE(Folder().Write(QStringLiteral("Timer"), ControlRegister));
  }
  TLayoutFolder Folder() const { return TLayoutFolder(Harness.App.DataPath->Path()); }
  TFieldTable& Table() { return Form.TableFields; }
  // The rows as "name bits hex decimal meaning", a gap as "- bits".
  std::vector<std::string> RowTexts() {
    std::vector<std::string> texts;
    for (const TFieldRow& row : Table().Rows())
      texts.push_back(row.Name.empty()
                          ? "- " + row.Bits
                          : row.Name + " " + row.Bits + " " + row.Hex + " " + row.Decimal + " " +
                                row.Meaning + (row.AboveWidth ? " above" : ""));
    return texts;
  }
  int RowOf(const std::string& name) {
    for (std::size_t i = 0; i < Table().Rows().size(); ++i)
      if (Table().Rows()[i].Name == name) return static_cast<int>(i);
    return -1;
  }
  void SetField(const std::string& name, const std::string& text) {
    Harness.Platform.Calls.clear();
    Table().OnSetField(RowOf(name), text);
  }

  THarness Harness;
  TFormMain& Form = Harness.Form;
};

TEST_F(FieldsPageTest, AChosenLayoutShowsItsFieldsWithGapsAndFollowsTheValue) {
  Harness.SelectWidth(32);
  Harness.SetValue(BitTextOf(0x00120021, 32));
  Table().OnChoose(QStringLiteral("Timer"));
  EXPECT_EQ(Table().Layouts(), QStringList{QStringLiteral("Timer")});
  EXPECT_EQ(Table().Active(), QStringLiteral("Timer"));
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{
                            "TOP 63 0x0 0  above", "- 31..24", "PSC 23..16 0x12 18 ", "- 15..7",
                            "MODE 6..4 0x2 2 fast", "- 3..1", "CEN 0 0x1 1 counting"}));
  Harness.Click(Form.Bit(0));
  EXPECT_EQ(RowTexts()[6], "CEN 0 0x0 0 stopped");
}

TEST_F(FieldsPageTest, TheHiddenPageIsNotWrittenUntilItShows) {
  Table().OnChoose(QStringLiteral("Timer"));
  const std::vector<TFieldRow> before = Table().Rows();
  Form.PageControlMemo.SetActivePageIndex(0);
  Harness.Click(Form.Bit(0));
  EXPECT_EQ(Table().Rows(), before);
  Form.PageControlMemo.SetActivePageIndex(TFormMain::FieldsPage);
  EXPECT_NE(Table().Rows(), before);
}

// Setting a field at every width and sign mode: exactly its bits change, the decimal box reads
// the new value in the sign mode, the log follows, and one undo takes it back.
TEST_F(FieldsPageTest, SettingAFieldChangesOnlyItsBitsAsOneUndoStep) {
  Table().OnChoose(QStringLiteral("Timer"));
  Harness.SelectOutput('D');
  for (const int width : {4, 8, 16, 32, 64}) {
    for (const bool isSigned : {false, true}) {
      SCOPED_TRACE(std::to_string(width) + (isSigned ? " signed" : " unsigned"));
      Harness.SelectWidth(width);
      Harness.SelectSigned(isSigned);
      const std::string ones(static_cast<std::size_t>(width), '1');
      Harness.SetValue(ones);
      SetField("CEN", "stopped");
      const std::string expected = ones.substr(0, ones.size() - 1) + "0";
      EXPECT_EQ(Harness.Bits(), expected);
      EXPECT_EQ(Form.EditDec.Text(), isSigned ? "-2" : std::to_string(ValueOfBitText(expected)));
      EXPECT_EQ(Form.MemoOut.GetLine(Form.MemoOut.LineCount() - 1), "  " + Form.EditDec.Text());
      if (width == 64) {
        SetField("TOP", "0");
        EXPECT_EQ(Harness.Bits(), "0" + expected.substr(1));
        EXPECT_EQ(Form.EditDec.Text(), std::to_string(ValueOfBitText("0" + expected.substr(1))));
        Form.mmUndo.Click();
      }
      Form.mmUndo.Click();
      EXPECT_EQ(Harness.Bits(), ones);
      if (width >= 8) {
        SetField("MODE", "0b101");
        EXPECT_EQ(ValueOfBitText(Harness.Bits()) & 0x70, 0x50u);
        EXPECT_EQ(ValueOfBitText(Harness.Bits()) | 0x70, ValueOfBitText(ones));
      }
    }
  }
}

TEST_F(FieldsPageTest, AValueThatDoesNotFitIsRefusedWithTheReasonAsAPasteIs) {
  Table().OnChoose(QStringLiteral("Timer"));
  Harness.SelectWidth(8);
  Harness.SetValue("00000001");
  const struct {
    const char* Field;
    const char* Typed;
    const char* Reason;
  } cases[] = {
      {"MODE", "8", "  8 needs 4 bits; MODE has 3"},
      {"MODE", "medium", "  \"medium\" is not a number"},
      {"MODE", "-1", "  MODE holds no negative values"},
      {"PSC", "1", "  PSC (23..16) lies above the 8-bit width"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    SetField(c.Field, c.Typed);
    EXPECT_EQ(Harness.Bits(), "00000001");
    EXPECT_EQ(Form.StatusPaneMain.Caption(), c.Reason);
    EXPECT_EQ(Harness.Platform.Calls, (std::vector<std::string>{"RepaintNow StatusPaneMain"}));
    EXPECT_EQ(Form.StatusPaneMain.FillColor(), clRed);
  }
}

TEST_F(FieldsPageTest, HoverNamesTheFieldsOfACellOnlyWhileALayoutIsActive) {
  Harness.SelectWidth(32);
  Harness.App.Actions->ShowRangeText();
  const std::string range = Form.StatusPaneMain.Caption();
  Form.Bit(5).MouseEnter();
  EXPECT_EQ(Form.StatusPaneMain.Caption(), range);
  Form.Bit(5).MouseLeave();

  Table().OnChoose(QStringLiteral("Timer"));
  Form.Bit(5).MouseEnter();
  EXPECT_EQ(Form.StatusPaneMain.Caption(), "  Bit 5: MODE[1] (Mode select)");
  Form.Bit(5).MouseLeave();
  EXPECT_EQ(Form.StatusPaneMain.Caption(), range);
  Form.Hex(1).MouseEnter();
  EXPECT_EQ(Form.StatusPaneMain.Caption(), "  Bits 7..4: MODE (Mode select)");
  Form.Hex(1).MouseLeave();
  Form.Hex(4).MouseEnter();
  EXPECT_EQ(Form.StatusPaneMain.Caption(), "  Bits 19..16: PSC[3..0] (Prescaler)");
  Form.Hex(4).MouseLeave();
  Form.Oct(1).MouseEnter();
  EXPECT_EQ(Form.StatusPaneMain.Caption(), "  Bits 5..3: MODE[1..0] (Mode select)");
  Form.Oct(1).MouseLeave();
  Form.Bit(12).MouseEnter();
  EXPECT_EQ(Form.StatusPaneMain.Caption(), "  Bit 12: no field");
}

TEST_F(FieldsPageTest, NewRenameEditAndDeleteKeepTheFolderAndTheChooserInStep) {
  Table().OnNew(QStringLiteral("Status"));
  EXPECT_EQ(Table().Active(), QStringLiteral("Status"));
  ASSERT_TRUE(Table().Editing());
  EXPECT_NE(Table().EditText().find("# One field a line"), std::string::npos);

  Table().OnEditChanged("EN 0\nMODE 4..6\n");
  EXPECT_EQ(Table().Problems(),
            (std::vector<TLayoutProblem>{{2, "4..6: the high bit comes first, 6..4"}}));
  Table().OnApplyEdit("EN 0 Enable\nMODE 4..6\n");
  EXPECT_FALSE(Table().Editing());
  EXPECT_EQ(Harness.App.Fields->Layout().Fields.size(), 1u) << "the rest of the layout still works";
  EXPECT_EQ(Table().Problems().size(), 1u);

  Table().OnRename(QStringLiteral("Timer"));
  ASSERT_EQ(Harness.Platform.Warnings.size(), 1u);
  EXPECT_EQ(Harness.Platform.Warnings[0], "A layout named \"Timer\" exists already.");
  Table().OnRename(QStringLiteral("a/b"));
  EXPECT_EQ(Harness.Platform.Warnings.size(), 2u);
  Table().OnRename(QStringLiteral("Status 2"));
  EXPECT_EQ(Table().Layouts(), (QStringList{"Status 2", "Timer"}));
  EXPECT_EQ(Table().Active(), QStringLiteral("Status 2"));

  Table().OnDelete();
  EXPECT_EQ(Table().Layouts(), QStringList{QStringLiteral("Timer")});
  EXPECT_TRUE(Table().Active().isEmpty());
  EXPECT_TRUE(Table().Rows().empty());
  EXPECT_FALSE(Form.mmCopyFieldsHeader.Enabled());
}

TEST_F(FieldsPageTest, AnUnreadableLayoutIsReportedAndNoneIsActive) {
  Table().OnChoose(QStringLiteral("Missing"));
  EXPECT_EQ(Harness.Platform.Warnings,
            std::vector<std::string>{"The layout \"Missing\" could not be read."});
  EXPECT_TRUE(Table().Active().isEmpty());
}

TEST_F(FieldsPageTest, CopyAsCHeaderPutsTheDefinesOnTheClipboard) {
  Table().OnChoose(QStringLiteral("Timer"));
  ASSERT_TRUE(Form.mmCopyFieldsHeader.Enabled());
  Form.mmCopyFieldsHeader.Click();
  EXPECT_EQ(Harness.Platform.Clipboard,
            "/* Timer */\n"
            "/* Counter enable */\n#define CEN_Pos 0U\n#define CEN_Msk (0x1UL << CEN_Pos)\n"
            "/* Mode select */\n#define MODE_Pos 4U\n#define MODE_Msk (0x7UL << MODE_Pos)\n"
            "/* Prescaler */\n#define PSC_Pos 16U\n#define PSC_Msk (0xFFUL << PSC_Pos)\n"
            "/* Top bit */\n#define TOP_Pos 63U\n#define TOP_Msk (0x1ULL << TOP_Pos)\n");
}

TEST_F(FieldsPageTest, ImportRegistersMakesTheChosenRegisterTheActiveLayout) {
  Form.PageControlMemo.SetActivePageIndex(0);
  Harness.Platform.OpenFileName = QStringLiteral(QUORVEL_TEST_DATA "/svd/timers.svd");
  Harness.Platform.RegisterChoice = "TIM3.CR2";
  Form.mmImportRegisters.Click();
  EXPECT_TRUE(Harness.Platform.Warnings.empty());
  EXPECT_EQ(Harness.Platform.OfferedRegisters.size(), 14u);
  EXPECT_EQ(Harness.Platform.Calls, std::vector<std::string>{"EndProgress"});
  EXPECT_EQ(Table().Active(), QStringLiteral("TIM3.CR2"));
  EXPECT_EQ(Form.PageControlMemo.ActivePageIndex(), TFormMain::FieldsPage);
  EXPECT_EQ(RowTexts().back(), "CEN 0 0x1 1 Enabled");
  std::string stored;
  ASSERT_TRUE(Folder().Read(QStringLiteral("TIM3.CR2"), stored));
  EXPECT_EQ(stored.substr(0, 46), "CEN  0     Counter enable | 0=Disabled 1=Enabl");

  Harness.Platform.RegisterChoice.clear();
  Table().OnChoose(QString());
  Form.mmImportRegisters.Click();
  EXPECT_TRUE(Table().Active().isEmpty()) << "no register chosen, nothing imported";
}

// The dialog starts in the folder of the file imported last, also after a restart; a
// cancelled dialog leaves the folder as it was.
TEST(ImportFolderTest, TheNextImportStartsWhereTheLastFileWas) {
  QTemporaryDir folder;
  const QString svd = QStringLiteral(QUORVEL_TEST_DATA "/svd");
  {
    THarness first(folder.path(), true);
    first.Form.mmImportRegisters.Click();
    first.Platform.OpenFileName = svd + QStringLiteral("/timers.svd");
    first.Form.mmImportRegisters.Click();
    first.Platform.OpenFileName.clear();
    first.Form.mmImportRegisters.Click();
    EXPECT_EQ(first.Platform.OpenFolders, (std::vector<QString>{QString(), QString(), svd}));
  }
  THarness next(folder.path(), true);
  next.Form.mmImportRegisters.Click();
  EXPECT_EQ(next.Platform.OpenFolders, std::vector<QString>{svd});
}

TEST_F(FieldsPageTest, AnUnreadableDeviceDescriptionIsReportedWithItsReason) {
  Harness.Platform.OpenFileName = QStringLiteral(QUORVEL_TEST_DATA "/svd/entities.svd");
  Harness.Platform.RegisterChoice = "TIM2.CR1";
  Form.mmImportRegisters.Click();
  ASSERT_EQ(Harness.Platform.Warnings.size(), 1u);
  EXPECT_EQ(Harness.Platform.Warnings[0].substr(0, 70),
            "The registers could not be imported. The file declares a document type");
  EXPECT_TRUE(Harness.Platform.OfferedRegisters.empty());
}

}  // namespace
