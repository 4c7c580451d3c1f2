#include "qt/MainMenuBar.h"

#include <QCoreApplication>

#include "qt/HandlerGuard.h"
#include "qt/MenuCaption.h"
#include "qt/MenuIcons.h"
#include "qt/MenuShortcutPriority.h"
#include "shell/Controls.h"

namespace {
QIcon IconOf(const TMenuItem& item) { return MenuIcon(item.Name()); }

QKeySequence KeyOf(const std::string& shortcut) {
  return QKeySequence::fromString(QString::fromStdString(shortcut), QKeySequence::PortableText);
}

// Checkable only while checked: an item that is not checked shows no empty box.
void ShowState(QAction& action, const TMenuItem& item) {
  action.setEnabled(item.Enabled());
  action.setCheckable(item.Checked());
  action.setChecked(item.Checked());
}
}  // namespace

TMainMenuBar::TMainMenuBar(const std::vector<TMenuItem*>& menus, QWidget* parent)
    : QMenuBar(parent) {
  setObjectName(QStringLiteral("MainMenu"));
  setNativeMenuBar(false);
  for (TMenuItem* top : menus) {
    QMenu* menu = addMenu(MenuCaption(top->Caption()));
    menu->setObjectName(QString::fromStdString(top->Name()));
    Observe(*top, *menu->menuAction());
    AddItems(*menu, top->Items);
  }
  QCoreApplication::instance()->installEventFilter(
      new TMenuShortcutPriority(*parent->window(), Shortcuts_));
}

TMainMenuBar::~TMainMenuBar() = default;

void TMainMenuBar::AddItems(QMenu& menu, const std::vector<TMenuItem*>& items) {
  for (TMenuItem* item : items) {
    if (item->IsSeparator) {
      menu.addSeparator()->setObjectName(QString::fromStdString(item->Name()));
      continue;
    }
    if (!item->Items.empty()) {
      QMenu* submenu = menu.addMenu(IconOf(*item), MenuCaption(item->Caption()));
      submenu->setObjectName(QString::fromStdString(item->Name()));
      Observe(*item, *submenu->menuAction());
      AddItems(*submenu, item->Items);
      continue;
    }
    AddItem(menu, *item);
  }
}

void TMainMenuBar::AddItem(QMenu& menu, TMenuItem& item) {
  QAction* action = menu.addAction(IconOf(item), MenuCaption(item.Caption()));
  action->setObjectName(QString::fromStdString(item.Name()));
  if (!item.ShortCut.empty()) {
    QList<QKeySequence> keys{KeyOf(item.ShortCut)};
    for (const std::string& key : item.MoreShortCuts) keys.append(KeyOf(key));
    action->setShortcuts(keys);
    // The other items' keys win over a focused text field's claim on them.
    if (!item.TextFieldsFirst) Shortcuts_.append(keys);
  }
  connect(action, &QAction::triggered, this, [action, &item] {
    RunHandler([&item] { item.Click(); });
    ShowState(*action, item);
  });
  Observe(item, *action);
}

void TMainMenuBar::Observe(TMenuItem& item, QAction& action) {
  ShowState(action, item);
  QAction* shown = &action;
  Observations_.push_back(std::make_unique<TControlObservation>(
      item, [shown, &item](TChange) { ShowState(*shown, item); }));
}
