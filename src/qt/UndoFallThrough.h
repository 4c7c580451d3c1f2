#pragma once

class QEvent;
class QLineEdit;

// A line edit with no typing of its own left to undo (redo) lets the window's Undo (Redo) have
// the key: true when it refused its claim on the event, which is then handled.
bool LeaveUndoToWindow(const QLineEdit& edit, QEvent* event);
