#pragma once

#include <exception>
#include <functional>
#include <utility>

class QObject;

// Shows a failure that escaped a model handler in a modal error box with its message.
void ReportHandlerError(const char* message);

// How many model handlers are running now. A handler can let events through while it runs
// (the key flush after the out-of-range flash), so more than one may be on the stack.
int RunningHandlers();

// Runs the action once the outermost running handler has returned, or at once when none is
// running; an action whose owner is gone by then is dropped. A view that a handler changes
// several times shows the end result once.
void AfterHandlers(QObject* owner, std::function<void()> action);

namespace HandlerGuardDetail {
// Counts a handler for as long as it runs, also when it fails.
class TRunningHandler {
 public:
  TRunningHandler();
  ~TRunningHandler();
  TRunningHandler(const TRunningHandler&) = delete;
  TRunningHandler& operator=(const TRunningHandler&) = delete;
};

// Runs what waits for the handlers, when none is running any more.
void RunAfterHandlers();
}  // namespace HandlerGuardDetail

// Runs a model handler on behalf of a Qt event. A failure is reported and the program goes on,
// as the toolkit's default error report does; it never unwinds through Qt's event loop.
template <typename THandler>
void RunHandler(THandler&& handler) {
  {
    const HandlerGuardDetail::TRunningHandler running;
    try {
      std::forward<THandler>(handler)();
    } catch (const std::exception& error) {
      ReportHandlerError(error.what());
    }
  }
  HandlerGuardDetail::RunAfterHandlers();
}
