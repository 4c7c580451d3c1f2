#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include "ProgramFixture.h"
#include "qt/MainWindow.h"
#include "qt/MenuLetters.h"
#include "shell/UnitMain.h"

namespace {

TEST(MenuLetters, EachCaptionTakesAFreeLetterWordInitialsFirst) {
  const struct {
    std::vector<std::string> Captions;
    std::vector<QString> Texts;
  } cases[] = {
      {{"File", "Edit", "Bits", "Output", "Options", "Help"},
       {"&File", "&Edit", "&Bits", "&Output", "O&ptions", "&Help"}},
      {{"Clear Bits", "Copy", "Set Bits", "", "Salt & Pepper"},
       {"&Clear Bits", "C&opy", "&Set Bits", "", "Salt && &Pepper"}},
      {{"64 Bit", "32 Bit"}, {"&64 Bit", "&32 Bit"}},
      {{"ab", "AB", "ba"}, {"&ab", "A&B", "ba"}},
  };
  for (const auto& c : cases) EXPECT_EQ(MenuTextsWithLetters(c.Captions), c.Texts);
}

class MenuLettersTest : public TProgramFixture {
 protected:
  // The window active, and the focus in the named widget.
  void FocusOn(const char* name) {
    // Offscreen, a closed menu stays the active window until told otherwise.
    QApplication::setActiveWindow(&Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    Widget(name).setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &Widget(name));
  }

  // The name of the pop-up menu open now, which is then closed; empty when none is open.
  QString OpenMenuClosed() {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup == nullptr) return {};
    const QString name = popup->objectName();
    // As the user leaves it: Escape closes the menu, a second one leaves the menu bar.
    QTest::keyClick(popup, Qt::Key_Escape);
    if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, Qt::Key_Escape);
    QApplication::processEvents();
    return name;
  }
};

// Every item shows its caption as written, to the eye and to assistive tools, with a letter
// of its own in its menu.
TEST_F(MenuLettersTest, EveryMenuHasUniqueLettersOverUnchangedCaptions) {
  QList<QMenu*> menus = Window().menuBar()->findChildren<QMenu*>();
  ASSERT_FALSE(menus.isEmpty());
  menus.append(nullptr);  // the menu bar itself
  for (QMenu* menu : menus) {
    const QList<QAction*> actions =
        menu == nullptr ? Window().menuBar()->actions() : menu->actions();
    QSet<QChar> letters;
    for (QAction* action : actions) {
      if (action->isSeparator()) continue;
      const QString text = action->text();
      const qsizetype mark = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
      ASSERT_GE(mark, 0) << text.toStdString();
      EXPECT_FALSE(letters.contains(text[mark + 1].toLower())) << text.toStdString();
      letters.insert(text[mark + 1].toLower());
      const QString name = action->objectName().isEmpty() && action->menu() != nullptr
                               ? action->menu()->objectName()
                               : action->objectName();
      const TComponent* item = Form().FindComponent(name.toStdString());
      ASSERT_NE(item, nullptr) << name.toStdString();
      EXPECT_EQ(QString(text).remove(mark, 1),
                QString::fromStdString(dynamic_cast<const TMenuItem*>(item)->Caption()));
    }
  }
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Window().menuBar());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->child(0)->text(QAccessible::Name), QStringLiteral("File"));
}

// Alt+F and F10 open the File menu wherever the focus is.
TEST_F(MenuLettersTest, AltFOpensFileFromEveryWidget) {
  for (const char* name : {"EditDec", "Bit0", "MemoOut", "MemoNotes"}) {
    SCOPED_TRACE(name);
    Form().PageControlMemo.SetActivePageIndex(std::string(name) == "MemoNotes" ? 1 : 0);
    for (const QKeyCombination key : {Qt::ALT | Qt::Key_F, QKeyCombination(Qt::Key_F10)}) {
      FocusOn(name);
      QTest::keyClick(&Widget(name), key.key(), key.keyboardModifiers());
      EXPECT_EQ(OpenMenuClosed(), QStringLiteral("mcFile"));
    }
  }
}

// Rotate has keys that no desktop takes, and keeps the old ones for the desktops that leave
// them free.
TEST_F(MenuLettersTest, RotateKeysAreFreeOfTheDesktops) {
  const struct {
    QKeyCombination Key;
    const char* Bits;
  } cases[] = {
      {Qt::ALT | Qt::Key_PageUp, "00011110"},
      {Qt::ALT | Qt::Key_PageDown, "10000111"},
      {Qt::ALT | Qt::SHIFT | Qt::Key_Left, "00011110"},
      {Qt::ALT | Qt::SHIFT | Qt::Key_Right, "10000111"},
  };
  SetWidth(8);
  for (const auto& c : cases) {
    SetBits("00001111");
    FocusOn("EditDec");
    QTest::keyClick(&Widget("EditDec"), c.Key.key(), c.Key.keyboardModifiers());
    std::string bits;
    for (int n = 7; n >= 0; --n) bits += Form().Bit(n).Caption();
    EXPECT_EQ(bits, c.Bits);
  }
}

}  // namespace
