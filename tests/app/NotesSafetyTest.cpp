#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <filesystem>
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
// Longer than the pause after which typed notes are saved, and than the longest typing that
// goes unsaved.
constexpr int SettleMilliseconds = 4000;
// Who runs the program when the tests run as root, for whom file permissions do not hold.
constexpr int OtherUser = 65534;
const QStringList AsOtherUser = {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                 QStringLiteral("--clear-groups")};

// Whether setpriv can run the program as a user who is not root: it may be missing, or the
// program may lie where that user cannot reach it.
bool CanRunAsOtherUser() {
  QProcess probe;
  probe.start(QStringLiteral("setpriv"), AsOtherUser + QStringList{QStringLiteral(QUORVEL_PROGRAM),
                                                                   QStringLiteral("--version")});
  return probe.waitForFinished(WaitMilliseconds) && probe.exitStatus() == QProcess::NormalExit &&
         probe.exitCode() == 0;
}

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
    if (::geteuid() == 0 && AsUser) {
      HandOver(Home.DataFolder() + QStringLiteral("/.."));
      running.Process->start(QStringLiteral("setpriv"),
                             AsOtherUser + QStringList{QStringLiteral(QUORVEL_PROGRAM)});
    } else {
      running.Process->start(QStringLiteral(QUORVEL_PROGRAM), {});
    }
    EXPECT_TRUE(running.Process->waitForStarted(WaitMilliseconds));
    running.Window = MainWindow(running.Process->processId());
    EXPECT_FALSE(running.Window.isEmpty()) << "no window appeared";
    // A new window takes the keyboard focus once it is shown, a moment after it appears.
    QThread::msleep(1000);
    return running;
  }
  // The program's main window once it shows; a warning box before it, which has no parent and
  // so appears on its own, is confirmed with Return, as a user confirms it.
  QString MainWindow(qint64 processId) {
    for (int box = 0; box < 4; ++box) {
      const QString window = Display.WaitForWindow(processId);
      if (window.isEmpty() || !IsBox(window)) return window;
      Confirm(window);
    }
    return QString();
  }
  // The warning box shown over the running window, confirmed; false when there is none.
  bool ConfirmBoxOver(const TRunning& running) {
    for (const QString& window : ShownWindows())
      if (window != running.Window && IsBox(window)) {
        Confirm(window);
        return true;
      }
    return false;
  }
  void Confirm(const QString& box) {
    ++BoxesConfirmed;
    EXPECT_TRUE(Display.Run({"windowfocus", "--sync", box}));
    QThread::msleep(300);
    EXPECT_TRUE(Display.Run({"key", "Return"}));
    QElapsedTimer waited;
    waited.start();
    while (ShownWindows().contains(box) && waited.elapsed() < WaitMilliseconds)
      QThread::msleep(100);
  }
  bool IsBox(const QString& window) const {
    QProcess tool;
    tool.setProcessEnvironment(Display.Environment(QProcessEnvironment::systemEnvironment()));
    tool.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), window});
    tool.waitForFinished(WaitMilliseconds);
    const QString geometry = QString::fromLatin1(tool.readAllStandardOutput());
    const int at = geometry.indexOf(QStringLiteral("Geometry: "));
    return at >= 0 && geometry.mid(at + 10).section(QLatin1Char('x'), 0, 0).toInt() < 600;
  }
  QStringList ShownWindows() const {
    QProcess tool;
    tool.setProcessEnvironment(Display.Environment(QProcessEnvironment::systemEnvironment()));
    tool.start(QStringLiteral("xdotool"),
               {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                QStringLiteral("^Quorvel$")});
    tool.waitForFinished(WaitMilliseconds);
    return QString::fromLatin1(tool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  }
  // Everything under the folder made the other user's, as their own home would be.
  static void HandOver(const QString& folder) {
    const std::filesystem::path root = QFile::encodeName(folder).toStdString();
    ASSERT_EQ(::lchown(root.c_str(), OtherUser, OtherUser), 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
      ASSERT_EQ(::lchown(entry.path().c_str(), OtherUser, OtherUser), 0) << entry.path();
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

  QByteArray Bytes(const QString& name) const {
    QFile file(DataPath() + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
  }
  void WriteNotes(const QByteArray& bytes, mode_t mode) const {
    EXPECT_TRUE(QDir().mkpath(DataPath()));
    QFile file(DataPath() + QStringLiteral("notes"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    file.close();
    EXPECT_EQ(::chmod(QFile::encodeName(file.fileName()).constData(), mode), 0);
  }
  QStringList SetAside() const {
    return QDir(DataPath()).entryList({QStringLiteral("notes.unread-*")}, QDir::Files);
  }
  // Types into the window, lets the autosave come and ends the program: the typed notes are
  // saved, and the notes that could not be read lie aside, whole. The name they lie under;
  // empty, the failure told, when there is not one such file.
  QString TypeAndSaveBesideTheUnread(TRunning& program, const QByteArray& unread) {
    Type(program, QStringLiteral("typed"));
    QThread::msleep(SettleMilliseconds);
    EXPECT_EQ(Bytes(QStringLiteral("notes")), "typed") << "not autosaved";
    Stop(program, SIGTERM);
    const QStringList aside = SetAside();
    EXPECT_EQ(aside.size(), 1);
    if (aside.size() != 1) return QString();
    EXPECT_TRUE(Bytes(aside.constFirst()) == unread) << "the notes set aside changed";
    EXPECT_EQ(Bytes(QStringLiteral("notes")), "typed");
    return aside.constFirst();
  }
  static struct stat Status(const QString& path) {
    struct stat status = {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
  }
  // The tests of file permissions run the program as a user for whom they hold; the test
  // returns when this skipped it.
  void NeedPermissions() {
    if (::geteuid() == 0 && !CanRunAsOtherUser())
      GTEST_SKIP() << "running as root, where file permissions do not hold, and setpriv "
                      "cannot run the program as another user";
    AsUser = true;
  }

  TVirtualDisplay Display;
  TProgramHome Home;
  bool AsUser = false;
  int BoxesConfirmed = 0;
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

// Notes that cannot be read, read-only or too large: the start, typing, an autosave, the
// close; afterwards the files are checked byte by byte.
TEST_F(NotesSafety, UnreadableNotesAreSetAsideWholeAndReadableAndTheTypedNotesSaved) {
  NeedPermissions();
  if (IsSkipped()) return;
  const QByteArray secret = "never read\r\nsecond line";
  WriteNotes(secret, 0);
  TRunning program = Start(0, 0);
  EXPECT_EQ(BoxesConfirmed, 1) << "no warning at the start";
  const QString aside = TypeAndSaveBesideTheUnread(program, secret);
  if (aside.isEmpty()) return;
  EXPECT_EQ(Status(DataPath() + aside).st_mode & 0600, 0600u)
      << "the user cannot open what was set aside";
  EXPECT_EQ(Status(DataPath() + QStringLiteral("notes")).st_mode & 0600, 0600u);
  EXPECT_NE(Status(DataPath() + QStringLiteral("notes")).st_uid, 0u) << "saved by root";
}

TEST_F(NotesSafety, AReadOnlyNotesFileStaysAsItWasThroughTypingAndAutosaves) {
  NeedPermissions();
  if (IsSkipped()) return;
  const QByteArray kept = "kept as it is\r\n";
  WriteNotes(kept, 0444);
  const ino_t inode = Status(DataPath() + QStringLiteral("notes")).st_ino;
  TRunning program = Start(0, 0);
  EXPECT_EQ(BoxesConfirmed, 0);
  Type(program, QStringLiteral("typed"));
  QThread::msleep(SettleMilliseconds);
  EXPECT_TRUE(ConfirmBoxOver(program)) << "the user was not told";
  Type(program, QStringLiteral(" more"));
  QThread::msleep(SettleMilliseconds);
  EXPECT_FALSE(ConfirmBoxOver(program)) << "told twice";
  EXPECT_EQ(Bytes(QStringLiteral("notes")), kept);
  const struct stat after = Status(DataPath() + QStringLiteral("notes"));
  EXPECT_EQ(after.st_ino, inode) << "replaced by a new file";
  EXPECT_EQ(after.st_mode & 07777, 0444u);
  EXPECT_TRUE(SetAside().isEmpty());

  // Made writable again, the file takes what was typed, which shows that it was.
  EXPECT_EQ(::chmod(QFile::encodeName(DataPath() + QStringLiteral("notes")).constData(), 0644), 0);
  Type(program, QStringLiteral("!"));
  QThread::msleep(SettleMilliseconds);
  Stop(program, SIGTERM);
  EXPECT_EQ(Bytes(QStringLiteral("notes")), kept + "typed more!");
}

TEST_F(NotesSafety, NotesLargerThanTheBoundAreSetAsideUnreadAndTheTypedNotesSaved) {
  NeedPermissions();
  if (IsSkipped()) return;
  QByteArray large;
  for (int line = 0; large.size() <= (17 << 20); ++line)
    large += "line " + QByteArray::number(line) + " of notes kept over the years\r\n";
  WriteNotes(large, 0644);
  TRunning program = Start(0, 0);
  EXPECT_EQ(BoxesConfirmed, 1) << "no warning at the start";
  TypeAndSaveBesideTheUnread(program, large);
}

}  // namespace
