#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <utility>
#include <vector>

#include "ProgramFixture.h"
#include "qt/CellWidget.h"
#include "qt/MainWindow.h"
#include "shell/UnitMain.h"

namespace {

// The window driven from the keyboard alone: every key goes to the widget that holds the
// focus, as the window system sends it.
class KeyboardWindowTest : public TProgramFixture {
 protected:
  KeyboardWindowTest() {
    Form().mmUnSignedNumber.Click();
    SetWidth(16);
    Window().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }

  QString Focused() {
    QWidget* widget = QApplication::focusWidget();
    return widget == nullptr ? QString() : widget->objectName();
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* widget = QApplication::focusWidget();
    ASSERT_NE(widget, nullptr);
    QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
  }
  // Each key goes to the widget that holds the focus when it is typed.
  void Type(const char* keys) {
    for (const char* key = keys; *key != '\0'; ++key) {
      QWidget* widget = QApplication::focusWidget();
      ASSERT_NE(widget, nullptr);
      QTest::keyClick(widget, *key);
    }
  }
  // Tabs on until the focus reaches the named widget; fails after a round of the window.
  void TabTo(const char* name) {
    for (int press = 0; press < 12 && Focused() != name; ++press) Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), name);
  }
};

// Tab visits the three digit panels, each at one cell, then the decimal box; Shift+Tab goes
// back the same way.
TEST_F(KeyboardWindowTest, TabStopsOncePerPanel) {
  TabTo("Bit15");
  std::vector<QString> forward;
  for (int press = 0; press < 3; ++press) {
    Key(Qt::Key_Tab);
    forward.push_back(Focused());
  }
  EXPECT_EQ(forward, (std::vector<QString>{"hex3", "Oct5", "EditDec"}));
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), "Oct5");
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), "hex3");
}

// A width command enables or disables dozens of cells at once; afterwards Tab visits each
// panel at its new first cell, and a narrower width gives them back.
TEST_F(KeyboardWindowTest, TabStopsFollowTheWidthCommands) {
  for (const auto& [command, stops] :
       {std::pair{"mm64BitWidth", std::vector<QString>{"Hex15", "Oct21", "EditDec"}},
        std::pair{"mm8BitWidth", std::vector<QString>{"Hex1", "Oct2", "EditDec"}}}) {
    auto* action = Window().findChild<QAction*>(QString::fromLatin1(command));
    ASSERT_NE(action, nullptr) << command;
    action->trigger();
    TabTo(stops[0] == "Hex15" ? "Bit63" : "Bit7");
    std::vector<QString> visited;
    for (int press = 0; press < 3; ++press) {
      Key(Qt::Key_Tab);
      visited.push_back(Focused());
    }
    EXPECT_EQ(visited, stops) << command;
  }
}

// With the keyboard alone a user sets 0xBEEF in the hexadecimal panel, flips bit 0 with
// Space and reads the value in the decimal box; the read-outs follow the focus on the way.
TEST_F(KeyboardWindowTest, SetsAValueWithTheKeyboardAlone) {
  TabTo("hex3");
  EXPECT_TRUE(Paints(Cell("hex3"), QApplication::palette().color(QPalette::Highlight)));
  Type("BEEF");
  EXPECT_EQ(Focused(), "Hex0");
  EXPECT_EQ(Shown("PanelHexValue"), "F = 15");
  EXPECT_EQ(Shown("EditDec"), QString::number(0xBEEF));

  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), "Bit15");
  Key(Qt::Key_End);
  EXPECT_EQ(Focused(), "Bit0");
  EXPECT_EQ(Shown("PanelBitValue"), "Bit 0 = 1");
  Key(Qt::Key_Space);
  EXPECT_EQ(Shown("Bit0"), "0");
  EXPECT_EQ(Shown("PanelBitValue"), "Bit 0 = 0");

  TabTo("EditDec");
  EXPECT_EQ(Shown("EditDec"), QString::number(0xBEEE));
  EXPECT_EQ(Shown("PanelBitValue"), "");
}

// Digits typed on a panel's top cell fill the cells downwards, as a hex editor's overwrite
// mode does; Backspace goes back up one cell without changing anything.
TEST_F(KeyboardWindowTest, TypesAWholeNumberFromTheTopCell) {
  Window().findChild<QAction*>(QStringLiteral("mm32BitWidth"))->trigger();
  TabTo("Bit31");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "Hex7");
  Type("deadbeef");
  EXPECT_EQ(Shown("EditDec"), QString::number(0xDEADBEEFu));
  EXPECT_EQ(Focused(), "Hex0");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(Focused(), "Hex1");
  EXPECT_EQ(Shown("Hex1"), "E");

  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), "Oct10");
  Type("01234567012");
  EXPECT_EQ(Shown("EditDec"), QString::number(01234567012u));
  EXPECT_EQ(Focused(), "Oct0");
}

// Shift+Space steps down by the key's own Shift; a digit above the cell's largest is refused;
// the menu key opens the cell's menu, whose choice sets the digit.
TEST_F(KeyboardWindowTest, StepsRefusesAndOpensTheMenu) {
  TabTo("Oct5");
  Key(Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(Shown("Oct5"), "1");
  Type("7");
  EXPECT_EQ(Shown("Oct5"), "1");
  Key(Qt::Key_Right);
  Key(Qt::Key_Space);
  EXPECT_EQ(Shown("Oct4"), "1");

  WhenPopupShows([](QWidget& popup) {
    auto* menu = qobject_cast<QMenu*>(&popup);
    QAction* item = menu == nullptr ? nullptr : menu->findChild<QAction*>("popOct6");
    if (item == nullptr) {
      ADD_FAILURE() << "no octal menu";
      popup.close();
      return;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  });
  Key(Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(Shown("Oct4"), "6");
  EXPECT_EQ(Focused(), "Oct4");
  EXPECT_EQ(Shown("PanelOctValue"), "6");
}

// A click gives a cell of any panel the keyboard focus, so that typing can start with it.
TEST_F(KeyboardWindowTest, AClickGivesTheCellTheFocus) {
  for (const char* name : {"Hex1", "Oct2", "Bit4", "Oct0", "hex3"}) {
    Click(name);
    EXPECT_EQ(Focused(), name);
  }
  Click("Hex1");
  Type("7");
  EXPECT_EQ(Shown("Hex1"), "7");
  EXPECT_EQ(Focused(), "Hex0");
}

// The pointer crossing the panels while the user types into the decimal box takes neither
// the focus nor a key, even from an emptied box.
TEST_F(KeyboardWindowTest, ThePointerOverTheCellsLosesNoTypedKey) {
  TabTo("EditDec");
  Key(Qt::Key_A, Qt::ControlModifier);
  Type("12");
  for (const char* name : {"Hex1", "Bit3", "Oct2", "PanelDecTitle"}) MoveTo(name);
  Type("3");
  EXPECT_EQ(Focused(), "EditDec");
  EXPECT_EQ(Shown("EditDec"), "123");

  for (int press = 0; press < 3; ++press) Key(Qt::Key_Backspace);
  MoveTo("Hex0");
  Type("5");
  MoveTo("Oct1");
  Type("4");
  EXPECT_EQ(Focused(), "EditDec");
  EXPECT_EQ(Shown("EditDec"), "54");
}

// Ctrl+C on a focused panel copies it as Copy > that base does, Ctrl+Shift+C copies the C
// literal from anywhere; each copy pastes back as the same number.
TEST_F(KeyboardWindowTest, CopyShortcutsCopyTheFocusedPanelAndPasteBack) {
  SetBits("0000000010100101");
  const struct {
    const char* Focus;
    Qt::KeyboardModifiers Modifiers;
    const char* Copied;
  } cases[] = {
      {"Bit15", Qt::ControlModifier, "0000000010100101"},
      {"hex3", Qt::ControlModifier, "00A5"},
      {"Oct5", Qt::ControlModifier, "000245"},
      {"PanelDec", Qt::ControlModifier, "165"},
      {"Bit15", Qt::ControlModifier | Qt::ShiftModifier, "0x00A5"},
      {"EditDec", Qt::ControlModifier | Qt::ShiftModifier, "0x00A5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Focus) + " " + c.Copied);
    QGuiApplication::clipboard()->clear();
    if (std::string(c.Focus) == "PanelDec")
      Form().FocusControl(Form().PanelDec);
    else
      TabTo(c.Focus);
    ASSERT_EQ(Focused(), c.Focus);
    Key(Qt::Key_C, c.Modifiers);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.Copied);
    Form().mmClearAllBits.Click();
    Form().mmPasteValue.Click();
    EXPECT_EQ(Shown("EditDec"), "165");
  }
}

// A shortcut that changes the value while a cell holds the focus shows the cell's read-out
// for the new value at once, not the old one until the next change.
TEST_F(KeyboardWindowTest, TheFocusedCellsReadOutFollowsAShortcut) {
  SetBits(std::string(16, '0'));
  TabTo("Bit15");
  EXPECT_EQ(Shown("PanelBitValue"), "Bit 15 = 0");
  Key(Qt::Key_F6);
  EXPECT_EQ(Shown("PanelBitValue"), "Bit 15 = 32768");
  Key(Qt::Key_F5);
  EXPECT_EQ(Shown("PanelBitValue"), "Bit 15 = 0");
  Key(Qt::Key_Tab);
  Key(Qt::Key_F7);
  EXPECT_EQ(Shown("PanelHexValue"), "F = 15");
}

}  // namespace
