#include "qt/PageControl.h"

#include "qt/HandlerGuard.h"
#include "shell/Controls.h"

TPageControlWidget::TPageControlWidget(TPageControl& pages, QWidget* parent)
    : QTabWidget(parent), Pages_(pages), Observation_(pages, [this](TChange) { Refresh(); }) {
  setObjectName(QString::fromStdString(pages.Name()));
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
