/*
 * Calls the window's D-Bus interface from the thread that also serves it, and gathers the
 * ValueChanged signals in Heard. Call sends asynchronously and keeps the event loop turning until
 * the reply is there, since a blocking call would keep the window from answering. Settle uses one
 * such call as a barrier for signals.
 */
#include "BusClient.h"

#include <QCoreApplication>
#include <QDBusPendingCall>
#include <QTest>

#include "bridge/SessionBridge.h"

namespace {
const QString ConnectionName = QStringLiteral("test client");
}

TBusClient::TBusClient()
    : Connection_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, ConnectionName)) {
  Connection_.connect(QString::fromLatin1(TSessionBridge::ServiceName),
                      QString::fromLatin1(TSessionBridge::ObjectPath),
                      QString::fromLatin1(TSessionBridge::ServiceName),
                      QStringLiteral("ValueChanged"), this, SLOT(ValueChanged(QString, int)));
}

TBusClient::~TBusClient() { QDBusConnection::disconnectFromBus(ConnectionName); }

QDBusMessage TBusClient::Call(const QString& method, const QVariantList& arguments) {
  QDBusMessage message =
      QDBusMessage::createMethodCall(QString::fromLatin1(TSessionBridge::ServiceName),
                                     QString::fromLatin1(TSessionBridge::ObjectPath),
                                     QString::fromLatin1(TSessionBridge::ServiceName), method);
  message.setArguments(arguments);
  QDBusPendingCall pending = Connection_.asyncCall(message, 10000);
  // This wait outlasts the call's own 10 seconds, so a missing answer normally comes back as the
  // bus library's timeout error first.
  if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, 15000))
    return QDBusMessage::createError(QStringLiteral("test.NoAnswer"), method);
  return pending.reply();
}

void TBusClient::Settle() {
  Call(QStringLiteral("Value"));
  // The bus keeps the order of one sender's messages, so earlier signals are here by now; these
  // rounds hand them to the slot.
  for (int round = 0; round < 5; ++round) QCoreApplication::processEvents();
}

void TBusClient::ValueChanged(const QString& value, int width) { Heard.push_back({value, width}); }
