#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <csignal>
#include <string>
#include <vector>

#include "ProgramHome.h"
#include "VirtualDisplay.h"
#include "persistence/SettingsContainer.h"

namespace {

constexpr int WaitMilliseconds = 30000;
constexpr int TopEntry = 1;
constexpr int LeftEntry = 2;
constexpr int WidthEntry = 3;
constexpr int PageEntry = 12;

QString SettingsFile(const TProgramHome& home) {
  return home.DataFolder() + QStringLiteral("/Quorvel/quorvel.ini");
}

void WriteSettings(const TProgramHome& home, const QStringList& entries) {
  ASSERT_TRUE(QDir().mkpath(home.DataFolder() + QStringLiteral("/Quorvel")));
  QFile file(SettingsFile(home));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(TSettingsContainer::Write(entries));
}

// The saved entries as 8-bit texts, so that a failure prints them.
std::vector<std::string> ReadSettings(const TProgramHome& home) {
  QFile file(SettingsFile(home));
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::vector<std::string> entries;
  for (const QString& entry : TSettingsContainer::Read(file.readAll()).Entries)
    entries.push_back(entry.toStdString());
  return entries;
}

QStringList EntriesWith(std::initializer_list<std::pair<int, const char*>> set) {
  QStringList entries;
  for (int index = 0; index < 100; ++index) entries << QString();
  for (const auto& [index, text] : set) entries[index] = QString::fromLatin1(text);
  return entries;
}

// One start of the real program on the display, until its window shows, then the end a
// session gives it; the settings it saved on the way out are read back.
void RunOnce(const TVirtualDisplay& display, const TProgramHome& home,
             const QProcessEnvironment& extra) {
  QProcessEnvironment environment = display.Environment(home.Environment());
  for (const QString& key : extra.keys()) environment.insert(key, extra.value(key));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(QUORVEL_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted(WaitMilliseconds));
  const QString window = display.WaitForWindow(program.processId());
  EXPECT_FALSE(window.isEmpty()) << "the window never showed";
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(WaitMilliseconds));
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

// Every page the window shows comes back at the next start, as it was left.
TEST(RestartTest, ThePageShownAtTheEndIsShownAgain) {
  const TVirtualDisplay display;
  if (!display.IsValid()) GTEST_SKIP() << "no virtual X server";
  for (const char* page : {"0", "1", "2", "3"}) {
    SCOPED_TRACE(page);
    const TProgramHome home;
    WriteSettings(home, EntriesWith({{PageEntry, page}}));
    RunOnce(display, home, {});
    const std::vector<std::string> saved = ReadSettings(home);
    ASSERT_GT(saved.size(), std::size_t{PageEntry});
    EXPECT_EQ(saved[PageEntry], page);
  }
}

// On a scaled display the place and width come back where they were, in the same unit,
// however many starts follow; a window that would not fit is brought whole onto the screen.
TEST(RestartTest, PlaceAndWidthSurviveRestartsAtEveryScale) {
  // 1200 by 800 device-independent pixels at scale 2, room for the window's least width.
  const TVirtualDisplay display(QStringLiteral("2400x1600x24"));
  if (!display.IsValid()) GTEST_SKIP() << "no virtual X server";
  const struct {
    // QT_SCALE_FACTOR scales the program alone; QT_SCREEN_SCALE_FACTORS as a desktop's
    // scale setting does.
    const char* Variable;
    const char* Scale;
    const char* Top;
    const char* Left;
    const char* Width;
    const char* ShownTop;
    const char* ShownLeft;
    const char* ShownWidth;
  } cases[] = {
      {"QT_SCALE_FACTOR", "1", "60", "90", "760", "60", "90", "760"},
      {"QT_SCALE_FACTOR", "2", "60", "90", "760", "60", "90", "760"},
      {"QT_SCALE_FACTOR", "1.5", "60", "90", "760", "60", "90", "760"},
      {"QT_SCREEN_SCALE_FACTORS", "2", "60", "90", "760", "60", "90", "760"},
      {"QT_SCALE_FACTOR", "1", "60", "1100", "760", "60", "1100", "760"},
      {"QT_SCALE_FACTOR", "2", "60", "1100", "760", "60", "440", "760"},
      {"QT_SCREEN_SCALE_FACTORS", "2", "60", "1100", "760", "60", "440", "760"},
      {"QT_SCALE_FACTOR", "2", "60", "90", "1500", "60", "0", "1200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Variable) + " " + c.Scale + ", left " + c.Left + ", width " +
                 c.Width);
    const TProgramHome home;
    WriteSettings(home,
                  EntriesWith({{TopEntry, c.Top}, {LeftEntry, c.Left}, {WidthEntry, c.Width}}));
    QProcessEnvironment extra;
    extra.insert(QString::fromLatin1(c.Variable), QString::fromLatin1(c.Scale));
    for (int start = 1; start <= 2; ++start) {
      SCOPED_TRACE(start);
      RunOnce(display, home, extra);
      const std::vector<std::string> saved = ReadSettings(home);
      ASSERT_GT(saved.size(), std::size_t{WidthEntry});
      EXPECT_EQ(saved[TopEntry], c.ShownTop);
      EXPECT_EQ(saved[LeftEntry], c.ShownLeft);
      EXPECT_EQ(saved[WidthEntry], c.ShownWidth);
    }
  }
}

}  // namespace
