#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "Harness.h"

// A data folder that outlives the harnesses started on it: files put there before a start
// are the ones the program reads, and what one run saves is what the next one finds.
class DataFolderFixture : public ::testing::Test {
 protected:
  // The folder the program keeps its files in: "Quorvel/" inside the desktop's data folder.
  QString DataPath() const;
  QString FilePath(const char* name) const { return DataPath() + QLatin1String(name); }

  void WriteFile(const char* name, const QByteArray& bytes) const;
  // The file's bytes; fails the test when it cannot be read.
  QByteArray ReadFile(const char* name) const;
  // The settings file, written from the list.
  void WriteSettings(const QStringList& entries) const;
  // The entries of the settings file; fails the test when it does not read.
  QStringList SavedEntries() const;
  // The path of the one copy of the file that a start set aside unread; empty, and a failed
  // test, when there is none or more than one.
  QString SetAsidePath(const char* name) const;
  // The warning that a start shows for a file it set aside: the reason, then where it went.
  static void ExpectSetAsideWarning(const std::string& warning, const std::string& reason,
                                    const QString& aside);

  // The program started on the folder, and closed as the window closes.
  std::unique_ptr<THarness> Start() const;
  static void Close(THarness& harness) { EXPECT_TRUE(harness.Form.FormCloseQuery()); }

  // The list that a first run saves.
  static QStringList FirstRunEntries();

  QTemporaryDir Desktop;
};
