/*
 * Types and pastes into a real TDecimalEdit and checks that the box, the model's EditDec, the bits
 * and the output log agree. Text takes two hurdles: a key filter silently drops characters that do
 * not fit, and the change check puts the former text back and flashes when the number is out of
 * range. SetMode comes first in a test because it also clears the recorded platform calls that
 * Flashed() searches.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>

#include "Harness.h"
#include "qt/DecimalEdit.h"

namespace {

// The edit box widget over the whole headless model: the real key filter and change handler,
// with the fake platform recording the out-of-range flash.
class DecimalEditTest : public ::testing::Test {
 protected:
  // The calls are cleared last, so that Flashed() reports only what happens after the mode is set.
  // Decimal output makes the log's total comparable with the typed text.
  void SetMode(int width, bool isSigned) {
    Harness.SelectSigned(isSigned);
    Harness.SelectWidth(width);
    Harness.SelectOutput('D');
    Harness.Platform.Calls.clear();
  }
  // Selecting everything first lets the first accepted key replace the old text.
  void TypeOverAll(const QString& keys) {
    QTest::keyClick(&Box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&Box, keys);
  }
  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&Box, Qt::Key_V, Qt::ControlModifier);
  }
  bool Flashed() const {
    const auto& calls = Harness.Platform.Calls;
    return std::find(calls.begin(), calls.end(), "Sleep 1000") != calls.end();
  }
  // The log's total line, which follows every accepted text.
  std::string Total() const {
    const TMemo& memo = Harness.Form.MemoOut;
    return memo.GetLine(memo.LineCount() - 1);
  }

  // Must stay ahead of Box, which is built from this harness's form and platform: members are
  // constructed in this order and destroyed in reverse.
  THarness Harness;
  TDecimalEdit Box{Harness.Form.EditDec, Harness.Platform};
};

struct TTypingCase {
  const char* Name;
  int Width;
  bool Signed;
  const char* Keys;
  const char* Shown;
  bool Flash;
};

// Range is checked after each key. With 256 in 8 unsigned bits, 2 and 25 pass, then 256 exceeds
// 255, so 25 returns with a flash. Signed 4 bits reach from -8 to 7, which refuses 8 at the first
// key. The 64-bit maximum has 20 digits, and a 21st is refused. Characters dropped by the filter
// cause no flash.
constexpr TTypingCase TypingCases[] = {
    {"digits", 8, false, "200", "200", false},
    {"letters and spaces dropped", 8, false, "1a 2", "12", false},
    {"minus dropped when unsigned", 8, false, "-5", "5", false},
    {"minus typed when signed", 8, true, "-5", "-5", false},
    {"unsigned maximum", 8, false, "255", "255", false},
    {"one past unsigned maximum", 8, false, "256", "25", true},
    {"signed minimum", 8, true, "-128", "-128", false},
    {"one below signed minimum", 8, true, "-129", "-12", true},
    {"one past signed maximum", 8, true, "128", "12", true},
    {"leading zero", 8, false, "05", "0", false},
    {"minus inside a number", 8, true, "1-2", "12", false},
    {"lone minus", 8, true, "-", "-", false},
    {"signed 4 bits, 8 alone", 4, true, "8", "0", true},
    {"64-bit maximum", 64, false, "18446744073709551615", "18446744073709551615", false},
    {"64-bit one digit more", 64, false, "184467440737095516150", "18446744073709551615", true},
};

TEST_F(DecimalEditTest, TypedKeysPassTheFilterAndEveryChangeIsChecked) {
  for (const TTypingCase& test : TypingCases) {
    SetMode(test.Width, test.Signed);
    TypeOverAll(QString::fromLatin1(test.Keys));
    EXPECT_EQ(Box.text(), test.Shown) << test.Name;
    EXPECT_EQ(Harness.Form.EditDec.Text(), test.Shown) << test.Name;
    EXPECT_EQ(Flashed(), test.Flash) << test.Name;
    EXPECT_EQ(Total(), std::string("  ") + test.Shown) << test.Name;
    // The pane must have its normal colour again, also after a flash.
    EXPECT_EQ(Harness.Form.StatusPaneMain.FillColor(), clBtnFace) << test.Name;
  }
}

TEST_F(DecimalEditTest, TypedNumberSetsTheValue) {
  SetMode(8, false);
  TypeOverAll("200");
  // 200 is 128 + 64 + 8, hence 11001000 or C8. Backspace leaves 20, which is 16 + 4.
  EXPECT_EQ(Harness.Bits(), "11001000");
  EXPECT_EQ(Harness.HexText(), "C8");
  QTest::keyClick(&Box, Qt::Key_Backspace);
  EXPECT_EQ(Box.text(), "20");
  EXPECT_EQ(Harness.Bits(), "00010100");
}

TEST_F(DecimalEditTest, PastedTextIsCheckedLikeTypedText) {
  SetMode(8, false);
  TypeOverAll("7");
  // The caret stands behind the 7, so the paste would make 7123, which is beyond 255 and is
  // refused as a whole.
  Paste("123");
  EXPECT_EQ(Box.text(), "7");
  EXPECT_TRUE(Flashed());

  SetMode(8, false);
  QTest::keyClick(&Box, Qt::Key_A, Qt::ControlModifier);
  Paste("123");
  EXPECT_EQ(Box.text(), "123");
  EXPECT_EQ(Harness.Bits(), "01111011");

  QTest::keyClick(&Box, Qt::Key_A, Qt::ControlModifier);
  Paste("abc");
  EXPECT_EQ(Box.text(), "123");
  EXPECT_FALSE(Flashed());

  QTest::keyClick(&Box, Qt::Key_A, Qt::ControlModifier);
  // A typed minus is merely dropped in unsigned mode, but a pasted -5 is refused entirely and
  // flashes.
  Paste("-5");
  EXPECT_EQ(Box.text(), "123");
  EXPECT_TRUE(Flashed());
  EXPECT_EQ(Harness.Bits(), "01111011");
}

TEST_F(DecimalEditTest, PutBackTextKeepsTheCaretWhereItWas) {
  SetMode(8, false);
  TypeOverAll("123");
  Box.setCursorPosition(1);
  // Would make 1923. Putting the text back must also undo the caret's step, or the next key would
  // land one place too far right.
  QTest::keyClicks(&Box, "9");
  EXPECT_EQ(Box.text(), "123");
  EXPECT_EQ(Box.cursorPosition(), 1);
  Box.setCursorPosition(0);
  QTest::keyClicks(&Box, "0");
  EXPECT_EQ(Box.text(), "123");
  EXPECT_EQ(Box.cursorPosition(), 0);
  QTest::keyClicks(&Box, "1");
  EXPECT_EQ(Box.text(), "123");
  Box.setCursorPosition(3);
  QTest::keyClick(&Box, Qt::Key_Backspace);
  QTest::keyClicks(&Box, "4");
  EXPECT_EQ(Box.text(), "124");
  EXPECT_EQ(Box.cursorPosition(), 3);
}

TEST_F(DecimalEditTest, ModelWritesReplaceTheTextWithoutComingBack) {
  SetMode(8, false);
  TypeOverAll("200");
  int changes = 0;
  TEditBox& edit = Harness.Form.EditDec;
  // The model's own handler is kept and called from the counting one, so the box behaves as usual
  // while changes are counted.
  TEditBox::TEvent handler = edit.OnChange;
  edit.OnChange = [&](TEditBox& sender) {
    ++changes;
    handler(sender);
  };
  // Turns 200 into 201. The model's write must raise one change, not a second one from the box,
  // and must leave no pending ignore flag that would swallow the next typed digit.
  Harness.Click(Harness.Form.Bit(0));
  EXPECT_EQ(Box.text(), "201");
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(Harness.App.DecDigits->IgnoreNextChange);
  // The next typed digit is taken at once.
  QTest::keyClick(&Box, Qt::Key_Backspace);
  QTest::keyClicks(&Box, "5");
  EXPECT_EQ(Box.text(), "205");
  EXPECT_EQ(Harness.Bits(), "11001101");
}

TEST_F(DecimalEditTest, PointerOverTheBoxPaintsItRedAndReadOutsFollowTheTyping) {
  SetMode(8, false);
  TypeOverAll("20");
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(&Box, &enter);
  EXPECT_EQ(Box.palette().color(QPalette::Text), QColor(Qt::red));
  // The highest set bit of 20 is bit 4. With another 0 typed the number is 200, whose highest bit
  // is 7, and the caption follows without a new enter event.
  EXPECT_EQ(Harness.Form.PanelBitValue.Caption(), "Bits 4..0 = 20");
  QTest::keyClicks(&Box, "0");
  EXPECT_EQ(Harness.Form.PanelBitValue.Caption(), "Bits 7..0 = 200");
  EXPECT_EQ(Harness.Form.PanelHexValue.Caption(), "C8 = 200");

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&Box, &leave);
  EXPECT_EQ(Box.palette().color(QPalette::Text), QColor(Qt::black));
  EXPECT_EQ(Harness.Form.PanelBitValue.Caption(), "");
}

TEST_F(DecimalEditTest, ConversionErrorIsShownAndTheTextStays) {
  SetMode(8, false);
  TypeOverAll("12");
  QString message;
  // The message box runs its own event loop inside Paste, so the timer has to be set beforehand.
  // It fires in that loop, reads the text and closes the box, which lets Paste return.
  QTimer::singleShot(0, [&message] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      message = box->text();
      box->accept();
    }
  });
  QTest::keyClick(&Box, Qt::Key_A, Qt::ControlModifier);
  // ARABIC-INDIC DIGIT ONE: a decimal digit to the locale, none to the conversion.
  Paste(QString(QChar(0x0661)));
  EXPECT_EQ(message, "Bad digit at position 1 in input");
  EXPECT_EQ(Box.text(), QString(QChar(0x0661)));
  // Still 12: a failed conversion leaves the value alone although the box shows the new text.
  EXPECT_EQ(Harness.Bits(), "00001100");
  QTest::keyClick(&Box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(&Box, "9");
  EXPECT_EQ(Harness.Bits(), "00001001");
}

TEST_F(DecimalEditTest, LooksLikeTheLayoutSays) {
  EXPECT_EQ(Box.objectName(), "EditDec");
  EXPECT_FALSE(Box.hasFrame());
  EXPECT_EQ(Box.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(Box.font().family(), "Tahoma");
  EXPECT_EQ(Box.font().pixelSize(), 19);
  // Equal colours let the frameless box blend into its surroundings.
  EXPECT_EQ(Box.palette().color(QPalette::Base), Box.palette().color(QPalette::Button));
}

}  // namespace
