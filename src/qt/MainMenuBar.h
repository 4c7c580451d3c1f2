#pragma once

#include <QKeySequence>
#include <QList>
#include <QMenuBar>
#include <memory>
#include <vector>

#include "qt/ControlObservation.h"

class TMenuItem;

// The window's menu bar, built from the model's menu tree. Choosing an item clicks the model's
// item; enabled state and check marks always show the model's flags, never Qt's own toggling.
// The items' shortcuts work wherever the focus is in the window, and so do the menus' letters
// with Alt and F10, which opens the first menu.
class TMainMenuBar : public QMenuBar {
  Q_OBJECT

 public:
  TMainMenuBar(const std::vector<TMenuItem*>& menus, QWidget* parent);
  ~TMainMenuBar() override;

 private:
  void AddItems(QMenu& menu, const std::vector<TMenuItem*>& items);
  void AddItem(QMenu& menu, TMenuItem& item, const QString& text);
  void Observe(TMenuItem& item, QAction& action);

  std::vector<std::unique_ptr<TControlObservation>> Observations_;
  QList<QKeySequence> Shortcuts_;
};
