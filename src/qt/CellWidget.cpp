#include "qt/CellWidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "panels/MaStaticText.h"
#include "qt/HandlerGuard.h"
#include "qt/PopupMenuView.h"
#include "qt/QtColors.h"
#include "qt/QtFonts.h"

namespace {
constexpr int CellFontPixels = 19;
}

TCellWidget::TCellWidget(TMaStaticText& cell, std::function<void()> popupClosed, QWidget* parent)
    : QWidget(parent),
      Cell_(cell),
      PopupClosed_(std::move(popupClosed)),
      Observation_(cell, [this](TChange) { Refresh(); }) {
  setObjectName(QString::fromStdString(cell.Name()));
  setFont(LayoutFont(QStringLiteral("Tahoma"), CellFontPixels));
  setCursor(Qt::PointingHandCursor);
  Refresh();
}

void TCellWidget::Refresh() {
  Text_ = QString::fromStdString(Cell_.Caption());
  TextColor_ = ToQColor(Cell_.FontColor());
  setToolTip(QString::fromStdString(Cell_.Hint()));
  setEnabled(Cell_.Enabled());
  update();
}

void TCellWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  constexpr int alignment = Qt::AlignLeft | Qt::AlignTop;
  if (Cell_.Enabled()) {
    painter.setPen(TextColor_);
    painter.drawText(rect(), alignment, Text_);
    return;
  }
  // Greyed the way a disabled caption is drawn: etched, a light copy under a grey one.
  painter.setPen(palette().color(QPalette::Light));
  painter.drawText(rect().translated(1, 1), alignment, Text_);
  painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
  painter.drawText(rect(), alignment, Text_);
}

void TCellWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    Dragging_ = Cell_.StartsDrag;
    DragHovered_ = this;
  }
  event->accept();
}

TCellWidget* TCellWidget::CellAt(const QPoint& globalPosition) {
  return qobject_cast<TCellWidget*>(QApplication::widgetAt(globalPosition));
}

void TCellWidget::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) FollowDragTo(event->globalPosition().toPoint());
}

void TCellWidget::FollowDragTo(const QPoint& globalPosition) {
  TCellWidget* under = CellAt(globalPosition);
  if (under == DragHovered_) return;
  if (DragHovered_) DragHovered_->PointerLeft();
  DragHovered_ = under;
  if (under != nullptr) under->PointerEntered();
}

void TCellWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // The pointer may have jumped without a move in between; the cells hear of it before the drop.
  FollowDragTo(event->globalPosition().toPoint());
  DragHovered_ = nullptr;
  if (!Dragging_) return;
  Dragging_ = false;
  TCellWidget* target = CellAt(event->globalPosition().toPoint());
  if (target == nullptr || !target->Cell().Enabled()) return;
  TMaStaticText& source = Cell_;
  RunHandler([target, &source] { target->Cell().DropFrom(source); });
}

void TCellWidget::enterEvent(QEnterEvent*) { PointerEntered(); }

void TCellWidget::PointerEntered() {
  if (Hovered_) return;
  Hovered_ = true;
  RunHandler([this] { Cell_.MouseEnter(); });
}

void TCellWidget::leaveEvent(QEvent*) {
  if (!MenuOpen_) PointerLeft();
}

void TCellWidget::PointerLeft() {
  if (!Hovered_) return;
  Hovered_ = false;
  RunHandler([this] { Cell_.MouseLeave(); });
}

bool TCellWidget::PointerOver() const { return QApplication::widgetAt(QCursor::pos()) == this; }

void TCellWidget::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  TPopupMenu* menu = nullptr;
  RunHandler([this, &menu] { menu = Cell_.ContextPopup(); });
  if (menu == nullptr) return;

  const QPointer<TCellWidget> self(this);
  MenuOpen_ = true;
  TMenuItem* chosen = ExecPopupMenu(*menu, event->globalPos(), this, [this] {
    // The closed notice ends this cell's hover in the model; a later leave must not end it a
    // second time, or it would toggle the cell's log mark back on.
    Hovered_ = false;
    if (PopupClosed_) RunHandler(PopupClosed_);
  });
  if (!self) return;
  MenuOpen_ = false;
  if (chosen != nullptr) {
    // The choice marks the cell's lines again, as while hovering: the next leave clears them.
    Hovered_ = true;
    RunHandler([chosen] { chosen->Click(); });
  }
  // The pointer may have left while the menu held it; the cell hears of it now.
  if (!PointerOver()) PointerLeft();
}
