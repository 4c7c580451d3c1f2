/*
 * Drives the calculation bar of the real window with key presses and checks the preview, the value
 * and the window's layout. The fixture sets the value 33 at width 8, and Open shows the bar with
 * Ctrl+E and makes sure its field has the focus. Typing changes just the preview; Enter applies
 * the result, and Escape closes the bar.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "ProgramFixture.h"
#include "qt/CalculateBarView.h"
#include "qt/MainWindow.h"
#include "shell/UnitMain.h"

namespace {

// The calculation bar of the running window, used from the keyboard alone.
class CalculateBarWindowTest : public TProgramFixture {
 protected:
  // The window must be active before a widget can hold the focus, which Open relies on when it
  // sends its key to the focused widget. 00100001 is 33, the x of the expressions below.
  CalculateBarWindowTest() {
    SetWidth(8);
    SetBits("00100001");
    Window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
    Widget("EditDec").setFocus();
  }
  // The cast to a reference throws if the widget is of another type, so a wrong name cannot pass
  // unnoticed.
  QLineEdit& Field() { return dynamic_cast<QLineEdit&>(Widget("EditCalculate")); }
  QString Preview() { return dynamic_cast<QLabel&>(Widget("BarCalculatePreview")).text(); }
  void Open() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(Widget("BarCalculate").isVisible());
    ASSERT_EQ(QApplication::focusWidget(), &Field());
  }
  QPoint PlaceOf(const char* name) { return Widget(name).mapTo(&Window(), QPoint(0, 0)); }
};

TEST_F(CalculateBarWindowTest, ATypedExpressionIsPreviewedAndEnterAppliesIt) {
  // Places and heights are taken before the bar opens, to compare with them while it is open and
  // after it has closed.
  const QPoint bits = PlaceOf("PanelBits");
  const QPoint decimal = PlaceOf("PanelDec");
  const int height = Window().height();
  const int least = Window().minimumHeight();
  Open();
  EXPECT_EQ(Window().minimumHeight(), least + TCalculateBarView::BarHeight)
      << "the window cannot be made so short that the bar squeezes the pages";
  EXPECT_EQ(Field().accessibleName(), "Expression");
  EXPECT_EQ(Window().height(), height + TCalculateBarView::BarHeight) << "the window grows";
  EXPECT_EQ(Form().Height, height) << "the next start opens without the bar's height";
  EXPECT_EQ(PlaceOf("PanelBits"), bits) << "the digit panels stay where they are";
  EXPECT_EQ(PlaceOf("PanelDec"), decimal);
  EXPECT_GE(Widget("BarCalculate").mapTo(&Window(), QPoint(0, 0)).y(),
            decimal.y() + Widget("PanelDec").height())
      << "nothing covers the digit panels";

  QTest::keyClicks(&Field(), "x | 0x10");
  // 33 | 16 is 49, or 0x31.
  EXPECT_EQ(Preview(), "= 0x31   49");
  EXPECT_EQ(Shown("EditDec"), "33") << "a preview changes nothing";
  QTest::keyClick(&Field(), Qt::Key_Return);
  EXPECT_EQ(Shown("EditDec"), "49");
  EXPECT_EQ(Shown("Hex1"), "3");
  EXPECT_EQ(Shown("Bit4"), "1");
  EXPECT_EQ(Field().selectedText(), "x | 0x10") << "ready for the next value";

  QTest::keyClick(&Field(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Shown("EditDec"), "33") << "Ctrl+Z takes the calculated value back";
  EXPECT_EQ(Field().text(), "x | 0x10");

  QTest::keyClick(&Field(), Qt::Key_Escape);
  EXPECT_FALSE(Widget("BarCalculate").isVisible());
  EXPECT_EQ(Window().height(), height);
  EXPECT_EQ(Window().minimumHeight(), least);
  EXPECT_EQ(QApplication::focusWidget(), &Widget("EditDec"));
}

TEST_F(CalculateBarWindowTest, ADivisionByZeroShowsItsReasonAndChangesNothing) {
  Open();
  QTest::keyClicks(&Field(), "100 / (x - 33)");
  // x is 33, so the divisor is 0. The column is that of the slash, the fifth character, counted
  // from 1.
  EXPECT_EQ(Preview(), "division by zero at column 5");
  QTest::keyClick(&Field(), Qt::Key_Return);
  EXPECT_EQ(Shown("EditDec"), "33");
  EXPECT_EQ(Preview(), "division by zero at column 5");
  EXPECT_EQ(Widget("BarCalculatePreview").palette().color(QPalette::WindowText), QColor(Qt::red));
  // Selecting the whole text lets the 1 replace it, and a valid expression must take the red away
  // again.
  QTest::keyClick(&Field(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&Field(), "1");
  EXPECT_NE(Widget("BarCalculatePreview").palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(CalculateBarWindowTest, UpRecallsAnEarlierExpression) {
  Open();
  QTest::keyClicks(&Field(), "x + 1");
  QTest::keyClick(&Field(), Qt::Key_Return);
  QTest::keyClick(&Field(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&Field(), "x * 2");
  QTest::keyClick(&Field(), Qt::Key_Up);
  EXPECT_EQ(Field().text(), "x + 1");
  // Enter has made x 34, so the recalled expression now gives 35, or 0x23.
  EXPECT_EQ(Preview(), "= 0x23   35");
  QTest::keyClick(&Field(), Qt::Key_Down);
  // Down brings back the text that was typed but not entered, with the cursor at its end, after
  // five characters.
  EXPECT_EQ(Field().text(), "x * 2");
  EXPECT_EQ(Field().cursorPosition(), 5);
}

}  // namespace
