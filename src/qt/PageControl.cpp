#include "qt/PageControl.h"

#include <QTabBar>
#include <algorithm>

#include "qt/HandlerGuard.h"
#include "shell/Controls.h"

namespace {
constexpr int TabWidth = 60;

// Tabs of one width, as the page control's layout has them; a caption too long for that
// width widens its own tab rather than being cut.
class TFixedWidthTabBar : public QTabBar {
 public:
  using QTabBar::QTabBar;

 protected:
  QSize tabSizeHint(int index) const override {
    const QSize natural = QTabBar::tabSizeHint(index);
    return {std::max(TabWidth, natural.width()), natural.height()};
  }
  QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};
}  // namespace

TPageControlWidget::TPageControlWidget(TPageControl& pages, QWidget* parent)
    : QTabWidget(parent), Pages_(pages), Observation_(pages, [this](TChange) { Refresh(); }) {
  setObjectName(QString::fromStdString(pages.Name()));
  setTabBar(new TFixedWidthTabBar(this));
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    if (!ShowingModel_ && index >= 0)
      RunHandler([this, index] { Pages_.SetActivePageIndex(index); });
  });
}

void TPageControlWidget::Refresh() {
  const int index = Pages_.ActivePageIndex();
  if (index < 0 || index >= count() || index == currentIndex()) return;
  ShowingModel_ = true;
  setCurrentIndex(index);
  ShowingModel_ = false;
}

void TPageControlWidget::AddPage(QWidget* page, const QString& title) {
  ShowingModel_ = true;
  addTab(page, title);
  ShowingModel_ = false;
  Refresh();
}
