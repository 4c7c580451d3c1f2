#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harness.h"
#include "fields/LayoutFolder.h"
#include "number/FixedWidth.h"
#include "number/MachineBits.h"
#include "number/Readings.h"
#include "output/LogLines.h"
#include "output/LogText.h"
#include "shell/FieldsPage.h"

// Every command that can change the value, from the menus, leaves every view showing the
// model's value: the digit panels, the decimal box, the log, the read-outs of the cell under
// the pointer or the keyboard focus, the readings page and the fields page.

namespace {

constexpr const char* Layout =
    "LOW   3..0   Low nibble\n"
    "MODE  6..4   Mode | 0=off 5=turbo\n"
    "TOP   15     Top bit\n";

// What a view shows, as text, so that a failure names the view and its lines.
struct TViews {
  std::string Hex, Oct, Decimal;
  std::vector<std::string> Log, Readings, Fields;
  std::string BitReadOut, HexReadOut, OctReadOut;
};

std::vector<std::string> ReadingTexts(const std::vector<TReading>& lines) {
  std::vector<std::string> texts;
  for (const TReading& line : lines) texts.push_back(line.Label + ": " + line.Value);
  return texts;
}

class CommandViewsTest : public ::testing::Test {
 protected:
  CommandViewsTest() {
    EXPECT_TRUE(TLayoutFolder(Harness.App.DataPath->Path()).Write(QStringLiteral("Ctl"), Layout));
    Form.TableFields.OnChoose(QStringLiteral("Ctl"));
  }

  TViews Shown() {
    TViews views;
    views.Hex = Harness.HexText();
    views.Oct = Harness.OctText();
    views.Decimal = Form.EditDec.Text();
    views.Log = LogLines(Form.MemoOut);
    views.Readings = ReadingTexts(Form.ListReadings.Lines());
    for (const TFieldRow& row : Form.TableFields.Rows())
      views.Fields.push_back(row.Name + " " + row.Hex + " " + row.Decimal + " " + row.Meaning);
    views.BitReadOut = Form.PanelBitValue.Caption();
    views.HexReadOut = Form.PanelHexValue.Caption();
    views.OctReadOut = Form.PanelOctValue.Caption();
    return views;
  }

  // What every view should show for the model's value, each worked out afresh: the digits
  // and the decimal from the bits, the log and the readings from their own routines, the
  // page and the read-outs by showing them again.
  TViews Expected(TMaStaticText& hovered) {
    const std::string bits = Harness.Bits();
    const int width = static_cast<int>(bits.size());
    const bool isSigned = Form.mmSignedNumber.Checked();
    const std::uint64_t value = ValueOfBitText(bits);
    const int page = Form.PageControlMemo.ActivePageIndex();
    Form.PageControlMemo.SetActivePageIndex(0);
    Form.PageControlMemo.SetActivePageIndex(page);
    hovered.MouseLeave();
    hovered.MouseEnter();
    TViews views = Shown();
    views.Hex = DigitTextOf(value, width, 4);
    views.Oct = DigitTextOf(value, width, 3);
    views.Decimal = TFixedWidth(width, isSigned).Decimal(value);
    views.Log = OutputLogLines(bits, isSigned, 'D');
    if (page == TFormMain::ReadingsPage) views.Readings = ReadingTexts(TReadings::Of(bits));
    return views;
  }

  THarness Harness;
  TFormMain& Form = Harness.Form;
};

void ExpectSame(const TViews& shown, const TViews& expected) {
  EXPECT_EQ(shown.Hex, expected.Hex) << "hexadecimal cells";
  EXPECT_EQ(shown.Oct, expected.Oct) << "octal cells";
  EXPECT_EQ(shown.Decimal, expected.Decimal) << "decimal box";
  EXPECT_EQ(shown.Log, expected.Log) << "log";
  EXPECT_EQ(shown.Readings, expected.Readings) << "readings page";
  EXPECT_EQ(shown.Fields, expected.Fields) << "fields page";
  EXPECT_EQ(shown.BitReadOut, expected.BitReadOut) << "bit read-out";
  EXPECT_EQ(shown.HexReadOut, expected.HexReadOut) << "hexadecimal read-out";
  EXPECT_EQ(shown.OctReadOut, expected.OctReadOut) << "octal read-out";
}

TEST_F(CommandViewsTest, EveryCommandLeavesEveryViewShowingTheValue) {
  const char* commands[] = {
      "mmClearAllBits", "mmSetAllBits",     "mmInvertAllBits", "mmShiftLeft",   "mmShiftRight",
      "mmRotateLeft",   "mmRotateRight",    "mmSwapBytes",     "mmReverseBits", "mmNegate",
      "mmIncrement",    "mmDecrement",      "mmUndo",          "mmRedo",        "mmPasteValue",
      "mmSignedNumber", "mmUnSignedNumber", "mm64BitWidth",    "mm16BitWidth",  "mm4BitWidth",
  };
  for (const int page : {0, TFormMain::ReadingsPage, TFormMain::FieldsPage})
    for (const char* hovered : {"Bit3", "Hex0", "Oct1"})
      for (const char* command : commands) {
        SCOPED_TRACE(std::string(command) + " on page " + std::to_string(page) + ", over " +
                     hovered);
        Form.mm16BitWidth.Click();
        Form.mmUnSignedNumber.Click();
        Harness.Platform.SetClipboardText("0xA587");
        Form.mmPasteValue.Click();
        Harness.Platform.SetClipboardText("0x5A");
        Form.PageControlMemo.SetActivePageIndex(page);
        auto& cell = *dynamic_cast<TMaStaticText*>(Form.FindComponent(hovered));
        cell.MouseEnter();
        dynamic_cast<TMenuItem*>(Form.FindComponent(command))->Click();
        const TViews shown = Shown();
        ExpectSame(shown, Expected(cell));
        cell.MouseLeave();
      }
}

}  // namespace
