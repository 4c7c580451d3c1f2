/*
 * Builds a temporary QMenu from the model's items, waits in exec until it closes and translates
 * the chosen action back into its model item. The map links the two and lives no longer than the
 * call.
 */
#include "qt/PopupMenuView.h"

#include <QMenu>
#include <map>

#include "qt/MenuCaption.h"
#include "shell/Controls.h"

TMenuItem* ExecPopupMenu(const TPopupMenu& menu, const QString& shownDigit,
                         const QPoint& globalPosition, QWidget* parent,
                         const std::function<void()>& onClosed) {
  QMenu view(parent);
  view.setObjectName(QString::fromStdString(menu.Name()));
  std::map<const QAction*, TMenuItem*> items;
  for (TMenuItem* item : menu.Items) {
    if (item->IsSeparator) {
      view.addSeparator();
      continue;
    }
    QAction* action = view.addAction(MenuCaption(item->Caption()));
    action->setObjectName(QString::fromStdString(item->Name()));
    action->setEnabled(item->Enabled());
    const bool shown = QString::fromStdString(item->Caption()) == shownDigit;
    // An action that is not checkable ignores setChecked, so this must come first.
    action->setCheckable(item->Checked() || shown);
    action->setChecked(item->Checked() || shown);
    if (shown) view.setActiveAction(action);
    items[action] = item;
  }
  QObject::connect(&view, &QMenu::aboutToHide, [&onClosed] { onClosed(); });
  const QAction* chosen = view.exec(globalPosition);
  // A dismissed menu yields a null action, which is never a key here, so the search fails and null
  // is returned.
  const auto found = items.find(chosen);
  return found == items.end() ? nullptr : found->second;
}
