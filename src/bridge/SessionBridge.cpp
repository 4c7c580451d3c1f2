/*
 * Passes calls from the session bus to the remote control, turns the refusals it returns into
 * D-Bus errors, and emits a signal when the value store reports a change. Building the bridge
 * registers nothing: only Serve() makes it reachable, and the destructor takes back what Serve()
 * set up. Calls that bring a new value start the repaint pacing before they touch the model.
 */
#include "bridge/SessionBridge.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QWidget>

#include "shell/ObjectGraph.h"
#include "shell/RemoteControl.h"
#include "values/ValueStore.h"

namespace {
// The interface is for the programs of this desktop session only: a session bus reached over
// the network (a tcp: address) gets no interface.
bool SessionBusIsLocal() {
  const QString addresses = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
  // One address of another kind is enough for false: "unix:path=/a;tcp:host=b" is refused. With
  // the variable unset there is nothing to go through and the answer is true.
  for (const QString& address : addresses.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (!address.startsWith(QLatin1String("unix:"))) return false;
  return true;
}
}  // namespace

TSessionBridge::TSessionBridge(TObjectGraph& app, QWidget& window)
    : App(app), Window_(window), Remote_(std::make_unique<TRemoteControl>(app)), Pacing_(window) {}

TSessionBridge::~TSessionBridge() {
  // The callback holds a pointer to this bridge, so it must not stay in the store once the bridge
  // is gone.
  if (App.Values) App.Values->OnValueChanged = nullptr;
  if (!Serving_) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  bus.unregisterService(QString::fromLatin1(ServiceName));
  bus.unregisterObject(QString::fromLatin1(ObjectPath));
}

bool TSessionBridge::Serve() {
  if (!SessionBusIsLocal()) return false;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  // The object goes first, so that a program that sees the name appear finds the object behind it.
  if (!bus.registerObject(QString::fromLatin1(ObjectPath), this,
                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals))
    return false;
  if (!bus.registerService(QString::fromLatin1(ServiceName))) {
    bus.unregisterObject(QString::fromLatin1(ObjectPath));
    return false;
  }
  Serving_ = true;
  // Set only once the name is held, so a window that serves nothing emits nothing.
  if (App.Values) App.Values->OnValueChanged = [this] { emit ValueChanged(Value(), Width()); };
  return true;
}

// An empty reason means the request was accepted. The error answers the bus call being handled, so
// this belongs inside the slots only.
void TSessionBridge::Refuse(const std::string& reason) {
  if (!reason.empty())
    sendErrorReply(QString::fromLatin1(RefusedError), QString::fromStdString(reason));
}

void TSessionBridge::SetValue(const QString& text, int width) {
  // Before the value is set, so that the frame is already running when the repaint it causes is
  // asked for.
  Pacing_.ValueSet();
  Refuse(Remote_->SetValue(text.toStdString(), width));
}

void TSessionBridge::SetSigned(bool isSigned) { Refuse(Remote_->SetSigned(isSigned)); }

QString TSessionBridge::Value() const { return QString::fromStdString(Remote_->Value()); }

int TSessionBridge::Width() const { return Remote_->Width(); }

bool TSessionBridge::Signed() const { return Remote_->Signed(); }

void TSessionBridge::ShowRegister(const QString& svdFile, const QString& registerName,
                                  const QString& value) {
  Pacing_.ValueSet();
  Refuse(Remote_->ShowRegister(svdFile, registerName.toStdString(), value.toStdString()));
}

void TSessionBridge::ShowDump(const QString& svdFile, const QString& dumpText,
                              const QStringList& unreadable) {
  Pacing_.ValueSet();
  std::vector<std::string> names;
  for (const QString& name : unreadable) names.push_back(name.toStdString());
  Refuse(Remote_->ShowDump(svdFile, dumpText.toStdString(), names));
}

void TSessionBridge::Raise() {
  Window_.raise();
  Window_.activateWindow();
}
