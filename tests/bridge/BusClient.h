#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <vector>

// The other end of the window's interface: a connection of its own to the bus, so that every
// call goes through the bus daemon as a debugger's would, while this thread's event loop
// serves the window.
class TBusClient : public QObject {
  Q_OBJECT

 public:
  struct THeard {
    QString Value;
    int Width;
  };

  TBusClient();
  ~TBusClient() override;

  // The reply to a call of the window's interface, waited for with the event loop running.
  QDBusMessage Call(const QString& method, const QVariantList& arguments = {});
  // A round trip to the window, after which the signals it sent before have been heard.
  void Settle();

  std::vector<THeard> Heard;

 private slots:
  void ValueChanged(const QString& value, int width);

 private:
  QDBusConnection Connection_;
};
