/*
 * Counts the model handlers on the stack and holds queued actions back until that count is zero.
 * RunHandler raises the count through TRunningHandler and, once it has dropped again, calls
 * RunAfterHandlers, which drains the queue in order.
 */
#include "qt/HandlerGuard.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <vector>

void ReportHandlerError(const char* message) {
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                        QString::fromUtf8(message));
}

namespace {
int RunningHandlerCount = 0;

struct TWaitingAction {
  QPointer<QObject> Owner;
  std::function<void()> Action;
};
std::vector<TWaitingAction> WaitingActions;
}  // namespace

void AfterHandlers(QObject* owner, std::function<void()> action) {
  WaitingActions.push_back({owner, std::move(action)});
  HandlerGuardDetail::RunAfterHandlers();
}

void HandlerGuardDetail::RunAfterHandlers() {
  // An action may run a handler, or ask for more actions, in turn.
  while (RunningHandlerCount == 0 && !WaitingActions.empty()) {
    // Copied out and erased before it runs, because the action may push to the vector and so move
    // its elements.
    const TWaitingAction waiting = WaitingActions.front();
    WaitingActions.erase(WaitingActions.begin());
    // A null owner passed to AfterHandlers counts as gone too, so its action is dropped.
    if (waiting.Owner) waiting.Action();
  }
}

int RunningHandlers() { return RunningHandlerCount; }

HandlerGuardDetail::TRunningHandler::TRunningHandler() { ++RunningHandlerCount; }

HandlerGuardDetail::TRunningHandler::~TRunningHandler() { --RunningHandlerCount; }
