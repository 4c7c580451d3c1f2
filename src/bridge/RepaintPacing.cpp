#include "bridge/RepaintPacing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

TRepaintPacing::TRepaintPacing(QWidget& window) : Window_(window) {
  Frame_.setSingleShot(true);
  Frame_.setInterval(FrameMilliseconds);
  connect(&Frame_, &QTimer::timeout, this, [this] { FrameEnded(); });
  Window_.installEventFilter(this);
}

TRepaintPacing::~TRepaintPacing() {
  Window_.removeEventFilter(this);
  if (Deferred_)
    QCoreApplication::postEvent(&Window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void TRepaintPacing::ValueSet() {
  if (Frame_.isActive()) return;
  PaintedThisFrame_ = false;
  Frame_.start();
}

// A window paints what changed since its last paint in one pass, which its update request
// starts; the toolkit asks for no other until that one has run.
bool TRepaintPacing::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &Window_ || event->type() != QEvent::UpdateRequest || !Frame_.isActive())
    return QObject::eventFilter(watched, event);
  if (!PaintedThisFrame_) {
    PaintedThisFrame_ = true;
    return QObject::eventFilter(watched, event);
  }
  Deferred_ = true;
  return true;
}

void TRepaintPacing::FrameEnded() {
  PaintedThisFrame_ = false;
  if (!Deferred_) return;
  Deferred_ = false;
  QCoreApplication::postEvent(&Window_, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
  Frame_.start();
}
