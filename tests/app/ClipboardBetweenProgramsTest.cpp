#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

#include "ProgramHome.h"
#include "VirtualDisplay.h"

namespace {
constexpr int StartMilliseconds = 30000;

// One running program on the display, with a home of its own.
class TPeer {
 public:
  TPeer(const TVirtualDisplay& display, const QStringList& arguments) {
    Process_.setProcessEnvironment(display.Environment(Home_.Environment()));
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
  if (!display.IsValid()) GTEST_SKIP() << "no virtual X server";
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
    TPeer copying(display, {QStringLiteral("copy"), QString::fromLatin1(c.Width),
                            QString::fromLatin1(c.Signed), QString::fromLatin1(c.Value),
                            QString::fromLatin1(c.Item)});
    ASSERT_EQ(copying.Line(), QStringLiteral("copied"));
    TPeer pasting(display, {QStringLiteral("paste"), QString::fromLatin1(c.Width),
                            QString::fromLatin1(c.Signed)});
    EXPECT_EQ(pasting.Line(), QString::fromLatin1(c.Pasted));
    EXPECT_EQ(pasting.Line(), QString::fromLatin1(c.Text));
  }
}

}  // namespace
