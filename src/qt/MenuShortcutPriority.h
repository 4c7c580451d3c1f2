#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QWidget;

// The menu's shortcuts work wherever the focus is in the window: the decimal box and the
// memos would otherwise take keys such as Ctrl+D, Ctrl+H and Ctrl+U as their own editing
// keys. Installed on the application, it refuses a text widget's claim on those keys, so the
// shortcut goes to the menu item.
class TMenuShortcutPriority : public QObject {
 public:
  TMenuShortcutPriority(QWidget& window, QList<QKeySequence> shortcuts);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& Window_;
  QList<QKeySequence> Shortcuts_;
};
