#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// An X display of its own (Xvfb) for programs that a test drives with xdotool as a user
// would: keys typed into a window, clicks at a place in it. No window manager runs on it.
class TVirtualDisplay {
 public:
  // The screen as Xvfb takes it: width x height x depth.
  explicit TVirtualDisplay(const QString& screen = QStringLiteral("1280x1024x24"));
  TVirtualDisplay(const TVirtualDisplay&) = delete;
  TVirtualDisplay& operator=(const TVirtualDisplay&) = delete;
  ~TVirtualDisplay();

  // False when Xvfb or xdotool is missing or the display did not come up.
  bool IsValid() const { return !Name_.isEmpty(); }
  // The environment with DISPLAY set to this display and Qt told to use it.
  QProcessEnvironment Environment(QProcessEnvironment environment) const;

  // The program's visible main window, waited for; empty when it does not appear.
  QString WaitForWindow(qint64 processId) const;
  // xdotool with the arguments; true when it succeeded.
  bool Run(const QStringList& arguments) const;

 private:
  QString Name_;
  QProcess Server_;
};
