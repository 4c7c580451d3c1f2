/*
 * Sets up and reads back the data folder inside the temporary Desktop directory, turning settings
 * files into entry lists and lists into files. WriteFile creates the folder when needed, so a test
 * can fill it before Start makes a harness on the same Desktop path.
 */
#include "DataFolderFixture.h"

#include <QDir>
#include <QFile>

#include "ContainerBytes.h"
#include "persistence/SettingsContainer.h"

QString DataFolderFixture::DataPath() const { return Desktop.path() + "/Quorvel/"; }

void DataFolderFixture::WriteFile(const char* name, const QByteArray& bytes) const {
  ASSERT_TRUE(QDir().mkpath(DataPath()));
  QFile file(FilePath(name));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray DataFolderFixture::ReadFile(const char* name) const {
  QFile file(FilePath(name));
  // ASSERT_TRUE can't be used in a function that returns a value, so a failed open is recorded and
  // the caller still gets empty bytes.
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

std::unique_ptr<THarness> DataFolderFixture::Start() const {
  return std::make_unique<THarness>(Desktop.path(), true);
}

QStringList DataFolderFixture::FirstRunEntries() {
  return TSettingsContainer::Read(SettingsFile("first-run.ini")).Entries;
}
