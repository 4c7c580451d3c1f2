/*
 * Types numbers into the decimal field or hovers digit cells, then reads back the cells, the log's
 * text and its colours. SetModes runs before any typing, since the range of the number and the
 * lines of the log depend on the width and base it sets. The flash test builds a TQtProgram of its
 * own, because it has to pass in a platform whose Sleep() records instead of waiting.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <memory>
#include <string>
#include <vector>

#include "MemoFormats.h"
#include "ProgramFixture.h"
#include "output/UnitMemo.h"
#include "panels/UnitDigits.h"
#include "qt/CellWidget.h"
#include "qt/MainWindow.h"
#include "qt/QtProgram.h"
#include "shell/UnitMain.h"

namespace {

// Through the menu commands; the log is then written for the value shown.
void SetModes(TFormMain& form, int width, TMenuItem& output) {
  // A width that no item carries in its Tag clicks nothing and leaves the old width.
  for (TMenuItem* item : {&form.mm4BitWidth, &form.mm8BitWidth, &form.mm16BitWidth,
                          &form.mm32BitWidth, &form.mm64BitWidth})
    if (item->Tag == width) item->Click();
  form.mmUnSignedNumber.Click();
  output.Click();
  form.App().MemoOutput->Rebuild();
}

// The first key replaces the selected text and the rest follow one by one, so the field holds 2,
// then 20, then 200.
void TypeOverAll(QWidget& edit, const QString& keys) {
  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&edit, keys);
}

class OutputWindowTest : public TProgramFixture {
 protected:
  QPlainTextEdit& Log() { return *qobject_cast<QPlainTextEdit*>(&Widget("MemoOut")); }
  QString LogLine(int line) { return Log().document()->findBlockByNumber(line).text(); }
  void Hover(const char* name) {
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&Cell(name), &event);
  }
  void Leave(const char* name) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&Cell(name), &event);
  }
};

// 200 is 0xC8, or 128 + 64 + 8, so bit 3 adds 8.
TEST_F(OutputWindowTest, TypedNumberReachesTheCellsAndTheLog) {
  SetModes(Form(), 8, Form().mmOutputDec);
  TypeOverAll(Widget("EditDec"), "200");
  EXPECT_EQ(Shown("Hex1"), "C");
  EXPECT_EQ(Shown("Hex0"), "8");
  EXPECT_EQ(Log().document()->lastBlock().text(), "  200");
  EXPECT_EQ(LogLine(4), "  Bit 3 = 8");
  // Ten letters for the label and the equals sign, then the blue 8; the 3 in the label keeps the
  // normal colour.
  EXPECT_EQ(ShownColors(Log(), 4), "..........b");
}

struct TMarkCase {
  const char* Name;
  char Base;
  const char* Cell;
  int Line;
  const char* Colors;
};

// At width 8 with the value 200: the line of the hovered cell, marked over its label.
constexpr TMarkCase MarkCases[] = {
    {"decimal, bit 3", 'D', "Bit3", 4, "mmmmmmmm..b"},
    {"decimal, bit 7 (the + line)", 'D', "Bit7", 8, "mmmmmmmm..bbb"},
    {"hexadecimal, digit 1", 'H', "Hex1", 2, "mmmmmmmmmmmmmmmmmmm..b"},
    {"octal, partial digit 2", 'O', "Oct2", 3, "mmmmmmmmmmmmmmmmmm..b"},
};

TEST_F(OutputWindowTest, HoveredCellMarksItsLineInTheLog) {
  for (const TMarkCase& test : MarkCases) {
    TMenuItem& output = test.Base == 'D'   ? Form().mmOutputDec
                        : test.Base == 'H' ? Form().mmOutputHex
                                           : Form().mmOutputOct;
    SetModes(Form(), 8, output);
    TypeOverAll(Widget("EditDec"), "200");
    Hover(test.Cell);
    EXPECT_EQ(ShownColors(Log(), test.Line), test.Colors) << test.Name;
    // Ends the hover before the next case too, so no mark is carried over.
    Leave(test.Cell);
    const std::string after = ShownColors(Log(), test.Line);
    EXPECT_EQ(after.find('m'), std::string::npos) << test.Name << ": " << after;
  }
}

// The desktop's services with a data folder of their own and a wait that does not wait but
// notes whether the status pane, as painted then, was red.
class TWaitWatchingPlatform : public TQtPlatform {
 public:
  QStringList ApplicationDataFolders() override { return {Folder.path()}; }
  void Sleep(int milliseconds) override {
    Waits.push_back(milliseconds);
    // Painted here, inside the wait, because the pane is no longer red once the typing has been
    // handled.
    PaneRedAtWait.push_back(StatusPane != nullptr &&
                            TProgramFixture::Paints(*StatusPane, QColor(Qt::red)));
  }

  QTemporaryDir Folder;
  QWidget* StatusPane = nullptr;
  std::vector<int> Waits;
  std::vector<bool> PaneRedAtWait;
};

TEST(OutputWindowFlash, OutOfRangeNumberTurnsTheStatusPaneRedThenPutsTheTextBack) {
  auto owned = std::make_unique<TWaitWatchingPlatform>();
  // Taken before the move, and valid for as long as the program keeps the platform.
  TWaitWatchingPlatform& platform = *owned;
  TQtProgram program(std::move(owned));
  program.Start();
  TFormMain& form = program.Form();
  platform.StatusPane = program.Window().findChild<QWidget*>("StatusPaneMain");
  auto* edit = program.Window().findChild<QLineEdit*>("EditDec");
  ASSERT_NE(platform.StatusPane, nullptr);
  ASSERT_NE(edit, nullptr);
  SetModes(form, 8, form.mmOutputDec);

  // Width 8 holds up to 255: 2 and 25 pass, the 6 makes 256 and causes one wait of 1000
  // milliseconds, after which the field and the log are back at 25.
  TypeOverAll(*edit, "256");
  EXPECT_EQ(platform.Waits, std::vector<int>{1000});
  EXPECT_EQ(platform.PaneRedAtWait, std::vector<bool>{true});
  EXPECT_EQ(edit->text(), "25");
  EXPECT_EQ(form.MemoOut.GetLine(form.MemoOut.LineCount() - 1), "  25");
  EXPECT_FALSE(TProgramFixture::Paints(*platform.StatusPane, QColor(Qt::red)));
}

}  // namespace
