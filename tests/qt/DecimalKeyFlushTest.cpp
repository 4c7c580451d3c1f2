/*
 * Posts key events around a custom event, flushes the keys, and checks that only the custom event
 * reached the widget and that later keys still arrive.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <vector>

#include "qt/KeyFlush.h"

namespace {

class TEventRecorder : public QWidget {
 public:
  std::vector<QEvent::Type> Seen;

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
        event->type() == QEvent::ShortcutOverride || event->type() >= QEvent::User)
      Seen.push_back(event->type());
    return QWidget::event(event);
  }
};

// Posting leaves the event waiting in Qt's queue, where the flush must find it; sending would
// deliver it at once. The queue owns the event.
void PostKey(QObject* target, QEvent::Type type) {
  QCoreApplication::postEvent(target, new QKeyEvent(type, Qt::Key_5, Qt::NoModifier, "5"));
}

TEST(DecimalKeyFlush, DropsWaitingKeysAndLetsTheRestThrough) {
  TEventRecorder target;
  const auto other = static_cast<QEvent::Type>(QEvent::User + 1);
  PostKey(&target, QEvent::ShortcutOverride);
  PostKey(&target, QEvent::KeyPress);
  QCoreApplication::postEvent(&target, new QEvent(other));
  PostKey(&target, QEvent::KeyRelease);

  FlushPendingKeyEvents();
  EXPECT_EQ(target.Seen, std::vector<QEvent::Type>{other});

  target.Seen.clear();
  // Shows that the flush drops only keys already waiting and does not go on blocking new ones.
  PostKey(&target, QEvent::KeyPress);
  QCoreApplication::sendPostedEvents();
  ASSERT_FALSE(target.Seen.empty());
  EXPECT_EQ(target.Seen.back(), QEvent::KeyPress);
}

}  // namespace
