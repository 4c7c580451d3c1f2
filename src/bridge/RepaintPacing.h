#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Values that a debugger or a script sends faster than a display shows them are painted once a
// frame: the first at once, as ever, and those that follow within the frame together at its
// end, so that the window keeps up instead of queuing a repaint per value. Only what changed
// is painted, as always; a window that nobody sends values to paints as it always does.
class TRepaintPacing : public QObject {
 public:
  static constexpr int FrameMilliseconds = 16;

  explicit TRepaintPacing(QWidget& window);
  ~TRepaintPacing() override;

  // A value was set from outside: the frames are paced from now until one passes without one.
  void ValueSet();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FrameEnded();

  QWidget& Window_;
  QTimer Frame_;
  bool PaintedThisFrame_ = false;
  // A paint was asked for after the frame's one: it is asked for again when the frame ends.
  bool Deferred_ = false;
};
