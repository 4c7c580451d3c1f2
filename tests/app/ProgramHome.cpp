/*
 * Points a program's home and data folders into a temporary folder, on top of the inherited
 * environment.
 */
#include "ProgramHome.h"

QProcessEnvironment TProgramHome::Environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("HOME"), Home_.path());
  environment.insert(QStringLiteral("XDG_DATA_HOME"), DataFolder());
  return environment;
}
