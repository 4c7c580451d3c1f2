#include "qt/KeyFlush.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

class TKeyEater : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride:
        // Accepted, so that the key is not tried as a shortcut and comes back as a key press,
        // which is eaten in turn.
        event->accept();
        return true;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::InputMethod:
        return true;
      default:
        return QObject::eventFilter(watched, event);
    }
  }
};

}  // namespace

void FlushPendingKeyEvents() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return;
  TKeyEater eater;
  application->installEventFilter(&eater);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  application->removeEventFilter(&eater);
}
