/*
 * Runs the two late start-up steps once, by whichever of two routes comes first: the window's
 * first exposure or a one-second timer. Both lead to Finish, where Finished_ turns the second
 * arrival into a no-op.
 */
#include "qt/StartUpFinish.h"

#include <malloc.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "qt/ProgramIcon.h"

namespace {
constexpr int LatestFinishMilliseconds = 1000;
}  // namespace

TStartUpFinish::TStartUpFinish(QWidget& window) : QObject(&window) {
  // The handle is null until the native window exists; then only the timer below is left.
  if (QWindow* shown = window.windowHandle()) shown->installEventFilter(this);
  QTimer::singleShot(LatestFinishMilliseconds, this, &TStartUpFinish::Finish);
}

bool TStartUpFinish::eventFilter(QObject* watched, QEvent* event) {
  // The window paints while it handles its first exposure; what is queued now runs after that.
  if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this, &TStartUpFinish::Finish);
  }
  return false;
}

void TStartUpFinish::Finish() {
  if (Finished_) return;
  Finished_ = true;
  QApplication::setWindowIcon(ProgramIcon());
  malloc_trim(0);
}
