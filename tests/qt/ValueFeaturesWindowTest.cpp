#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <memory>
#include <vector>

#include "ProgramFixture.h"
#include "qt/MainWindow.h"
#include "qt/QtColors.h"
#include "qt/QtProgram.h"
#include "shell/UnitMain.h"

namespace {

// Paste in any notation, undo and the readings page, driven from the keyboard and the tabs
// of the running window.
class ValueFeaturesWindowTest : public TProgramFixture {
 protected:
  ValueFeaturesWindowTest() {
    SetWidth(8);
    Window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }
  void KeyOn(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget& widget = Widget(name);
    widget.setFocus();
    QTest::keyClick(&widget, key, modifiers);
  }
  QString LastLogLine() {
    return dynamic_cast<QPlainTextEdit&>(Widget("MemoOut")).document()->lastBlock().text();
  }
};

TEST_F(ValueFeaturesWindowTest, PasteValueSetsTheNumberWhereverTheFocusIs) {
  QGuiApplication::clipboard()->setText(QStringLiteral("0x1F"));
  KeyOn("EditDec", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Shown("EditDec"), "31");
  EXPECT_EQ(Shown("Bit4"), "1");
  EXPECT_EQ(Shown("Bit5"), "0");
  EXPECT_EQ(Shown("Hex1"), "1");

  QGuiApplication::clipboard()->setText(QStringLiteral("0b1000_0001"));
  KeyOn("Bit0", Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Shown("EditDec"), "129") << "a cell has no paste of its own";
  EXPECT_EQ(Shown("Hex1"), "8");

  QGuiApplication::clipboard()->setText(QStringLiteral("42"));
  KeyOn("MemoOut", Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Shown("EditDec"), "42") << "the log is read-only: it has no paste of its own";

  QGuiApplication::clipboard()->setText(QStringLiteral("0x10"));
  KeyOn("EditDec", Qt::Key_End, Qt::NoModifier);
  QTest::keyClick(&Widget("EditDec"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Shown("EditDec"), "42") << "the box pastes text, and 420x10 is no number";
}

// Copy > Decimal selects the whole number in the box, so the next digit typed replaces it.
TEST_F(ValueFeaturesWindowTest, CopyDecimalLeavesTheNumberSelected) {
  auto& edit = dynamic_cast<QLineEdit&>(Widget("EditDec"));
  edit.setFocus();
  edit.selectAll();
  QTest::keyClicks(&edit, QStringLiteral("255"));
  ASSERT_EQ(Shown("EditDec"), "255");
  edit.setCursorPosition(1);
  Window().findChild<QAction*>(QStringLiteral("mmCopyDecimal"))->trigger();
  EXPECT_EQ(edit.selectedText(), QStringLiteral("255"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("255"));
  QTest::keyClicks(&edit, QStringLiteral("7"));
  EXPECT_EQ(Shown("EditDec"), "7");
}

// A refused paste turns the status pane red with its reason at once, and the window goes on
// answering: a click while the pane is red is applied at once.
TEST_F(ValueFeaturesWindowTest, ARefusedPasteDoesNotHoldTheWindow) {
  QWidget& pane = Widget("StatusPaneMain");
  QGuiApplication::clipboard()->setText(QStringLiteral("0x1FF"));
  KeyOn("EditDec", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Paints(pane, ToQColor(clRed)));
  EXPECT_EQ(Form().StatusPaneMain.Caption(), "  0x1FF needs 9 bits; the width is 8");
  const QString before = Shown("Bit0");
  Click("Bit0");
  EXPECT_NE(Shown("Bit0"), before);
  EXPECT_TRUE(Paints(pane, ToQColor(clRed))) << "the click came while the pane was red";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Paints(pane, ToQColor(clRed)); }, 3000));
}

// A copy in each base pastes back through the system clipboard to the same value, though
// the plain text of most of them would read as another number or none.
TEST_F(ValueFeaturesWindowTest, EveryCopyPastesBackThroughTheClipboard) {
  QGuiApplication::clipboard()->setText(QStringLiteral("0xA5"));
  KeyOn("EditDec", Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  for (const char* copy : {"mmCopyBinary", "mmCopyHexadecimal", "mmCopyOctal", "mmCopyDecimal"}) {
    Window().findChild<QAction*>(QString::fromLatin1(copy))->trigger();
    Window().findChild<QAction*>(QStringLiteral("mmClearAllBits"))->trigger();
    EXPECT_EQ(Shown("EditDec"), "0") << copy;
    KeyOn("Bit0", Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown("EditDec"), "165") << copy;
  }
}

TEST_F(ValueFeaturesWindowTest, UndoBringsThePreviousValueBackInEveryView) {
  Click("Bit7");
  ASSERT_EQ(Shown("EditDec"), "127");
  KeyOn("Bit3", Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Shown("EditDec"), "255");
  EXPECT_EQ(Shown("Bit7"), "1");
  EXPECT_EQ(Shown("Hex1"), "F");
  EXPECT_EQ(Shown("Oct2"), "3");
  EXPECT_EQ(LastLogLine(), Form().MemoOut.GetLine(Form().MemoOut.LineCount() - 1).c_str());
  KeyOn("Bit3", Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Shown("EditDec"), "127");

  // The box has no typing of its own to undo, so its keys step through the values too.
  KeyOn("EditDec", Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Shown("EditDec"), "255");
  KeyOn("EditDec", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Shown("EditDec"), "127");
}

TEST_F(ValueFeaturesWindowTest, TheReadingsPageFollowsTheValue) {
  auto& pages = dynamic_cast<QTabWidget&>(Widget("PageControlMemo"));
  ASSERT_EQ(pages.tabText(2), "Readings");
  pages.setCurrentIndex(2);
  auto& readings = dynamic_cast<QTextEdit&>(Widget("ListReadings"));
  EXPECT_TRUE(readings.isVisible());
  EXPECT_TRUE(readings.toPlainText().contains(QStringLiteral("Unsigned\n255")));
  Click("Bit7");
  EXPECT_TRUE(readings.toPlainText().contains(QStringLiteral("Signed\n127")));
  EXPECT_TRUE(readings.toPlainText().contains(QStringLiteral("Set bits\n7 of 8")));

  readings.selectAll();
  readings.copy();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("0x7F")));

  readings.setFocus();
  QTest::keyClick(&readings, Qt::Key_Tab);
  EXPECT_FALSE(readings.hasFocus()) << "Tab leaves the page for the next control";
}

// The desktop's services with a wait that does not wait but notes whether the status pane,
// as painted then, was red.
class TWaitWatchingPlatform : public TQtPlatform {
 public:
  QStringList ApplicationDataFolders() override { return {Folder.path()}; }
  void Sleep(int) override {
    PaneRedAtWait.push_back(StatusPane != nullptr &&
                            TProgramFixture::Paints(*StatusPane, QColor(Qt::red)));
  }

  QTemporaryDir Folder;
  QWidget* StatusPane = nullptr;
  std::vector<bool> PaneRedAtWait;
};

// The refusal paints the pane red at once and never waits: the decimal box's own flash is the
// only wait of the window.
TEST(ValueFeaturesFlash, APasteThatDoesNotFitTurnsThePaneRedWithoutWaiting) {
  auto owned = std::make_unique<TWaitWatchingPlatform>();
  TWaitWatchingPlatform& platform = *owned;
  TQtProgram program(std::move(owned));
  program.Start();
  platform.StatusPane = program.Window().findChild<QWidget*>("StatusPaneMain");
  ASSERT_NE(platform.StatusPane, nullptr);
  QGuiApplication::clipboard()->setText(QStringLiteral("0x1FF"));
  program.Window().findChild<QAction*>("mmPasteValue")->trigger();
  EXPECT_TRUE(platform.PaneRedAtWait.empty());
  EXPECT_TRUE(TProgramFixture::Paints(*platform.StatusPane, QColor(Qt::red)));
  EXPECT_EQ(program.Window().findChild<QLineEdit*>("EditDec")->text(), "255");
  EXPECT_EQ(program.Form().StatusPaneMain.Caption(), "  0x1FF needs 9 bits; the width is 8");
}

}  // namespace
