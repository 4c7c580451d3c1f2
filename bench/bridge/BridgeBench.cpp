#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <memory>
#include <vector>

#include "bridge/SessionBridge.h"
#include "qt/MainWindow.h"
#include "qt/QtProgram.h"
#include "shell/FormMain.h"

// Run on a session bus of its own: dbus-run-session -- quorvel_bridge_bench.
namespace {
constexpr int Calls = 1000;
// A display's frame at 60 Hz.
constexpr double FrameMilliseconds = 1000.0 / 60.0;

QApplication& Application() {
  static int argc = 1;
  static char name[] = "quorvel_bridge_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static auto* application = new QApplication(argc, argv);
  return *application;
}

// Counts the passes in which the window paints itself.
class TRepaintCounter : public QObject {
 public:
  int Repaints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) ++Repaints;
    return QObject::eventFilter(watched, event);
  }
};

// One client on a thread of its own, as a debugger is a process of its own: each call waits
// for its reply before the next goes, while the window's thread serves them.
class TClient : public QThread {
 public:
  std::vector<double> Microseconds;
  bool AllSet = true;

 protected:
  void run() override {
    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("bench"));
    QElapsedTimer clock;
    for (int call = 0; call < Calls; ++call) {
      QDBusMessage message = QDBusMessage::createMethodCall(
          QString::fromLatin1(TSessionBridge::ServiceName),
          QString::fromLatin1(TSessionBridge::ObjectPath),
          QString::fromLatin1(TSessionBridge::ServiceName), QStringLiteral("SetValue"));
      // Stepping through a loop: a new value each time, at the width of a register.
      message.setArguments(
          {QStringLiteral("0x%1").arg(call * 2654435761u % 0xFFFFFFFFu, 0, 16), 32});
      clock.start();
      const QDBusMessage reply = bus.call(message);
      Microseconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0);
      AllSet = AllSet && reply.type() == QDBusMessage::ReplyMessage;
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("bench"));
  }
};

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[index];
}

void SetValueRoundTrip(benchmark::State& state) {
  Application();
  QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
  TQtProgram program;
  program.Start();
  static_cast<void>(QTest::qWaitForWindowExposed(&program.Window()));
  // Installed first, so that it hears only the update requests that the bridge lets through.
  TRepaintCounter counter;
  program.Window().installEventFilter(&counter);
  TSessionBridge bridge(program.Form().App(), program.Window());
  if (!bridge.Serve()) {
    state.SkipWithError("no session bus, or the name is taken");
    return;
  }
  for (auto _ : state) {
    TClient client;
    counter.Repaints = 0;
    QElapsedTimer whole;
    whole.start();
    client.start();
    while (!client.isFinished()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double elapsed = static_cast<double>(whole.nsecsElapsed()) / 1e6;
    // The last value is painted too.
    QTest::qWait(static_cast<int>(2 * FrameMilliseconds));
    if (!client.AllSet) state.SkipWithError("a SetValue call was refused");
    state.counters["median_us"] = Percentile(client.Microseconds, 0.5);
    state.counters["p99_us"] = Percentile(client.Microseconds, 0.99);
    state.counters["repaints"] = counter.Repaints;
    state.counters["frames"] = elapsed / FrameMilliseconds;
  }
  program.Window().removeEventFilter(&counter);
}
BENCHMARK(SetValueRoundTrip)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
