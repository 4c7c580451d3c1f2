#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <memory>

#include "ProgramHome.h"

namespace {
constexpr int StartMilliseconds = 30000;

// A display of its own, from a virtual X server; none when the server is not installed.
class TVirtualDisplay {
 public:
  TVirtualDisplay() {
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty()) return;
    // The server picks a free display and writes its number on the descriptor it is given.
    Server_.start(server,
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    if (!Server_.waitForStarted(StartMilliseconds)) return;
    while (!Server_.canReadLine() && Server_.waitForReadyRead(StartMilliseconds)) {
    }
    const QString number = QString::fromLatin1(Server_.readLine()).trimmed();
    if (!number.isEmpty()) Name_ = QStringLiteral(":") + number;
  }
  ~TVirtualDisplay() {
    Server_.terminate();
    Server_.waitForFinished(StartMilliseconds);
  }
  TVirtualDisplay(const TVirtualDisplay&) = delete;
  TVirtualDisplay& operator=(const TVirtualDisplay&) = delete;

  const QString& Name() const { return Name_; }

 private:
  QProcess Server_;
  QString Name_;
};

// One running program on the display, with a home of its own.
class TPeer {
 public:
  TPeer(const QString& display, const QStringList& arguments) {
    QProcessEnvironment environment = Home_.Environment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    Process_.setProcessEnvironment(environment);
    Process_.start(QStringLiteral(QUORVEL_CLIPBOARD_PEER), arguments);
  }
  ~TPeer() {
    Process_.kill();
    Process_.waitForFinished(StartMilliseconds);
  }
  TPeer(const TPeer&) = delete;
  TPeer& operator=(const TPeer&) = delete;

  // The next line the program prints; empty when it prints none in time.
  QString Line() {
    while (!Process_.canReadLine() && Process_.waitForReadyRead(StartMilliseconds)) {
    }
    return QString::fromUtf8(Process_.readLine()).trimmed();
  }

 private:
  TProgramHome Home_;
  QProcess Process_;
};

// A copy made in one running program pastes back as the same number in another, through the
// desktop's clipboard, in every base; the plain text stays as the copy makes it.
TEST(ClipboardBetweenProgramsTest, EveryCopyPastesBackInAnotherProgram) {
  const TVirtualDisplay display;
  if (display.Name().isEmpty()) GTEST_SKIP() << "no virtual X server";
  const struct {
    const char* Width;
    const char* Signed;
    const char* Value;
    const char* Item;
    const char* Text;
    const char* Pasted;
  } cases[] = {
      {"32", "0", "0x00E282AC", "mmCopyHexadecimal", "00E282AC", "14844588"},
      {"32", "0", "0x00E282AC", "mmCopyOctal", "00070501254", "14844588"},
      {"32", "0", "0x00E282AC", "mmCopyBinary", "00000000111000101000001010101100", "14844588"},
      {"32", "0", "0x00E282AC", "mmCopyDecimal", "14844588", "14844588"},
      {"8", "1", "-91", "mmCopyHexadecimal", "A5", "-91"},
      {"8", "1", "-91", "mmCopyOctal", "245", "-91"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Item) + " at " + c.Width);
    TPeer copying(display.Name(), {QStringLiteral("copy"), QString::fromLatin1(c.Width),
                                   QString::fromLatin1(c.Signed), QString::fromLatin1(c.Value),
                                   QString::fromLatin1(c.Item)});
    ASSERT_EQ(copying.Line(), QStringLiteral("copied"));
    TPeer pasting(display.Name(), {QStringLiteral("paste"), QString::fromLatin1(c.Width),
                                   QString::fromLatin1(c.Signed)});
    EXPECT_EQ(pasting.Line(), QString::fromLatin1(c.Pasted));
    EXPECT_EQ(pasting.Line(), QString::fromLatin1(c.Text));
  }
}

}  // namespace
