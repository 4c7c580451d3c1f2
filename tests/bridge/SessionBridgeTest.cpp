/*
 * Drives a real window through its D-Bus interface and compares the bridge's answers with the
 * model and the controls behind it. Each test gets a fresh program, a bridge that has claimed the
 * bus name, and a client whose calls travel through the bus while one thread's event loop serves
 * both ends. Changes go in as bus calls, as the user's own commands or from a separate process,
 * and are read back from both sides. Signals arrive only while the loop runs, so Settle comes
 * before Heard is examined.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "BusClient.h"
#include "bridge/SessionBridge.h"
#include "panels/UnitDigits.h"
#include "qt/MainWindow.h"
#include "qt/QtProgram.h"
#include "shell/FieldsPage.h"
#include "shell/PeripheralTree.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {
// The real window, offscreen, on a data folder of its own, serving the private session bus.
class SessionBridgeTest : public ::testing::Test {
 protected:
  SessionBridgeTest() {
    // Set before the program starts, so that it finds the temporary folder and not the user's own
    // data.
    qputenv("XDG_DATA_HOME", DataHome.path().toLocal8Bit());
    Program = std::make_unique<TQtProgram>();
    Program->Start();
    Bridge = std::make_unique<TSessionBridge>(App(), Program->Window());
  }
  ~SessionBridgeTest() override {
    // The bridge was built on the program's object graph and window, so it goes before they do.
    Bridge.reset();
    Program.reset();
  }
  // A fatal failure in SetUp keeps the test's body from running; in a constructor the ASSERT
  // macros cannot be used.
  void SetUp() override { ASSERT_TRUE(Bridge->Serve()); }

  TObjectGraph& App() { return Program->Form().App(); }
  TFormMain& Form() { return Program->Form(); }
  // The model's own account of the value: the bits of the width and the decimal box.
  std::string Bits() { return App().Values->GetBitString(); }

  QDBusMessage SetValue(const QString& text, int width) {
    return Client.Call(QStringLiteral("SetValue"), {text, width});
  }
  // value(0) gives an invalid QVariant when a reply has no arguments, so these three then return
  // an empty string, 0 or false.
  QString Value() { return Client.Call(QStringLiteral("Value")).arguments().value(0).toString(); }
  int Width() { return Client.Call(QStringLiteral("Width")).arguments().value(0).toInt(); }
  bool Signed() { return Client.Call(QStringLiteral("Signed")).arguments().value(0).toBool(); }

  // Exists before the constructor's body asks for its path, and outlives the program, which the
  // destructor's body has already reset.
  QTemporaryDir DataHome;
  std::unique_ptr<TQtProgram> Program;
  std::unique_ptr<TSessionBridge> Bridge;
  // As a member it is built before the constructor's body, so it has subscribed to the signal
  // before the bridge claims its name.
  TBusClient Client;
};

// One after the other on the same window: a width of 0 keeps the width the row before left.
struct TSetCase {
  const char* Name;
  const char* Text;
  int Width;
  bool Signed;
  // Hex padded to the width: 0x1F at 16 bits reads 0x001F, and at 4 bits there is a single digit.
  const char* Value;
  int WidthAfter;
  // The decimal box depends on the sign mode as well: the bits 0xFD are -3 when signed and would
  // be 253 when not.
  const char* Decimal;
};

// The order of the rows matters: in ExpressionOnTheValue x is the 0x00FF of the row before, so x |
// 0x100 gives 0x01FF, which is 511.
const TSetCase SetCases[] = {
    {"HexSwitchesWidth", "0x1F", 16, false, "0x001F", 16, "31"},
    {"DecimalKeepsTheWidth", "255", 0, false, "0x00FF", 16, "255"},
    {"ExpressionOnTheValue", "x | 0x100", 0, false, "0x01FF", 16, "511"},
    {"NegativeDecimalWhenSigned", "-3", 8, true, "0xFD", 8, "-3"},
    {"MinusAsAnExpressionWhenUnsigned", "-1", 8, false, "0xFF", 8, "255"},
    {"BinaryAtFourBits", "0b1010", 4, false, "0xA", 4, "10"},
    {"Largest64Bit", "0xFFFFFFFFFFFFFFFF", 64, false, "0xFFFFFFFFFFFFFFFF", 64,
     "18446744073709551615"},
};

TEST_F(SessionBridgeTest, SetValueReadsEveryNotationAndTheModelShowsIt) {
  for (const TSetCase& test : SetCases) {
    SCOPED_TRACE(test.Name);
    // The sign mode goes first, so that the value is both read and shown under it.
    Client.Call(QStringLiteral("SetSigned"), {test.Signed});
    const QDBusMessage reply = SetValue(QString::fromLatin1(test.Text), test.Width);
    // A refused row ends the whole test, since later rows build on the value and width it should
    // have left.
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    EXPECT_EQ(Value().toStdString(), test.Value);
    EXPECT_EQ(Width(), test.WidthAfter);
    EXPECT_EQ(App().Values->WidthFromItems(), test.WidthAfter);
    EXPECT_EQ(Form().EditDec.Text(), test.Decimal);
  }
}

TEST_F(SessionBridgeTest, ASetValueIsOneStepOfUndoEvenWhenItSwitchesTheWidth) {
  SetValue(QStringLiteral("0x12"), 0);
  SetValue(QStringLiteral("0xABCD"), 16);
  ASSERT_EQ(Value(), QStringLiteral("0xABCD"));
  App().Actions->UndoValue(Form().mmUndo);
  // One undo leads straight back to 0x12, while the width stays at 16 bits, hence the four digits.
  EXPECT_EQ(Value(), QStringLiteral("0x0012"));
  EXPECT_EQ(Width(), 16);
}

struct TRefusalCase {
  const char* Name;
  QString Text;
  int Width;
  // Must occur in the reason. Every string contains the empty one, so an empty part asks no more
  // than that there is a reason at all.
  const char* ReasonPart;
};

TEST_F(SessionBridgeTest, ARefusalIsAnErrorWithTheReasonAndLeavesTheWindowAsItWas) {
  const TRefusalCase cases[] = {
      {"CouldBeAnyBase", QStringLiteral("017"), 0, "could be"},
      {"TooWideForTheNewWidth", QStringLiteral("0x1FFFF"), 16, "17 bits"},
      {"BrokenExpression", QStringLiteral("x + (1"), 0, "column"},
      {"NotAWidth", QStringLiteral("1"), 12, "4, 8, 16, 32 or 64"},
      {"Empty", QString(), 0, ""},
      {"AMegabyteOfGarbage", QString(1 << 20, QLatin1Char('Z')), 32, ""},
  };
  // 0x5A is 01011010 in eight bits, the pattern that must survive each refusal.
  SetValue(QStringLiteral("0x5A"), 8);
  // The signal of the set-up call may still be under way; without this wait it could arrive after
  // the clear and be taken for one of a refusal.
  Client.Settle();
  Client.Heard.clear();
  const std::string decimal = Form().EditDec.Text();
  for (const TRefusalCase& test : cases) {
    SCOPED_TRACE(test.Name);
    const QDBusMessage reply = SetValue(test.Text, test.Width);
    ASSERT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorName(), QString::fromLatin1(TSessionBridge::RefusedError));
    EXPECT_FALSE(reply.errorMessage().isEmpty());
    EXPECT_TRUE(reply.errorMessage().contains(QString::fromLatin1(test.ReasonPart)))
        << reply.errorMessage().toStdString();
    EXPECT_EQ(Bits(), "01011010");
    // The rows that ask for 16, 12 or 32 bits would show here if the width were switched before
    // the text was found bad.
    EXPECT_EQ(App().Values->WidthFromItems(), 8);
    EXPECT_EQ(Form().EditDec.Text(), decimal);
  }
  Client.Settle();
  EXPECT_TRUE(Client.Heard.empty());
  // A change made and then taken back would leave the right bits but also something to redo.
  EXPECT_FALSE(App().Values->History.CanRedo());
}

TEST_F(SessionBridgeTest, ValueChangedComesOncePerChangeFromAnySource) {
  SetValue(QStringLiteral("0x01"), 8);
  Client.Settle();
  Client.Heard.clear();

  SetValue(QStringLiteral("0xFF"), 16);  // a width switch and a value: one change
  Client.Settle();
  ASSERT_EQ(Client.Heard.size(), 1u);
  EXPECT_EQ(Client.Heard[0].Value, QStringLiteral("0x00FF"));
  EXPECT_EQ(Client.Heard[0].Width, 16);

  SetValue(QStringLiteral("255"), 0);                // the same value again
  Client.Call(QStringLiteral("SetSigned"), {true});  // the bits stay what they were
  Client.Settle();
  EXPECT_EQ(Client.Heard.size(), 1u);

  // 0x00FF plus one carries into the ninth bit and gives 0x0100, whose low byte is zero; the cut
  // to 8 bits further down therefore reads 0x00, which is a change of value and width in one
  // signal.
  App().Actions->Increment(Form().mmIncrement);  // the user's own command
  Client.Settle();
  ASSERT_EQ(Client.Heard.size(), 2u);
  EXPECT_EQ(Client.Heard[1].Value, QStringLiteral("0x0100"));

  App().Actions->SelectBitWidth(Form().mm8BitWidth);  // the user's width switch
  Client.Settle();
  ASSERT_EQ(Client.Heard.size(), 3u);
  EXPECT_EQ(Client.Heard[2].Value, QStringLiteral("0x00"));
  EXPECT_EQ(Client.Heard[2].Width, 8);
}

TEST_F(SessionBridgeTest, SetSignedChoosesTheSignModeAsTheToolbarDoes) {
  SetValue(QStringLiteral("0xFF"), 8);
  Client.Call(QStringLiteral("SetSigned"), {true});
  EXPECT_TRUE(Signed());
  EXPECT_TRUE(Form().mmSignedNumber.Checked());
  // The same eight set bits read -1 when signed and 255 when not.
  EXPECT_EQ(Form().EditDec.Text(), "-1");
  Client.Call(QStringLiteral("SetSigned"), {false});
  EXPECT_FALSE(Signed());
  EXPECT_EQ(Form().EditDec.Text(), "255");
}

TEST_F(SessionBridgeTest, ShowRegisterPutsTheRegistersFieldsOnTheFieldsPageWithTheValue) {
  const QString file = QStringLiteral(QUORVEL_TEST_DATA "/svd/timers.svd");
  SetValue(QStringLiteral("0x00"), 32);
  QDBusMessage reply = Client.Call(QStringLiteral("ShowRegister"),
                                   {file, QStringLiteral("TIM2.CR1"), QStringLiteral("0x81")});
  ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  EXPECT_EQ(Form().TableFields.Active(), QStringLiteral("TIM2.CR1"));
  EXPECT_TRUE(Form().TableFields.ActiveFromDevice());
  EXPECT_EQ(Form().PageControlMemo.ActivePageIndex(), TFormMain::FieldsPage);
  EXPECT_EQ(Value(), QStringLiteral("0x00000081"));

  const struct {
    const char* Name;
    QString File;
    QString Register;
    QString Value;
  } refusals[] = {
      {"NoSuchRegister", file, QStringLiteral("TIM2.NOPE"), QStringLiteral("1")},
      {"NoSuchFile", QStringLiteral("/nonexistent/device.svd"), QStringLiteral("TIM2.CR1"),
       QStringLiteral("1")},
      {"ValueThatDoesNotFit", file, QStringLiteral("TIM2.CR1"), QStringLiteral("0x1FFFFFFFF")},
  };
  // Each row spoils one argument and keeps the other two good. 0x1FFFFFFFF needs 33 bits, one more
  // than the 32 shown above.
  for (const auto& test : refusals) {
    SCOPED_TRACE(test.Name);
    reply = Client.Call(QStringLiteral("ShowRegister"), {test.File, test.Register, test.Value});
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(Value(), QStringLiteral("0x00000081"));
  }
}

TEST_F(SessionBridgeTest, ShowDumpGivesThePeripheralsPageEveryRegistersValue) {
  const QString file = QStringLiteral(QUORVEL_TEST_DATA "/svd/peripherals.svd");
  const TPeripheralTree& tree = Form().TreePeripherals;
  // Goes through the rows anew on each call, so it sees the state after the latest dump. A missing
  // row yields a text that none of the expectations below accepts.
  const auto valueOf = [&tree](const std::string& name) {
    for (const TPeripheralRow& row : tree.Rows())
      if (row.FullName == name) return row.Value;
    return std::string("no such row");
  };
  // A debugger read two registers of GPIOA and could not read LCKR.
  QDBusMessage reply =
      Client.Call(QStringLiteral("ShowDump"),
                  {file, QStringLiteral("0x40020000: 0xA8000001\n0x40020014: 0x00000003\n"),
                   QStringList{QStringLiteral("gpioa.lckr"), QStringLiteral("GPIOB.NOPE")}});
  // The lower-case gpioa.lckr still marks GPIOA.LCKR below, and GPIOB.NOPE in the same list does
  // not turn the reply into an error.
  ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  EXPECT_EQ(Form().PageControlMemo.ActivePageIndex(), TFormMain::PeripheralsPage);
  // The dump holds addresses and no names: 0x40020000 lands on MODER and 0x40020014 on ODR.
  EXPECT_EQ(valueOf("GPIOA.MODER"), "0xA8000001");
  EXPECT_EQ(valueOf("GPIOA.ODR"), "0x00000003");
  EXPECT_EQ(valueOf("GPIOA.LCKR"), "not readable");
  EXPECT_EQ(valueOf("GPIOB.MODER"), "not in the dump") << "the debugger did not try it";

  // The register chosen in the window follows each new dump, as a debugger re-reads it.
  ASSERT_EQ(Client
                .Call(QStringLiteral("ShowRegister"),
                      {file, QStringLiteral("GPIOA.ODR"), QStringLiteral("0x3")})
                .type(),
            QDBusMessage::ReplyMessage);
  reply = Client.Call(QStringLiteral("ShowDump"),
                      {file, QStringLiteral("0x40020014: 0x0000000C"), QStringList()});
  ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  EXPECT_EQ(valueOf("GPIOA.ODR"), "0x0000000C");
  EXPECT_EQ(valueOf("GPIOA.MODER"), "not in the dump") << "a new dump replaces the one before";
  EXPECT_EQ(valueOf("GPIOA.LCKR"), "not in the dump") << "and what it could not read";
  // The window's value moves from 3 to 0xC with the dump alone, without another ShowRegister.
  EXPECT_EQ(Value(), QStringLiteral("0x0000000C"));

  const struct {
    const char* Name;
    QString File;
    QString Dump;
  } refusals[] = {
      {"NoSuchFile", QStringLiteral("/nonexistent/device.svd"), QStringLiteral("0x0: 0x1")},
      {"Garbage", file, QStringLiteral("\x01\x02 not a dump at all")},
      {"Empty", file, QString()},
  };
  // Each refused call also lists GPIOA.ODR as unreadable, so a call carried out in part would show
  // as a changed row.
  for (const auto& test : refusals) {
    SCOPED_TRACE(test.Name);
    reply = Client.Call(QStringLiteral("ShowDump"),
                        {test.File, test.Dump, QStringList{QStringLiteral("GPIOA.ODR")}});
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_FALSE(reply.errorMessage().isEmpty());
    EXPECT_EQ(valueOf("GPIOA.ODR"), "0x0000000C");
    EXPECT_EQ(Value(), QStringLiteral("0x0000000C"));
  }
}

TEST_F(SessionBridgeTest, OnlyRaiseTakesTheKeyboardFromAnotherWindow) {
  QWidget other;
  other.show();
  other.activateWindow();
  // The other window must really hold the focus first, or the check after SetValue would prove
  // nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  SetValue(QStringLiteral("7"), 0);
  // That something does not happen cannot be waited for, so the loop runs a fixed time in which a
  // stray activation would take effect.
  QTest::qWait(50);
  EXPECT_EQ(QApplication::activeWindow(), &other);
  Client.Call(QStringLiteral("Raise"));
  EXPECT_TRUE(QTest::qWaitForWindowActive(&Program->Window()));
}

TEST_F(SessionBridgeTest, ASecondWindowFindsTheNameTakenAndServesNothing) {
  // The fixture's bridge already owns the service name. The value set afterwards shows that the
  // failed attempt did not disturb it.
  TSessionBridge second(App(), Program->Window());
  EXPECT_FALSE(second.Serve());
  SetValue(QStringLiteral("0x33"), 8);
  EXPECT_EQ(Value(), QStringLiteral("0x33"));
}

TEST_F(SessionBridgeTest, ASessionBusOverTheNetworkGetsNoInterface) {
  const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  // Dropped first, so that a name already taken cannot be the reason why Serve fails below.
  Bridge.reset();
  // A D-Bus address may list alternatives separated by semicolons; the second one has its network
  // entry behind a local path.
  for (const char* given : {"tcp:host=127.0.0.1,port=1", "unix:path=/nonexistent;tcp:host=::1"}) {
    SCOPED_TRACE(given);
    qputenv("DBUS_SESSION_BUS_ADDRESS", given);
    TSessionBridge bridge(App(), Program->Window());
    EXPECT_FALSE(bridge.Serve());
  }
  // The environment belongs to the whole process, and tests that run later need the private bus
  // again.
  qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

TEST_F(SessionBridgeTest, AClosedWindowRefusesEveryValue) {
  // The bridge itself is still there, so a call can arrive after the end of the object graph it
  // works on.
  App().Destroy();
  const QDBusMessage reply = SetValue(QStringLiteral("1"), 0);
  EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
}

// The terminal forms as a script calls them, both the quick reading that main() does itself
// and the whole command line's (options in another order), against this window.
struct TTerminalCase {
  const char* Name;
  QStringList Arguments;
  // In these rows 0 is success, 1 a value the window refused, and 2 a command line that is wrong
  // in itself.
  int ExitCode;
  // Looked for in standard output and standard error together; an empty text matches whatever was
  // printed.
  const char* Printed;
  // The window's value after the run; a failing row repeats the value of the row before it.
  const char* Value;
};

TEST_F(SessionBridgeTest, TheTerminalFormsSendAndGetThroughTheBus) {
  const TTerminalCase cases[] = {
      {"Send", {"--send", "0x2A", "--width", "8"}, 0, "", "0x2A"},
      {"SendJoined", {"--send=0x2B", "--width=16"}, 0, "", "0x002B"},
      {"WidthFirst", {"--width", "32", "--send", "0x2C"}, 0, "", "0x0000002C"},
      {"Refused", {"--send", "017"}, 1, "quorvel: 017 could be", "0x0000002C"},
      {"BadWidth", {"--send", "1", "--width", "7"}, 2, "--width must be", "0x0000002C"},
      {"WithEval", {"--send", "1", "--eval", "1"}, 2, "--eval is not read", "0x0000002C"},
      {"Get", {"--get"}, 0, "0x0000002C\n", "0x0000002C"},
      {"GetWithWidth", {"--get", "--width", "8"}, 2, "--width is only read", "0x0000002C"},
  };
  for (const TTerminalCase& test : cases) {
    SCOPED_TRACE(test.Name);
    QProcess process;
    process.start(QStringLiteral(QUORVEL_PROGRAM), test.Arguments);
    // The window that answers the process lives in this thread, so the event loop must run while
    // waiting. QProcess::waitForFinished would hold up the very reply the process needs.
    ASSERT_TRUE(
        QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(process.exitCode(), test.ExitCode);
    const QString printed =
        QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
    EXPECT_TRUE(printed.contains(QString::fromLatin1(test.Printed))) << printed.toStdString();
    EXPECT_EQ(Value(), QString::fromLatin1(test.Value));
  }
}
}  // namespace
