#pragma once

#include <QPoint>
#include <QString>
#include <functional>

class QWidget;
class TMenuItem;
class TPopupMenu;

// Shows a model pop-up menu at a point of the screen and waits until it closes. Only the
// items the model enabled can be chosen. onClosed runs while the menu closes, whether or not
// an item was chosen, and so before the caller hands the chosen item its click.
// The item whose caption is the shown digit is marked, and the keyboard starts on it.
// Returns the chosen item, or null when the menu was dismissed.
TMenuItem* ExecPopupMenu(const TPopupMenu& menu, const QString& shownDigit,
                         const QPoint& globalPosition, QWidget* parent,
                         const std::function<void()>& onClosed);
