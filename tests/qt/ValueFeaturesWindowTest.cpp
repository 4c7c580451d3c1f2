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

TEST(ValueFeaturesFlash, APasteThatDoesNotFitFlashesAndSaysWhy) {
  auto owned = std::make_unique<TWaitWatchingPlatform>();
  TWaitWatchingPlatform& platform = *owned;
  TQtProgram program(std::move(owned));
  program.Start();
  platform.StatusPane = program.Window().findChild<QWidget*>("StatusPaneMain");
  ASSERT_NE(platform.StatusPane, nullptr);
  QGuiApplication::clipboard()->setText(QStringLiteral("0x1FF"));
  program.Window().findChild<QAction*>("mmPasteValue")->trigger();
  EXPECT_EQ(platform.PaneRedAtWait, std::vector<bool>{true});
  EXPECT_EQ(program.Window().findChild<QLineEdit*>("EditDec")->text(), "255");
  EXPECT_EQ(program.Form().StatusPaneMain.Caption(), "  0x1FF needs 9 bits; the width is 8");
}

}  // namespace
