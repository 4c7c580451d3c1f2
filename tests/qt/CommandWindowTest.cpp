/*
 * Drives the program's main window with simulated keys, mouse events and menu actions, then
 * compares the form's controls with what the Qt widgets show. Expected values rest on the state
 * the program starts in: 8 bits wide with the value 255, so copying as hexadecimal gives FF
 * without any setup. A menu item that opens a modal dialog does not return until the dialog
 * closes, so such tests register their checks with WhenModalShows first and trigger the action
 * afterwards.
 */
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <string>

#include "ProgramFixture.h"
#include "number/UnitUtils.h"
#include "qt/MainWindow.h"
#include "shell/UnitMain.h"

namespace {

class CommandWindowTest : public TProgramFixture {
 protected:
  // Qt matches a window's shortcuts only while that window is active, so every test waits for the
  // activation before it sends a key.
  CommandWindowTest() {
    Window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }

  QAction& Action(const char* name) {
    auto* action = Window().findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return *action;
  }
};

// A text field that claims every key for itself, as the desktop's text key bindings make the
// edit box and the memos claim Ctrl+U, Ctrl+D or Ctrl+H on a real X11 session.
class TGreedyField : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  // Qt offers a key to the focused widget as ShortcutOverride before it looks for a shortcut.
  // Accepting that event makes the key arrive as an ordinary key press, so a menu command can
  // still run only if the window takes the key ahead of this field.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    return QLineEdit::event(event);
  }
};

struct TShortcutCase {
  const char* Keys;
  std::function<bool(TFormMain&)> Done;
};

// Each key of the menu reaches its command, whether the focus is in the decimal box, the notes,
// the output log or a field that would keep every key: the text widgets never keep those keys
// for their own editing.
TEST_F(CommandWindowTest, EveryShortcutReachesItsCommandFromAnywhereInTheWindow) {
  // The order matters, because each key must change what the one before it left: F5 gives 0, F6
  // gives 255, and F7 is seen to act because it turns that 255 into 0. Ctrl+S comes before Ctrl+U
  // for the same reason, and Ctrl+D comes last so that each round ends in decimal output.
  const TShortcutCase cases[] = {
      {"F5", [](TFormMain& f) { return f.EditDec.Text() == "0"; }},
      {"F6", [](TFormMain& f) { return f.EditDec.Text() == "255"; }},
      {"F7", [](TFormMain& f) { return f.EditDec.Text() == "0"; }},
      {"Ctrl+S", [](TFormMain& f) { return f.mmSignedNumber.Checked(); }},
      {"Ctrl+U", [](TFormMain& f) { return f.mmUnSignedNumber.Checked(); }},
      {"Ctrl+H", [](TFormMain& f) { return f.mmOutputHex.Checked(); }},
      {"Ctrl+O", [](TFormMain& f) { return f.mmOutputOct.Checked(); }},
      {"Ctrl+D", [](TFormMain& f) { return f.mmOutputDec.Checked(); }},
  };
  // The central widget owns the field, and the object name lets Widget() find it like the form's
  // own controls.
  auto* greedy = new TGreedyField(Window().centralWidget());
  greedy->setObjectName(QStringLiteral("GreedyField"));
  for (const char* focus : {"EditDec", "MemoNotes", "MemoOut", "GreedyField"}) {
    QWidget& target = Widget(focus);
    // A widget on a hidden page cannot hold the focus, so the page with the notes is opened before
    // they get it.
    Form().PageControlMemo.SetActivePageIndex(std::string(focus) == "MemoNotes" ? 1 : 0);
    target.setFocus();
    for (const TShortcutCase& c : cases) {
      SCOPED_TRACE(std::string(focus) + " " + c.Keys);
      const QKeySequence keys(QString::fromLatin1(c.Keys));
      // A sequence can hold several combinations; these hold one each. Ctrl+S splits into the S
      // key and the Control modifier, F5 into its key and no modifier.
      const QKeyCombination key = keys[0];
      QTest::keyClick(&target, key.key(), key.keyboardModifiers());
      EXPECT_TRUE(c.Done(Form()));
    }
    // F7 left 0 in the box. Setting all bits gives the next round's F5 something to clear, and
    // after the last round it accounts for the 255 checked below.
    Form().mmSetAllBits.Click();
  }
  EXPECT_EQ(Form().EditDec.Text(), "255") << "the keys typed no text into the box";
  EXPECT_TRUE(greedy->text().isEmpty());
}

TEST_F(CommandWindowTest, SetBitsPaneLooksPressedOnlyWhileHeldAndSetsTheValueOnTheClick) {
  Form().mmClearAllBits.Click();
  QWidget& pane = Widget("BtnSetBits");
  // Taken before the press, as the reference for both the pressed look and the return to the flat
  // one.
  const QImage flat = pane.grab().toImage();
  QTest::mousePress(&pane, Qt::LeftButton);
  EXPECT_EQ(Form().BtnSetBits.FrameStyle(), TFrameStyle::ButtonDown);
  EXPECT_NE(pane.grab().toImage(), flat);
  // The press alone leaves the value at 0; only the release completes the click and sets 255.
  EXPECT_EQ(Form().EditDec.Text(), "0");
  QTest::mouseRelease(&pane, Qt::LeftButton);
  EXPECT_EQ(Form().BtnSetBits.FrameStyle(), TFrameStyle::Flat);
  EXPECT_EQ(pane.grab().toImage(), flat);
  EXPECT_EQ(Form().EditDec.Text(), "255");
}

TEST_F(CommandWindowTest, ActivePanesFillWithTheToolTipColour) {
  const QColor toolTip = QGuiApplication::palette().color(QPalette::ToolTipBase);
  EXPECT_TRUE(Paints(Widget("Btn8Bit"), toolTip));
  EXPECT_FALSE(Paints(Widget("Btn16Bit"), toolTip));
  QTest::mouseClick(&Widget("Btn16Bit"), Qt::LeftButton);
  EXPECT_TRUE(Paints(Widget("Btn16Bit"), toolTip));
  EXPECT_FALSE(Paints(Widget("Btn8Bit"), toolTip));
}

TEST_F(CommandWindowTest, CopiesReachTheSystemClipboard) {
  Action("mmCopyHexadecimal").trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("FF"));
  Action("mmCopyBinary").trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("11111111"));
}

TEST_F(CommandWindowTest, ModeItemsShowTheirCheckMarks) {
  EXPECT_TRUE(Action("mm8BitWidth").isChecked());
  EXPECT_FALSE(Action("mm16BitWidth").isChecked());
  Action("mm16BitWidth").trigger();
  EXPECT_TRUE(Action("mm16BitWidth").isChecked());
  EXPECT_FALSE(Action("mm8BitWidth").isChecked());
  Action("mmWordWrapNotes").trigger();
  EXPECT_FALSE(Action("mmWordWrapNotes").isChecked());
}

// The output font is chosen among fixed-pitch fonts only, the notes font among all; both
// dialogs start from the memo's font, and cancelling keeps it.
TEST_F(CommandWindowTest, FontDialogsOfferTheRightFontsAndCancelKeepsTheFont) {
  for (const char* item : {"mmOutputFont", "mmNotesFont"}) {
    SCOPED_TRACE(item);
    const bool output = std::string(item) == "mmOutputFont";
    const TFont before = output ? Form().MemoOut.Font() : Form().MemoNotes.Font();
    // The dialog checks run inside the callback, so they would be skipped unnoticed if no dialog
    // opened. This flag makes that case fail.
    bool seen = false;
    WhenModalShows([&](QWidget& modal) {
      auto* dialog = qobject_cast<QFontDialog*>(&modal);
      ASSERT_NE(dialog, nullptr);
      seen = true;
      EXPECT_EQ(dialog->testOption(QFontDialog::MonospacedFonts), output);
      // QFontInfo gives the family the system really uses for the memo's font, which can differ
      // from the family the font asks for.
      EXPECT_EQ(dialog->currentFont().family(),
                QFontInfo(Widget(output ? "MemoOut" : "MemoNotes").font()).family());
      dialog->reject();
    });
    Action(item).trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(output ? Form().MemoOut.Font() : Form().MemoNotes.Font(), before);
  }
}

// Beside the font's effects the dialog offers its colour: the basic colours, and the one the
// font has. The chosen colour is the memo's and is saved with its font.
TEST_F(CommandWindowTest, FontDialogsOfferTheColour) {
  for (const char* item : {"mmOutputFont", "mmNotesFont"}) {
    SCOPED_TRACE(item);
    const bool output = std::string(item) == "mmOutputFont";
    // Reads the memo's font anew at each call, so the checks after a dialog see what the dialog
    // stored.
    const auto font = [&] { return output ? Form().MemoOut.Font() : Form().MemoNotes.Font(); };
    const auto setFont = [&](const TFont& chosen) {
      output ? Form().MemoOut.SetFont(chosen) : Form().MemoNotes.SetFont(chosen);
    };
    QStringList offered;
    WhenModalShows([&](QWidget& modal) {
      auto* colours = modal.findChild<QComboBox*>(QStringLiteral("FontColour"));
      ASSERT_NE(colours, nullptr);
      EXPECT_TRUE(colours->isVisible());
      for (int index = 0; index < colours->count(); ++index) offered << colours->itemText(index);
      EXPECT_EQ(colours->currentText(), QStringLiteral("Window Text"));
      colours->setCurrentIndex(colours->findText(QStringLiteral("Maroon")));
      qobject_cast<QDialog*>(&modal)->accept();
    });
    Action(item).trigger();
    EXPECT_EQ(offered.size(), 17);
    for (const char* basic : {"Black", "Navy", "Fuchsia", "Aqua", "White"})
      EXPECT_TRUE(offered.contains(QLatin1String(basic))) << basic;
    // The lowest byte is red: 0x00000080 means red 128, green 0 and blue 0, the same colour as
    // QColor(128, 0, 0) below.
    EXPECT_EQ(font().Color, 0x00000080u);
    EXPECT_EQ(Widget(output ? "MemoOut" : "MemoNotes").palette().color(QPalette::Text),
              QColor(128, 0, 0));
    EXPECT_NE(TUtils::FontToText(font()).find("[clMaroon]"), std::string::npos);

    // A colour outside the list is offered as it is, and kept when the dialog is confirmed.
    TFont odd = font();
    // A value that matches no listed name adds one entry, 18 instead of 17, labelled with its
    // eight hexadecimal digits.
    odd.Color = 0x00123456;
    setFont(odd);
    WhenModalShows([&](QWidget& modal) {
      auto* colours = modal.findChild<QComboBox*>(QStringLiteral("FontColour"));
      ASSERT_NE(colours, nullptr);
      EXPECT_EQ(colours->count(), 18);
      EXPECT_EQ(colours->currentText(), QStringLiteral("#00123456"));
      // Accepted without touching the list, so the colour has to survive the way into the dialog
      // and back.
      qobject_cast<QDialog*>(&modal)->accept();
    });
    Action(item).trigger();
    EXPECT_EQ(font().Color, 0x00123456u);
  }
}

TEST_F(CommandWindowTest, HelpTopicsOpensTheUserGuide) {
  Form().HelpFile = QStringLiteral(QUORVEL_PROGRAM_FOLDER "/quorvel.chm");
  Action("mmHelpTopics").trigger();
  auto* browser = Window().findChild<QTextBrowser*>();
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->window()->isVisible());
  EXPECT_TRUE(browser->source().toLocalFile().endsWith(QStringLiteral("/welcome.htm")));
}

}  // namespace
