#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "bridge/RepaintPacing.h"

class QWidget;
struct TObjectGraph;
class TRemoteControl;

// The window's interface on the session bus, for debuggers and scripts: the first window of a
// session owns the program's name there; a later one finds it taken and serves nothing. It
// only turns calls into the window model's remote requests, and their refusals into errors.
class TSessionBridge : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "io.github.quorvel.Quorvel")

 public:
  static constexpr const char* ServiceName = "io.github.quorvel.Quorvel";
  static constexpr const char* ObjectPath = "/io/github/quorvel/Quorvel";
  static constexpr const char* RefusedError = "io.github.quorvel.Quorvel.Error.Refused";

  // window shows app; it is raised on request only.
  TSessionBridge(TObjectGraph& app, QWidget& window);
  ~TSessionBridge() override;

  // Registers the object, then takes the name; false, with nothing left registered, when the
  // name is taken, there is no session bus, or it is reached other than through a local socket.
  bool Serve();

 public slots:
  void SetValue(const QString& text, int width);
  void SetSigned(bool isSigned);
  QString Value() const;
  int Width() const;
  bool Signed() const;
  void ShowRegister(const QString& svdFile, const QString& registerName, const QString& value);
  void ShowDump(const QString& svdFile, const QString& dumpText, const QStringList& unreadable);
  // Only on request: a value sent while stepping in a debugger leaves the keyboard where it is.
  void Raise();

 signals:
  // The value as Value() gives it, once per change, whatever made it.
  void ValueChanged(const QString& value, int width);

 private:
  void Refuse(const std::string& reason);

  TObjectGraph& App;
  QWidget& Window_;
  std::unique_ptr<TRemoteControl> Remote_;
  TRepaintPacing Pacing_;
  bool Serving_ = false;
};
