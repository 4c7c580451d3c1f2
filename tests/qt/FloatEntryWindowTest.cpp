/*
 * Sends key events to the float field of the running window and checks what its other widgets then
 * show. Both tests start at eight bits on the tab at index 2. An accepted float switches to a
 * width that fits it and sets the bits, which the decimal box and readings reflect; a refused one
 * keeps the value and shows a message.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

#include "ProgramFixture.h"
#include "qt/MainWindow.h"
#include "shell/UnitMain.h"

namespace {

// The readings page's float entry on the running window: typed, undone and stepped from the
// keyboard.
class FloatEntryWindowTest : public TProgramFixture {
 protected:
  FloatEntryWindowTest() {
    SetWidth(8);
    Window().activateWindow();
    // Keyboard focus needs an active window, so the wait comes before any key is sent.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
    dynamic_cast<QTabWidget&>(Widget("PageControlMemo")).setCurrentIndex(2);
  }

  QLineEdit& Field() { return dynamic_cast<QLineEdit&>(Widget("EditFloat")); }

  void TypeFloat(const QString& text) {
    Field().setFocus();
    // Selecting the old text makes the typed keys replace it instead of adding to it.
    Field().selectAll();
    QTest::keyClicks(&Field(), text);
    QTest::keyClick(&Field(), Qt::Key_Return);
  }

  QString Readings() { return dynamic_cast<QTextBrowser&>(Widget("ListReadings")).toPlainText(); }
};

TEST_F(FloatEntryWindowTest, AFloatTypedAndEnteredSetsTheBitsAndCtrlZTakesThemBack) {
  ASSERT_EQ(Shown("EditDec"), "255");
  TypeFloat(QStringLiteral("-0.1"));
  EXPECT_TRUE(Form().mm32BitWidth.Checked());
  EXPECT_EQ(Shown("Hex7"), "B");
  EXPECT_EQ(Shown("Hex0"), "D");
  EXPECT_EQ(Shown("EditDec"), "3184315597") << "0xBDCCCCCD";
  EXPECT_TRUE(Readings().contains(QStringLiteral("-0.100000001490116119384765625")));
  EXPECT_TRUE(Readings().contains(QStringLiteral("-0x1.99999ap-4")));

  QTest::keyClick(&Field(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Shown("EditDec"), "255") << "Ctrl+Z in the field undoes the entered float";

  // Without the q this would read as 1.5 * 8 = 12; the whole text is refused, not cut to its valid
  // start.
  TypeFloat(QStringLiteral("0x1.8p3q"));
  EXPECT_EQ(Shown("EditDec"), "255") << "a refused float changes nothing";
  auto& message = dynamic_cast<QLabel&>(Widget("FloatMessage"));
  EXPECT_TRUE(message.isVisible());
  EXPECT_TRUE(message.text().startsWith(QStringLiteral("Not a float: unexpected 'q'")));
}

TEST_F(FloatEntryWindowTest, NextUpFromTheLargestFiniteGivesInfinity) {
  auto& format = dynamic_cast<QComboBox&>(Widget("FloatFormat"));
  format.setFocus();
  QTest::keyClick(&format, Qt::Key_Up);
  ASSERT_EQ(format.currentText(), "Half");
  TypeFloat(QStringLiteral("65504"));
  EXPECT_TRUE(Form().mm16BitWidth.Checked());
  // Largest finite half: (2 - 1/1024) * 32768 = 65504, exponent field 30 with all ten fraction
  // bits set. One more carries into the exponent, giving 0x7C00.
  EXPECT_EQ(Shown("EditDec"), "31743") << "0x7BFF";

  auto& up = dynamic_cast<QPushButton&>(Widget("BtnNextUp"));
  ASSERT_TRUE(up.isEnabled());
  QTest::mouseClick(&up, Qt::LeftButton);
  EXPECT_EQ(Shown("EditDec"), "31744") << "0x7C00, infinity";
  EXPECT_TRUE(Readings().contains(QStringLiteral("+infinity")));

  // The keys step from anywhere on the page.
  QTest::keyClick(&Widget("ListReadings"), Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Shown("EditDec"), "31743");

  SetWidth(8);
  EXPECT_FALSE(up.isEnabled()) << "no float has eight bits";
}

}  // namespace
