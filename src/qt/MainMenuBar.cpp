#include "qt/MainMenuBar.h"

#include <QCoreApplication>
#include <QShortcut>

#include "qt/HandlerGuard.h"
#include "qt/MenuIcons.h"
#include "qt/MenuLetters.h"
#include "qt/MenuShortcutPriority.h"
#include "shell/Controls.h"

namespace {
QIcon IconOf(const TMenuItem& item) { return MenuIcon(item.Name()); }

// The menu texts of the items, each with its accelerator letter.
std::vector<QString> TextsOf(const std::vector<TMenuItem*>& items) {
  std::vector<std::string> captions;
  for (const TMenuItem* item : items) captions.push_back(item->IsSeparator ? "" : item->Caption());
  return MenuTextsWithLetters(captions);
}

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
  const std::vector<QString> texts = TextsOf(menus);
  for (size_t index = 0; index < menus.size(); ++index) {
    TMenuItem* top = menus[index];
    QMenu* menu = addMenu(texts[index]);
    menu->setObjectName(QString::fromStdString(top->Name()));
    Observe(*top, *menu->menuAction());
    AddItems(*menu, top->Items);
  }
  // F10 opens the first menu, as the desktops' own programs do.
  auto* firstMenu =
      new QShortcut(QKeySequence(Qt::Key_F10), this, nullptr, nullptr, Qt::WindowShortcut);
  connect(firstMenu, &QShortcut::activated, this, [this] {
    if (actions().isEmpty()) return;
    // A menu bar that still takes its last menu for the open one would not open it again.
    setActiveAction(nullptr);
    setActiveAction(actions().constFirst());
  });
  QCoreApplication::instance()->installEventFilter(
      new TMenuShortcutPriority(*parent->window(), Shortcuts_));
}

TMainMenuBar::~TMainMenuBar() = default;

void TMainMenuBar::AddItems(QMenu& menu, const std::vector<TMenuItem*>& items) {
  const std::vector<QString> texts = TextsOf(items);
  for (size_t index = 0; index < items.size(); ++index) {
    TMenuItem* item = items[index];
    if (item->IsSeparator) {
      menu.addSeparator()->setObjectName(QString::fromStdString(item->Name()));
      continue;
    }
    if (!item->Items.empty()) {
      QMenu* submenu = menu.addMenu(IconOf(*item), texts[index]);
      submenu->setObjectName(QString::fromStdString(item->Name()));
      Observe(*item, *submenu->menuAction());
      AddItems(*submenu, item->Items);
      continue;
    }
    AddItem(menu, *item, texts[index]);
  }
}

void TMainMenuBar::AddItem(QMenu& menu, TMenuItem& item, const QString& text) {
  QAction* action = menu.addAction(IconOf(item), text);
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
