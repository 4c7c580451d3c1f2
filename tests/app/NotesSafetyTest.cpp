#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <functional>
#include <memory>

#include "ProgramHome.h"
#include "VirtualDisplay.h"
#include "persistence/Persistence.h"
#include "persistence/SettingsContainer.h"

namespace {

constexpr int WaitMilliseconds = 30000;
// A place in the window, from its top left corner, inside the notes below their text.
constexpr int InsideNotes[2] = {560, 250};
// Long enough for a window to see what another saved: it looks at the files once a beat, and a
// loaded machine may let a beat run late. Nothing outside the window shows that it has looked.
constexpr int SeeingMilliseconds = 2 * TPersistence::BeatMilliseconds + 500;

// True once the condition holds, checked every 50 ms; false when the deadline passed first.
bool Eventually(const std::function<bool()>& condition) {
  QElapsedTimer waited;
  waited.start();
  while (!condition()) {
    if (waited.elapsed() > WaitMilliseconds) return false;
    QThread::msleep(50);
  }
  return true;
}

// The real program, run on a display of its own with xdotool typing into it as a user does,
// one or two at a time on one data folder.
class NotesSafety : public testing::Test {
 protected:
  struct TRunning {
    std::unique_ptr<QProcess> Process;
    QString Window;
  };

  void SetUp() override {
    if (!Display.IsValid()) GTEST_SKIP() << "needs Xvfb and xdotool";
    ASSERT_TRUE(Home.IsValid());
  }

  // Started with its window at the place given and its notes page shown, through the
  // settings file it reads at the start; a window that runs changes nothing in it meanwhile.
  TRunning Start(int left, int top) {
    QStringList entries(100);
    entries[1] = QString::number(top);
    entries[2] = QString::number(left);
    entries[12] = QStringLiteral("1");
    EXPECT_TRUE(QDir().mkpath(DataPath()));
    QFile settings(DataPath() + QStringLiteral("quorvel.ini"));
    EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(TSettingsContainer::Write(entries));
    settings.close();

    TRunning running{std::make_unique<QProcess>(), QString()};
    running.Process->setProcessEnvironment(Display.Environment(Home.Environment()));
    running.Process->start(QStringLiteral(QUORVEL_PROGRAM), {});
    EXPECT_TRUE(running.Process->waitForStarted(WaitMilliseconds));
    running.Window = Display.WaitForWindow(running.Process->processId());
    EXPECT_FALSE(running.Window.isEmpty()) << "no window appeared";
    // A new window takes the keyboard focus once it is shown, a moment after it appears.
    QThread::msleep(1000);
    return running;
  }
  // Typed at the end of the notes. With no window manager to move the keyboard focus with a
  // click, the test moves it.
  void Type(const TRunning& running, const QString& text) {
    EXPECT_TRUE(Display.Run({"windowfocus", "--sync", running.Window}));
    EXPECT_TRUE(
        Display.Run({"mousemove", "--window", running.Window, QString::number(InsideNotes[0]),
                     QString::number(InsideNotes[1]), "click", "1"}));
    QThread::msleep(300);
    EXPECT_TRUE(Display.Run({"key", "ctrl+End"}));
    EXPECT_TRUE(Display.Run({"type", "--delay", "15", text}));
  }
  static void Stop(TRunning& running, int signal) {
    ::kill(static_cast<pid_t>(running.Process->processId()), signal);
    ASSERT_TRUE(running.Process->waitForFinished(WaitMilliseconds));
    if (signal == SIGKILL) return;
    const std::string errors = running.Process->readAllStandardError().toStdString();
    EXPECT_EQ(running.Process->exitStatus(), QProcess::NormalExit) << errors;
    EXPECT_EQ(running.Process->exitCode(), 0) << errors;
  }

  // Two windows, one above the other.
  void StartTwo() {
    First = Start(0, 0);
    Second = Start(0, 500);
  }

  QString DataPath() const { return Home.DataFolder() + QStringLiteral("/Quorvel/"); }
  QString Notes() const {
    QFile file(DataPath() + QStringLiteral("notes"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // The notes and every copy kept aside, as one text.
  QString EveryNote() const {
    QString text = Notes();
    for (const QString& name : KeptAside()) {
      QFile file(DataPath() + name);
      if (file.open(QIODevice::ReadOnly)) text += QString::fromUtf8(file.readAll());
    }
    return text;
  }
  QStringList KeptAside() const {
    return QDir(DataPath()).entryList({QStringLiteral("notes.conflict-*")}, QDir::Files);
  }

  TVirtualDisplay Display;
  TProgramHome Home;
  TRunning First;
  TRunning Second;
};

TEST_F(NotesSafety, NotesTypedAFewSecondsBeforeAKillAreKept) {
  TRunning program = Start(0, 0);
  Type(program, QStringLiteral("typed before the kill"));
  Eventually([this] { return Notes() == QStringLiteral("typed before the kill"); });
  Stop(program, SIGKILL);
  EXPECT_EQ(Notes(), QStringLiteral("typed before the kill"));
}

TEST_F(NotesSafety, AnUntouchedSecondWindowKeepsWhatTheFirstTyped) {
  StartTwo();
  Type(First, QStringLiteral("alpha"));
  Stop(First, SIGTERM);
  // The second window looks at the files saved meanwhile before it closes.
  QThread::msleep(SeeingMilliseconds);
  Stop(Second, SIGTERM);
  EXPECT_EQ(Notes(), QStringLiteral("alpha"));
  EXPECT_TRUE(KeptAside().isEmpty());
}

TEST_F(NotesSafety, AnUntouchedWindowTakesTheOthersNotesAndTypesOnAfterThem) {
  StartTwo();
  Type(First, QStringLiteral("alpha"));
  ASSERT_TRUE(Eventually([this] { return Notes() == QStringLiteral("alpha"); }));
  // The second window takes the saved notes at its next look, before it is typed into.
  QThread::msleep(SeeingMilliseconds);
  Type(Second, QStringLiteral(" beta"));
  Eventually([this] { return Notes() == QStringLiteral("alpha beta"); });
  Stop(First, SIGTERM);
  Stop(Second, SIGTERM);
  EXPECT_EQ(Notes(), QStringLiteral("alpha beta"));
  EXPECT_TRUE(KeptAside().isEmpty());
}

TEST_F(NotesSafety, WhenBothWindowsTypeAtOnceNeitherTextIsLost) {
  StartTwo();
  Type(First, QStringLiteral("alpha"));
  Type(Second, QStringLiteral("beta"));
  Eventually([this] {
    const QString everything = EveryNote();
    return everything.contains(QStringLiteral("alpha")) &&
           everything.contains(QStringLiteral("beta"));
  });
  // The second window's warning box about its copy may be up: the signal closes it.
  Stop(First, SIGTERM);
  Stop(Second, SIGTERM);
  const QString everything = EveryNote();
  EXPECT_TRUE(everything.contains(QStringLiteral("alpha"))) << everything.toStdString();
  EXPECT_TRUE(everything.contains(QStringLiteral("beta"))) << everything.toStdString();
  EXPECT_EQ(KeptAside().size(), 1) << everything.toStdString();
}

}  // namespace
