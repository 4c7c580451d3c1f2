/*
 * Starts an Xvfb server, learns its display number from the server's own output, and runs xdotool
 * against that display. Each early return in the constructor leaves Name_ empty, which is what
 * IsValid reads, so a caller checks that before using the rest. Environment supplies the variables
 * both for the xdotool runs here and for a program that is to appear on the display.
 */
#include "VirtualDisplay.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

namespace {
constexpr int WaitMilliseconds = 30000;
}  // namespace

TVirtualDisplay::TVirtualDisplay(const QString& screen) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    return;
  // The server picks a free display itself and names it on its output once it listens, so
  // that test programs running side by side never share one. It does not reset when its last
  // client leaves: a program started during a reset could not connect.
  Server_.start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                 QStringLiteral("0"), screen, QStringLiteral("-noreset"),
                 QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  if (!Server_.waitForStarted(WaitMilliseconds)) return;
  QByteArray number;
  QElapsedTimer waited;
  waited.start();
  // The number may arrive in pieces, so bytes are collected up to the newline; a server that exits
  // or stays silent ends the loop too.
  while (!number.endsWith('\n') && waited.elapsed() < WaitMilliseconds &&
         Server_.state() == QProcess::Running) {
    Server_.waitForReadyRead(100);
    number += Server_.readAllStandardOutput();
  }
  if (number.trimmed().isEmpty()) return;
  // The output "99\n" becomes the display name ":99".
  Name_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
}

TVirtualDisplay::~TVirtualDisplay() {
  if (Server_.state() == QProcess::NotRunning) return;
  // SIGTERM lets the server remove its lock file and socket; it is killed only when five seconds
  // were not enough.
  Server_.terminate();
  if (!Server_.waitForFinished(5000)) {
    Server_.kill();
    Server_.waitForFinished();
  }
}

QProcessEnvironment TVirtualDisplay::Environment(QProcessEnvironment environment) const {
  environment.insert(QStringLiteral("DISPLAY"), Name_);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  return environment;
}

QString TVirtualDisplay::WaitForWindow(qint64 processId) const {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < WaitMilliseconds) {
    QProcess search;
    search.setProcessEnvironment(Environment(QProcessEnvironment::systemEnvironment()));
    // With --all a window must match both the process id and the name; by default xdotool accepts
    // either.
    search.start(
        QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
         QStringLiteral("--pid"), QString::number(processId), QStringLiteral("--name"),
         QStringLiteral("^Quorvel$")});
    search.waitForFinished(WaitMilliseconds);
    const QStringList windows =
        QString::fromLatin1(search.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    if (!windows.isEmpty()) return windows.constFirst();
    QThread::msleep(100);
  }
  return QString();
}

bool TVirtualDisplay::Run(const QStringList& arguments) const {
  QProcess tool;
  tool.setProcessEnvironment(Environment(QProcessEnvironment::systemEnvironment()));
  tool.start(QStringLiteral("xdotool"), arguments);
  // waitForFinished is also false when xdotool could not start, so the exit code counts only after
  // a run that ended.
  return tool.waitForFinished(WaitMilliseconds) && tool.exitStatus() == QProcess::NormalExit &&
         tool.exitCode() == 0;
}
