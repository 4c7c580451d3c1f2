#include "qt/TerminationSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

#include "qt/HandlerGuard.h"

namespace {
// The handler may only do what is safe inside a signal: it writes one byte, and the event
// loop, woken by the byte, does the rest.
int SignalSockets[2] = {-1, -1};
bool Requested = false;

extern "C" void NoteTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(SignalSockets[0], &byte, 1);
}

// A modal box runs an event loop of its own inside a handler; it is closed as if the user
// had cancelled it, so that the handler can return.
void CloseModalBoxes() {
  while (QWidget* modal = QApplication::activeModalWidget()) {
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
    if (QApplication::activeModalWidget() == modal) return;
  }
}

void Terminate() {
  Requested = true;
  CloseModalBoxes();
  // Every event loop ends, including one that a handler opens later, so the program leaves
  // the main loop, and its window then closes and saves. A signal that comes before the main
  // loop runs is seen by TerminationRequested() instead.
  AfterHandlers(QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}
}  // namespace

void QuitOnTerminationSignals() {
  if (SignalSockets[0] != -1) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalSockets) != 0) return;
  auto* notifier =
      new QSocketNotifier(SignalSockets[1], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char byte = 0;
    [[maybe_unused]] const ssize_t read = ::read(SignalSockets[1], &byte, 1);
    Terminate();
  });
  struct sigaction action = {};
  action.sa_handler = NoteTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}

bool TerminationRequested() { return Requested; }
