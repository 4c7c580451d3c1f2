/*
 * Drives the fields page of the main form without a real screen: the harness's platform object
 * supplies the answers to name and confirmation boxes and records what was asked, warned and
 * repainted. Each fixture test starts with the fields page in front and the layout Timer stored
 * but not chosen, so a test that needs its fields calls OnChoose first. The tests then act through
 * the table's handlers, the digit cells or the menus, and compare rows, bits, status text and
 * recorded calls. Rows are flattened to text so that a failure prints readable lines. The import
 * test stands outside the fixture, since it needs two harnesses on one folder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "Harness.h"
#include "fields/FloatLayouts.h"
#include "fields/LayoutFolder.h"
#include "number/MachineBits.h"
#include "shell/FieldsPage.h"

namespace {

// The bits are picked for the tests: CEN fits even the 4-bit width, MODE needs 8 bits, PSC needs
// more than 16, and TOP is within the width only at 64. Between them lie the gaps 3..1, 15..7 and
// 31..24 that the row tests expect. RequestsDuringAnEditAreRefusedWithoutAsking compares the
// editor's text with this string exactly, so its comment line and spacing count too.
constexpr const char* ControlRegister =
    "# timer control\n"
    "CEN   0      Counter enable | 0=stopped 1=counting\n"
    "MODE  6..4   Mode select | 0=off 1=slow 2=fast\n"
    "PSC   23..16 Prescaler\n"
    "TOP   63     Top bit\n";

class FieldsPageTest : public ::testing::Test {
 protected:
  FieldsPageTest() {
    // The page has to be in front, because a hidden page keeps its old rows, as
    // TheHiddenPageIsNotWrittenUntilItShows checks.
    Harness.Form.PageControlMemo.SetActivePageIndex(TFormMain::FieldsPage);
    // A fatal ASSERT returns from the function it stands in, which a constructor does not allow,
    // so this is an EXPECT and the test runs on after a failure.
    EXPECT_TRUE(Folder().Write(QStringLiteral("Timer"), ControlRegister));
  }
  // Built on the program's own data path, so the tests write to and look into the folder that the
  // page itself uses.
  TLayoutFolder Folder() const { return TLayoutFolder(Harness.App.DataPath->Path()); }
  TFieldTable& Table() { return Form.TableFields; }
  // The rows as "name bits hex decimal meaning", a gap as "- bits", and one that holds set
  // bits as "- bits hex decimal meaning set".
  std::vector<std::string> RowTexts() {
    // An empty Meaning still leaves its separating space: PSC reads "PSC 23..16 0x12 18 " and TOP
    // above the width has two spaces before "above". A marked gap ends in "reserved, set set",
    // where the first "set" belongs to the Meaning and the last one stands for the ReservedSet
    // flag.
    std::vector<std::string> texts;
    for (const TFieldRow& row : Table().Rows())
      texts.push_back(row.Name.empty()
                          ? "- " + row.Bits +
                                (row.ReservedSet ? " " + row.Hex + " " + row.Decimal + " " +
                                                       row.Meaning + " set"
                                                 : "")
                          : row.Name + " " + row.Bits + " " + row.Hex + " " + row.Decimal + " " +
                                row.Meaning + (row.AboveWidth ? " above" : ""));
    return texts;
  }
  int RowOf(const std::string& name) {
    // Looked up at each use, because the rows depend on the layout and the width. Gaps have empty
    // names, so a field's name cannot hit one; an absent name gives -1, which SetField passes on
    // as it is.
    for (std::size_t i = 0; i < Table().Rows().size(); ++i)
      if (Table().Rows()[i].Name == name) return static_cast<int>(i);
    return -1;
  }
  // The New and Rename buttons with the name typed into the box they open; Delete answered.
  void New(const QString& name) {
    // The answer must be in place before the handler runs, since the box is opened and answered
    // within the call.
    Harness.Platform.TextAnswer = name;
    Table().OnNew();
  }
  void Rename(const QString& name) {
    Harness.Platform.TextAnswer = name;
    Table().OnRename();
  }
  void Delete(bool confirmed) {
    Harness.Platform.Confirms = confirmed;
    Table().OnDelete();
  }
  void SetField(const std::string& name, const std::string& text) {
    // Cleared first, so that Calls afterwards holds only what this one entry caused; the refusal
    // test compares the whole list.
    Harness.Platform.Calls.clear();
    Table().OnSetField(RowOf(name), text);
  }

  // Must stay declared before Form: members are initialised in the order of declaration, and Form
  // binds to a part of Harness.
  THarness Harness;
  TFormMain& Form = Harness.Form;
};

TEST_F(FieldsPageTest, AChosenLayoutShowsItsFieldsWithGapsAndFollowsTheValue) {
  Harness.SelectWidth(32);
  // 0x00120021 holds 0x12 = 18 in bits 23..16, and its low byte 0010 0001 gives MODE 010 = 2,
  // "fast", and CEN 1, "counting". The gaps are all zero.
  Harness.SetValue(BitTextOf(0x00120021, 32));
  Table().OnChoose(QStringLiteral("Timer"));
  EXPECT_EQ(Table().Layouts(), QStringList{QStringLiteral("Timer")} + TFloatLayouts::Names());
  EXPECT_TRUE(Table().ActiveIsStored());
  EXPECT_EQ(Table().Active(), QStringLiteral("Timer"));
  // Rows run from the highest bit down. TOP is listed although it lies above the 32-bit width, but
  // the gap 62..32 gets no row: gaps are shown only within the width.
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{
                            "TOP 63 0x0 0  above", "- 31..24", "PSC 23..16 0x12 18 ", "- 15..7",
                            "MODE 6..4 0x2 2 fast", "- 3..1", "CEN 0 0x1 1 counting"}));
  // The click turns bit 0 from 1 to 0, and the last row must follow without the layout being
  // chosen again.
  Harness.Click(Form.Bit(0));
  EXPECT_EQ(RowTexts()[6], "CEN 0 0x0 0 stopped");
}

// A set bit that no field holds is shown with its gap's value and marked, at any place in the
// word; a gap of zeros stays plain.
TEST_F(FieldsPageTest, AGapHoldingSetBitsShowsItsValueAndIsMarked) {
  Harness.SelectWidth(32);
  Table().OnChoose(QStringLiteral("Timer"));
  struct TCase {
    const char* Name;
    std::uint64_t Value;
    std::vector<std::string> Gaps;
  };
  // A gap's value is read from its own lowest bit, with as many hex digits as its size needs. In
  // 0x00000100 bit 8 is the second bit of 15..7, so the nine-bit gap reads 0x002. In 0xFF00FF8E
  // the three gaps are all ones and every field is zero.
  const TCase cases[] = {
      {"no reserved bit", 0x00120021, {"- 31..24", "- 15..7", "- 3..1"}},
      {"the highest bit of the width",
       0x80000000,
       {"- 31..24 0x80 128 reserved, set set", "- 15..7", "- 3..1"}},
      {"one bit of a wide gap",
       0x00000100,
       {"- 31..24", "- 15..7 0x002 2 reserved, set set", "- 3..1"}},
      {"every gap",
       0xFF00FF8E,
       {"- 31..24 0xFF 255 reserved, set set", "- 15..7 0x1FF 511 reserved, set set",
        "- 3..1 0x7 7 reserved, set set"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Harness.SetValue(BitTextOf(c.Value, 32));
    std::vector<std::string> gaps;
    for (const std::string& text : RowTexts())
      if (text.rfind("- ", 0) == 0) gaps.push_back(text);
    EXPECT_EQ(gaps, c.Gaps);
  }
}

TEST_F(FieldsPageTest, TheHiddenPageIsNotWrittenUntilItShows) {
  Table().OnChoose(QStringLiteral("Timer"));
  // A copy, not a reference, so that it keeps the old rows to compare with after the page has been
  // written again.
  const std::vector<TFieldRow> before = Table().Rows();
  Form.PageControlMemo.SetActivePageIndex(0);
  // Bit 0 is CEN, so the value does change a row's text. Nothing else changes afterwards, so the
  // difference seen at the end comes from showing the page.
  Harness.Click(Form.Bit(0));
  EXPECT_EQ(Table().Rows(), before);
  Form.PageControlMemo.SetActivePageIndex(TFormMain::FieldsPage);
  EXPECT_NE(Table().Rows(), before);
}

// Setting a field at every width and sign mode: exactly its bits change, the decimal box reads
// the new value in the sign mode, the log follows, and one undo takes it back.
TEST_F(FieldsPageTest, SettingAFieldChangesOnlyItsBitsAsOneUndoStep) {
  Table().OnChoose(QStringLiteral("Timer"));
  // Decimal output makes the log's last line the decimal value after two spaces, which is compared
  // with the decimal box below.
  Harness.SelectOutput('D');
  for (const int width : {4, 8, 16, 32, 64}) {
    for (const bool isSigned : {false, true}) {
      SCOPED_TRACE(std::to_string(width) + (isSigned ? " signed" : " unsigned"));
      Harness.SelectWidth(width);
      Harness.SelectSigned(isSigned);
      // Starting from all ones, a bit cleared by mistake outside the field would show. Clearing
      // CEN leaves 1...10, which is -2 in signed mode at every width.
      const std::string ones(static_cast<std::size_t>(width), '1');
      Harness.SetValue(ones);
      SetField("CEN", "stopped");
      const std::string expected = ones.substr(0, ones.size() - 1) + "0";
      EXPECT_EQ(Harness.Bits(), expected);
      EXPECT_EQ(Form.EditDec.Text(), isSigned ? "-2" : std::to_string(ValueOfBitText(expected)));
      EXPECT_EQ(Form.MemoOut.GetLine(Form.MemoOut.LineCount() - 1), "  " + Form.EditDec.Text());
      // TOP is within the width only here. Clearing it makes the value positive in signed mode
      // too, so one unsigned text serves both modes. This step has its own undo, so that the next
      // undo takes back the CEN change.
      if (width == 64) {
        SetField("TOP", "0");
        EXPECT_EQ(Harness.Bits(), "0" + expected.substr(1));
        EXPECT_EQ(Form.EditDec.Text(), std::to_string(ValueOfBitText("0" + expected.substr(1))));
        Form.mmUndo.Click();
      }
      Form.mmUndo.Click();
      EXPECT_EQ(Harness.Bits(), ones);
      // At width 4 MODE lies above the width and would be refused.
      if (width >= 8) {
        SetField("MODE", "0b101");
        // 0b101 is 5, and 5 shifted to bits 6..4 is 0x50 under the mask 0x70. Filling the mask
        // with ones again must give the starting value, which proves that no other bit moved.
        EXPECT_EQ(ValueOfBitText(Harness.Bits()) & 0x70, 0x50u);
        EXPECT_EQ(ValueOfBitText(Harness.Bits()) | 0x70, ValueOfBitText(ones));
      }
    }
  }
}

TEST_F(FieldsPageTest, AValueThatDoesNotFitIsRefusedWithTheReasonAsAPasteIs) {
  Table().OnChoose(QStringLiteral("Timer"));
  Harness.SelectWidth(8);
  // A value other than zero, so that a refused entry that cleared the bits would be noticed.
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
    // The repaint of the status pane is the only platform call: a refusal opens no box.
    EXPECT_EQ(Harness.Platform.Calls, (std::vector<std::string>{"RepaintNow StatusPaneMain"}));
    EXPECT_EQ(Form.StatusPaneMain.FillColor(), clRed);
  }
}

TEST_F(FieldsPageTest, HoverNamesTheFieldsOfACellOnlyWhileALayoutIsActive) {
  Harness.SelectWidth(32);
  Harness.App.Actions->ShowRangeText();
  // The text the pane shows at rest. Hovering without a layout must leave it alone, and leaving a
  // cell must bring it back.
  const std::string range = Form.StatusPaneMain.Caption();
  Form.Bit(5).MouseEnter();
  EXPECT_EQ(Form.StatusPaneMain.Caption(), range);
  Form.Bit(5).MouseLeave();

  Table().OnChoose(QStringLiteral("Timer"));
  Form.Bit(5).MouseEnter();
  // The index counts from the field's low bit: bit 5 of MODE 6..4 is 5 - 4 = 1.
  EXPECT_EQ(Form.StatusPaneMain.Caption(), "  Bit 5: MODE[1] (Mode select)");
  Form.Bit(5).MouseLeave();
  EXPECT_EQ(Form.StatusPaneMain.Caption(), range);
  Form.Hex(1).MouseEnter();
  // Hex digit 1 covers bits 7..4 and so the whole of MODE, which is why no index is given; bit 7
  // belongs to no field and is passed over. Digit 4 below holds only the low four bits of PSC, and
  // octal digit 1 the low two of MODE.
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
  // A new layout becomes active at once and opens in the editor with a starting text.
  New(QStringLiteral("Status"));
  EXPECT_EQ(Table().Active(), QStringLiteral("Status"));
  ASSERT_TRUE(Table().Editing());
  EXPECT_NE(Table().EditText().find("# One field a line"), std::string::npos);

  // Problems are reported while the text is still being typed, with lines counted from 1.
  Table().OnEditChanged("EN 0\nMODE 4..6\n");
  EXPECT_EQ(Table().Problems(),
            (std::vector<TLayoutProblem>{{2, "4..6: the high bit comes first, 6..4"}}));
  // Applying a text with a bad line is accepted: the editor closes, EN stays usable and the
  // problem stays listed. No warning box appears either, since the rename below expects its own to
  // be the first.
  Table().OnApplyEdit("EN 0 Enable\nMODE 4..6\n");
  EXPECT_FALSE(Table().Editing());
  EXPECT_EQ(Harness.App.Fields->Layout().Fields.size(), 1u) << "the rest of the layout still works";
  EXPECT_EQ(Table().Problems().size(), 1u);

  Rename(QStringLiteral("Timer"));
  ASSERT_EQ(Harness.Platform.Warnings.size(), 1u);
  EXPECT_EQ(Harness.Platform.Warnings[0], "A layout named \"Timer\" exists already.");
  // A name with a slash is refused as well. The active layout is still Status after both refusals,
  // and the third rename acts on it.
  Rename(QStringLiteral("a/b"));
  EXPECT_EQ(Harness.Platform.Warnings.size(), 2u);
  Rename(QStringLiteral("Status 2"));
  EXPECT_EQ(Table().Layouts(), (QStringList{"Status 2", "Timer"} + TFloatLayouts::Names()));
  EXPECT_EQ(Table().Active(), QStringLiteral("Status 2"));

  // Deleting the active layout leaves none active, so the rows go and the header command is
  // switched off, although Timer is still there.
  Delete(true);
  EXPECT_EQ(Table().Layouts(), QStringList{QStringLiteral("Timer")} + TFloatLayouts::Names());
  EXPECT_TRUE(Table().Active().isEmpty());
  EXPECT_TRUE(Table().Rows().empty());
  EXPECT_FALSE(Form.mmCopyFieldsHeader.Enabled());
}

// Which buttons the page takes, in each state the page can be in.
TEST_F(FieldsPageTest, WhatThePageTakesFollowsTheActiveLayoutAndTheEdit) {
  // Puts the three answers into one string, so each state is checked by one comparison and a
  // failure shows which of them differ.
  const auto takes = [this] {
    return std::string(Table().CanChoose() ? "choose " : "") + (Table().CanCreate() ? "new " : "") +
           (Table().CanChangeActive() ? "change" : "");
  };
  EXPECT_EQ(takes(), "choose new ") << "no layout active";
  Table().OnChoose(QStringLiteral("Timer"));
  EXPECT_EQ(takes(), "choose new change") << "a layout active";
  Table().OnEdit();
  ASSERT_TRUE(Table().Editing());
  EXPECT_EQ(takes(), "") << "while its text is edited";
  Table().OnCancelEdit();
  EXPECT_EQ(takes(), "choose new change") << "after the edit";
}

// While a layout's text is edited, no other layout is made, chosen, renamed or deleted, and
// the editor keeps its text; no box is opened for a request the page does not take.
TEST_F(FieldsPageTest, RequestsDuringAnEditAreRefusedWithoutAsking) {
  Table().OnChoose(QStringLiteral("Timer"));
  Table().OnEdit();
  // The typed text does not replace what EditText gives: at the end it is still the text the edit
  // began with, which also shows that the second OnEdit did not start over.
  Table().OnEditChanged("CEN 0\n");
  New(QStringLiteral("Other"));
  Rename(QStringLiteral("Other"));
  Delete(true);
  Table().OnChoose(QString());
  Table().OnEdit();
  // New, Rename and Delete each had an answer ready, so empty lists mean that the page refused
  // before asking.
  EXPECT_TRUE(Harness.Platform.TextBoxes.empty());
  EXPECT_TRUE(Harness.Platform.Questions.empty());
  EXPECT_EQ(Table().Layouts(), QStringList{QStringLiteral("Timer")} + TFloatLayouts::Names());
  EXPECT_EQ(Table().Active(), QStringLiteral("Timer"));
  ASSERT_TRUE(Table().Editing());
  EXPECT_EQ(Table().EditText(), ControlRegister);
}

// Without an active layout there is nothing to rename or delete, and nothing is asked.
TEST_F(FieldsPageTest, RenameAndDeleteNeedAnActiveLayout) {
  Rename(QStringLiteral("Other"));
  Delete(true);
  Table().OnEdit();
  EXPECT_TRUE(Harness.Platform.TextBoxes.empty());
  EXPECT_TRUE(Harness.Platform.Questions.empty());
  EXPECT_FALSE(Table().Editing());
  EXPECT_EQ(Folder().Names(), QStringList{QStringLiteral("Timer")});
}

// The boxes the page opens, what each starts from, and a cancelled or declined one changing
// nothing.
TEST_F(FieldsPageTest, TheNameIsAskedAndADeleteConfirmed) {
  // Without an answer the box counts as cancelled. The square brackets in the recorded text hold
  // what the box starts with: nothing for a new layout, the present name for a rename.
  Harness.Platform.TextAnswer.reset();
  Table().OnNew();
  EXPECT_EQ(Harness.Platform.TextBoxes,
            std::vector<std::string>{"New Layout: Name of the new layout: []"});
  EXPECT_EQ(Folder().Names(), QStringList{QStringLiteral("Timer")}) << "cancelled";

  Table().OnChoose(QStringLiteral("Timer"));
  Harness.Platform.TextBoxes.clear();
  Table().OnRename();
  EXPECT_EQ(Harness.Platform.TextBoxes,
            std::vector<std::string>{"Rename Layout: New name of the layout: [Timer]"});
  EXPECT_EQ(Table().Active(), QStringLiteral("Timer")) << "cancelled";

  Delete(false);
  EXPECT_EQ(Harness.Platform.Questions,
            std::vector<std::string>{"Delete Layout: Delete the layout \"Timer\"?"});
  EXPECT_EQ(Folder().Names(), QStringList{QStringLiteral("Timer")}) << "declined";
  EXPECT_EQ(Table().Active(), QStringLiteral("Timer"));
  EXPECT_TRUE(Harness.Platform.Warnings.empty());
}

// Only a field within the width takes a typed value: not a gap, not a field above the width.
TEST_F(FieldsPageTest, OnlyFieldsWithinTheWidthTakeAValue) {
  Harness.SelectWidth(32);
  Table().OnChoose(QStringLiteral("Timer"));
  std::vector<std::string> taking;
  // Runs one step past each end of the seven rows, so nine answers are collected and both
  // out-of-range indexes are covered.
  for (int row = -1; row <= static_cast<int>(Table().Rows().size()); ++row)
    taking.push_back(Table().TakesValue(row) ? "takes" : "-");
  EXPECT_EQ(RowTexts().size(), 7u);
  EXPECT_EQ(taking,
            (std::vector<std::string>{"-", "-", "-", "takes", "-", "takes", "-", "takes", "-"}))
      << "out of range, TOP above the width, a gap, PSC, a gap, MODE, a gap, CEN, out of range";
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
  // Each mask is as wide as its field and unshifted: 3 bits give 0x7, 8 bits give 0xFF. TOP takes
  // ULL because a shift by 63 needs a 64-bit type, and unsigned long has only 32 bits on some
  // platforms.
  EXPECT_EQ(Harness.Platform.Clipboard,
            "/* Timer */\n"
            "/* Counter enable */\n#define CEN_Pos 0U\n#define CEN_Msk (0x1UL << CEN_Pos)\n"
            "/* Mode select */\n#define MODE_Pos 4U\n#define MODE_Msk (0x7UL << MODE_Pos)\n"
            "/* Prescaler */\n#define PSC_Pos 16U\n#define PSC_Msk (0xFFUL << PSC_Pos)\n"
            "/* Top bit */\n#define TOP_Pos 63U\n#define TOP_Msk (0x1ULL << TOP_Pos)\n");
}

}  // namespace

namespace {

TEST_F(FieldsPageTest, TheFloatFormatsAreBuiltInLayoutsWhoseFieldsAreSetOneByOne) {
  Harness.SelectWidth(32);
  // The single nearest to 0.1: sign 0, exponent 0x7B = 123, and 123 less the bias 127 is -4.
  // Setting the exponent to 127 changes only bits 30..23 and gives 0x3FCCCCCD.
  Harness.SetValue(BitTextOf(0x3DCCCCCD, 32));
  Table().OnChoose(QStringLiteral("IEEE-754 single"));
  EXPECT_EQ(Table().Active(), QStringLiteral("IEEE-754 single"));
  EXPECT_FALSE(Table().ActiveIsStored());
  EXPECT_EQ(RowTexts(),
            (std::vector<std::string>{"SIGN 31 0x0 0 +", "EXPONENT 30..23 0x7B 123 unbiased -4",
                                      "FRACTION 22..0 0x4CCCCD 5033165 "}));
  SetField("EXPONENT", "127");
  EXPECT_EQ(ValueOfBitText(Harness.Bits()), 0x3FCCCCCDu);
  EXPECT_EQ(RowTexts()[1], "EXPONENT 30..23 0x7F 127 unbiased 0");
  SetField("EXPONENT", "0");
  // A zero exponent field reads as -126, not 0 - 127 = -127, because subnormal numbers share the
  // smallest normal exponent.
  EXPECT_EQ(RowTexts()[1], "EXPONENT 30..23 0x00 0 subnormal or zero, unbiased -126");
  SetField("SIGN", "1");
  EXPECT_EQ(RowTexts()[0], "SIGN 31 0x1 1 -");

  Table().OnChoose(QStringLiteral("IEEE-754 double"));
  Harness.SelectWidth(64);
  Harness.SetValue(BitTextOf(0x7FF0000000000000, 64));
  // The meaning is taken from the exponent field alone, so it names both cases even though the
  // zero fraction here makes the value infinity.
  EXPECT_EQ(RowTexts()[1], "EXPONENT 62..52 0x7FF 2047 infinity or NaN");

  // Not stored, so neither deleted nor renamed: the page does not even ask.
  const std::size_t asked = Harness.Platform.TextBoxes.size();
  Delete(true);
  Rename(QStringLiteral("Mine"));
  EXPECT_EQ(Table().Active(), QStringLiteral("IEEE-754 double"));
  EXPECT_FALSE(Folder().Contains(QStringLiteral("Mine")));
  EXPECT_EQ(Harness.Platform.TextBoxes.size(), asked);
  EXPECT_TRUE(Harness.Platform.Questions.empty());
  const std::size_t warned = Harness.Platform.Warnings.size();
  // Unlike the two requests before it, this one is taken and the name asked for; the refusal comes
  // afterwards, as one warning.
  New(QStringLiteral("IEEE-754 half"));
  EXPECT_FALSE(Folder().Contains(QStringLiteral("IEEE-754 half")));
  EXPECT_EQ(Harness.Platform.Warnings.size(), warned + 1) << "a built-in layout's name is taken";
}

// The dialog starts in the folder of the file imported last, also after a restart; a
// cancelled dialog leaves the folder as it was.
TEST(ImportFolderTest, TheNextImportStartsWhereTheLastFileWas) {
  QTemporaryDir folder;
  const QString svd = QStringLiteral(QUORVEL_TEST_DATA "/svd");
  {
    // The inner block ends the first harness before the second is built on the same folder, which
    // plays the part of a restart.
    THarness first(folder.path(), true);
    // No file name is set yet, so this dialog is cancelled and the next one still starts without a
    // folder. The third dialog starts in the folder of timers.svd and is cancelled too, yet that
    // folder must be the one the next harness starts from.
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

}  // namespace
