/*
 * Before Qt tries a key as a shortcut, it offers it to the focused widget as a ShortcutOverride
 * event, which the widget may accept to keep the key. This filter answers that offer first.
 */
#include "qt/MenuShortcutPriority.h"

#include <QKeyEvent>
#include <QWidget>
#include <utility>

TMenuShortcutPriority::TMenuShortcutPriority(QWidget& window, QList<QKeySequence> shortcuts)
    : QObject(&window), Window_(window), Shortcuts_(std::move(shortcuts)) {}

bool TMenuShortcutPriority::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != &Window_) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const QKeySequence pressed(key->keyCombination());
  for (const QKeySequence& shortcut : Shortcuts_)
    if (shortcut.matches(pressed) == QKeySequence::ExactMatch) {
      // Not overridden: the key goes to the shortcut map and so to the menu item.
      event->ignore();
      // Stops the event here, since a widget that still received it could accept it.
      return true;
    }
  return false;
}
