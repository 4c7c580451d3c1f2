#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTest>
#include <vector>

#include "ProgramFixture.h"
#include "shell/UnitMain.h"

namespace {

// What assistive tools hear: the notices the widgets send, caught by an update handler.
struct TNotice {
  QAccessible::Event Type;
  QString Object;
  QString Value;
};
std::vector<TNotice>* Notices = nullptr;

void CatchNotice(QAccessibleEvent* event) {
  if (Notices == nullptr || event->object() == nullptr) return;
  QString value;
  if (event->type() == QAccessible::ValueChanged)
    value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
  Notices->push_back({event->type(), event->object()->objectName(), value});
}

class AccessibleWidgetsTest : public TProgramFixture {
 protected:
  AccessibleWidgetsTest() {
    Form().mmUnSignedNumber.Click();
    SetWidth(16);
    SetBits("1100000000100000");
    QAccessible::setActive(true);
    Notices = &Caught;
    Previous_ = QAccessible::installUpdateHandler(CatchNotice);
  }
  ~AccessibleWidgetsTest() override {
    QAccessible::installUpdateHandler(Previous_);
    Notices = nullptr;
  }

  QAccessibleInterface& Accessible(const char* name) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&Widget(name));
    EXPECT_NE(accessible, nullptr) << name;
    return *accessible;
  }
  bool Heard(QAccessible::Event type, const char* object, const char* value = nullptr) const {
    for (const TNotice& notice : Caught)
      if (notice.Type == type && notice.Object == object &&
          (value == nullptr || notice.Value == value))
        return true;
    return false;
  }

  std::vector<TNotice> Caught;

 private:
  QAccessible::UpdateHandler Previous_ = nullptr;
};

struct TAccessibleCase {
  const char* Widget;
  QAccessible::Role Role;
  const char* Name;
  const char* Value;  // null where the widget has no value of its own
  bool Checked;
  bool Pressed;
};
}  // namespace

// Cells, panes and panels carry a name, role, value and state that describe them to a reader.
TEST_F(AccessibleWidgetsTest, NamesRolesValuesAndStates) {
  const TAccessibleCase cases[] = {
      {"Bit5", QAccessible::CheckBox, "Bit 5", "1", true, false},
      {"Bit6", QAccessible::CheckBox, "Bit 6", "0", false, false},
      {"hex3", QAccessible::Button, "Hexadecimal digit 3", "C", false, false},
      {"Hex1", QAccessible::Button, "Hexadecimal digit 1", "2", false, false},
      {"Oct5", QAccessible::Button, "Octal digit 5", "1", false, false},
      {"Oct21", QAccessible::Button, "Octal digit 21", "0", false, false},
      {"Btn16Bit", QAccessible::Button, "16 Bit", nullptr, false, true},
      {"Btn64Bit", QAccessible::Button, "64 Bit", nullptr, false, false},
      {"PanelBits", QAccessible::Client, "Base 2 - Binary", nullptr, false, false},
      {"EditDec", QAccessible::EditableText, "Decimal value", "49184", false, false},
  };
  for (const TAccessibleCase& c : cases) {
    SCOPED_TRACE(c.Widget);
    QAccessibleInterface& accessible = Accessible(c.Widget);
    EXPECT_EQ(accessible.role(), c.Role);
    EXPECT_EQ(accessible.text(QAccessible::Name), c.Name);
    if (c.Value != nullptr) {
      EXPECT_EQ(accessible.text(QAccessible::Value), c.Value);
    }
    EXPECT_EQ(bool(accessible.state().checked), c.Checked);
    EXPECT_EQ(bool(accessible.state().pressed), c.Pressed);
  }
  EXPECT_TRUE(Accessible("Oct21").state().disabled);
  ASSERT_NE(Accessible("hex3").valueInterface(), nullptr);
  EXPECT_EQ(Accessible("hex3").valueInterface()->currentValue().toInt(), 12);
  EXPECT_EQ(Accessible("Oct5").valueInterface()->maximumValue().toInt(), 1);
}

// The read-outs and the status pane are read by their text, which follows the model.
TEST_F(AccessibleWidgetsTest, ReadOutsAreReadByTheirText) {
  Form().PanelHexValue.SetCaption("C = 12");
  EXPECT_EQ(Accessible("PanelHexValue").role(), QAccessible::StaticText);
  EXPECT_EQ(Accessible("PanelHexValue").text(QAccessible::Name), "C = 12");
  Form().StatusPaneMain.SetCaption("Out of range");
  EXPECT_EQ(Accessible("StatusPaneMain").role(), QAccessible::StaticText);
  EXPECT_EQ(Accessible("StatusPaneMain").text(QAccessible::Name), "Out of range");
}

// A click announces the new digit of every cell it changes; a bit cell also its state.
TEST_F(AccessibleWidgetsTest, ClickAnnouncesTheValueChange) {
  // Qt hands notices on only while a platform accessibility bridge is active; the offscreen
  // platform has none, and scripts/check-accessibility.sh checks the program on a real bus.
  if (!QAccessible::isActive()) GTEST_SKIP() << "no active accessibility bridge";
  Click("Bit0");
  EXPECT_TRUE(Heard(QAccessible::ValueChanged, "Bit0", "1"));
  EXPECT_TRUE(Heard(QAccessible::StateChanged, "Bit0"));
  EXPECT_TRUE(Heard(QAccessible::ValueChanged, "Hex0", "1"));
  EXPECT_FALSE(Heard(QAccessible::ValueChanged, "Bit1"));
}

// The toggle action flips the bit through the click; the pane's press runs its command; the
// hover the action lends the cell ends with it.
TEST_F(AccessibleWidgetsTest, ActionsClickThroughTheModel) {
  QAccessibleActionInterface* bit = Accessible("Bit3").actionInterface();
  ASSERT_NE(bit, nullptr);
  ASSERT_TRUE(bit->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  bit->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(Shown("EditDec"), QString::number(49184 + 8));
  EXPECT_EQ(Shown("PanelBitValue"), "");
  EXPECT_EQ(Form().Bit(3).FontColor(), clBlack);

  Accessible("BtnClearBits").actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(Shown("EditDec"), "0");
}

// A reader's tools set a digit as its menu sets it, and leave no cell or log line marked.
TEST_F(AccessibleWidgetsTest, SettingAValueChoosesTheDigit) {
  QAccessibleValueInterface* hex = Accessible("Hex0").valueInterface();
  ASSERT_NE(hex, nullptr);
  hex->setCurrentValue(9);
  EXPECT_EQ(Shown("Hex0"), "9");
  EXPECT_EQ(Shown("EditDec"), QString::number(49152 + 32 + 9));
  hex->setCurrentValue(16);
  EXPECT_EQ(Shown("Hex0"), "9") << "a digit the cell cannot show";

  QAccessibleValueInterface* bit = Accessible("Bit5").valueInterface();
  bit->setCurrentValue(1);
  EXPECT_EQ(Shown("Bit5"), "1") << "already set: unchanged";
  bit->setCurrentValue(0);
  EXPECT_EQ(Shown("Bit5"), "0");
  EXPECT_EQ(Shown("EditDec"), QString::number(49152 + 9));

  for (int n = 0; n < 16; ++n) EXPECT_EQ(Form().Bit(n).FontColor(), clBlack) << n;
  EXPECT_EQ(Form().Hex(0).FontColor(), clBlack);
  for (int line = 0; line < Form().MemoOut.LineCount(); ++line)
    for (bool marked : Form().MemoOut.LineHighlight(line)) EXPECT_FALSE(marked) << line;
}
