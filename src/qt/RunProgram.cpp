#include "qt/RunProgram.h"

#include <QApplication>

#include "qt/QtProgram.h"

int RunProgram(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorvel"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));
  QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
  TQtProgram program;
  program.Start();
  return QApplication::exec();
}
