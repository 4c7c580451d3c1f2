#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "qt/ControlObservation.h"

class TMaStaticText;

// Shows one digit cell and turns the pointer's doings over it into the cell's events: a press
// of the primary button starts a drag at once, and its release drops on the digit cell under
// the pointer; a secondary click opens the cell's pop-up menu when the model offers one.
class TCellWidget : public QWidget {
  Q_OBJECT

 public:
  // popupClosed is the window's notice that a pop-up menu has closed.
  TCellWidget(TMaStaticText& cell, std::function<void()> popupClosed, QWidget* parent);

  TMaStaticText& Cell() const { return Cell_; }
  // What the widget paints, as last taken from the cell.
  const QString& Text() const { return Text_; }
  const QColor& TextColor() const { return TextColor_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Refresh();
  void PointerEntered();
  void PointerLeft();
  // Tells the cells the held pointer has left and entered.
  void FollowDragTo(const QPoint& globalPosition);
  // The digit cell widget under a point of the screen, or null.
  static TCellWidget* CellAt(const QPoint& globalPosition);
  bool PointerOver() const;

  TMaStaticText& Cell_;
  std::function<void()> PopupClosed_;
  QString Text_;
  QColor TextColor_;
  // A press of the primary button started a drag from this cell.
  bool Dragging_ = false;
  // While the button is held the pointer belongs to this widget, so it tells the cells the
  // pointer crosses itself; this is the one that last heard that the pointer is over it.
  QPointer<TCellWidget> DragHovered_;
  // The cell was told that the pointer is over it and not yet that it left.
  bool Hovered_ = false;
  // While the cell's pop-up menu holds the pointer, leaving is the menu's business.
  bool MenuOpen_ = false;
  TControlObservation Observation_;
};
