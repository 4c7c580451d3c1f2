#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A home folder of its own for one run of the real program: its settings land in the data
// folder inside, never in the user's.
class TProgramHome {
 public:
  bool IsValid() const { return Home_.isValid(); }
  QString DataFolder() const { return Home_.filePath(QStringLiteral("data")); }
  // The system's environment with HOME and XDG_DATA_HOME pointing here.
  QProcessEnvironment Environment() const;

 private:
  QTemporaryDir Home_;
};
