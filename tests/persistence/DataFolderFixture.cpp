/*
 * Puts files into a temporary data folder, starts the program on it, and reads back what a run
 * left there. Settings pass through TSettingsContainer both ways, so tests deal in lists of
 * entries, not bytes.
 */
#include "DataFolderFixture.h"

#include <QDir>
#include <QFile>

#include "ContainerBytes.h"
#include "persistence/SettingsContainer.h"

QString DataFolderFixture::DataPath() const { return Desktop.path() + "/Quorvel/"; }

// A failed ASSERT leaves only this helper; the calling test goes on, marked as failed.
void DataFolderFixture::WriteFile(const char* name, const QByteArray& bytes) const {
  ASSERT_TRUE(QDir().mkpath(DataPath()));
  QFile file(FilePath(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray DataFolderFixture::ReadFile(const char* name) const {
  QFile file(FilePath(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  return file.readAll();
}

void DataFolderFixture::WriteSettings(const QStringList& entries) const {
  WriteFile("quorvel.ini", TSettingsContainer::Write(entries));
}

QStringList DataFolderFixture::SavedEntries() const {
  const TSettingsReadResult read = TSettingsContainer::Read(ReadFile("quorvel.ini"));
  EXPECT_TRUE(read.Ok);
  return read.Entries;
}

QString DataFolderFixture::SetAsidePath(const char* name) const {
  // System makes the listing include FIFOs and sockets, which a start may also set aside.
  const QStringList found = QDir(DataPath())
                                .entryList({QLatin1String(name) + ".unread-*"},
                                           QDir::AllEntries | QDir::System | QDir::Hidden);
  EXPECT_EQ(found.size(), 1) << name << " set aside: " << found.join(' ').toStdString();
  return found.size() == 1 ? DataPath() + found.constFirst() : QString();
}

void DataFolderFixture::ExpectSetAsideWarning(const std::string& warning, const std::string& reason,
                                              const QString& aside) {
  // Only the beginning is compared, since the path that follows differs from run to run; the path
  // is then looked for in quotes.
  EXPECT_EQ(warning.substr(0, reason.size()), reason) << warning;
  EXPECT_NE(warning.find("\"" + aside.toStdString() + "\""), std::string::npos)
      << warning << " does not name " << aside.toStdString();
}

std::unique_ptr<THarness> DataFolderFixture::Start() const {
  return std::make_unique<THarness>(Desktop.path(), true);
}

// Read from a golden file, not from a run, so it is independent of what the program saves.
QStringList DataFolderFixture::FirstRunEntries() {
  return TSettingsContainer::Read(SettingsFile("first-run.ini")).Entries;
}
