/*
 * Refuses an edit's early claim on the Undo or Redo key when its own history has nothing for it,
 * so that the key goes on as a shortcut.
 */
#include "qt/UndoFallThrough.h"

#include <QKeyEvent>
#include <QLineEdit>

bool LeaveUndoToWindow(const QLineEdit& edit, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if ((key->matches(QKeySequence::Undo) && !edit.isUndoAvailable()) ||
      (key->matches(QKeySequence::Redo) && !edit.isRedoAvailable())) {
    event->ignore();
    return true;
  }
  return false;
}
