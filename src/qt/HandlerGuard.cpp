#include "qt/HandlerGuard.h"

#include <QApplication>
#include <QMessageBox>

void ReportHandlerError(const char* message) {
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                        QString::fromUtf8(message));
}

namespace {
int RunningHandlerCount = 0;
}

int RunningHandlers() { return RunningHandlerCount; }

HandlerGuardDetail::TRunningHandler::TRunningHandler() { ++RunningHandlerCount; }

HandlerGuardDetail::TRunningHandler::~TRunningHandler() { --RunningHandlerCount; }
