#pragma once

#include <exception>
#include <utility>

// Shows a failure that escaped a model handler in a modal error box with its message.
void ReportHandlerError(const char* message);

// Runs a model handler on behalf of a Qt event. A failure is reported and the program goes on,
// as the toolkit's default error report does; it never unwinds through Qt's event loop.
template <typename THandler>
void RunHandler(THandler&& handler) {
  try {
    std::forward<THandler>(handler)();
  } catch (const std::exception& error) {
    ReportHandlerError(error.what());
  }
}
