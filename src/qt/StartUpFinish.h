#pragma once

#include <QObject>

class QWidget;

// What start-up leaves until the window is on screen: the program's icon, whose pictures are
// drawn and handed to the window manager, then the heap that start-up left free, handed back to
// the system, as the program stays open all day. It runs once the window has first been
// painted, or after a second at the latest, for a window that starts minimised and is never
// painted.
class TStartUpFinish : public QObject {
 public:
  // Watches the shown window, and is owned by it.
  explicit TStartUpFinish(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Finish();

  bool Finished_ = false;
};
