#pragma once

#include <QPointer>
#include <QStaticText>
#include <QString>
#include <QWidget>
#include <functional>

#include "qt/ControlObservation.h"

class TCellKeyboard;
class TMaStaticText;

// Shows one digit cell and turns the pointer's doings over it into the cell's events: a press
// of the primary button starts a drag at once, and its release drops on the digit cell under
// the pointer; a secondary click opens the cell's pop-up menu when the model offers one.
// The keyboard reaches the cell as the model's cell keyboard says: one cell of each panel is a
// tab stop, the arrow keys move among the panel's cells, the keys act on the focused cell.
class TCellWidget : public QWidget {
  Q_OBJECT

 public:
  // popupClosed is the window's notice that a pop-up menu has closed.
  TCellWidget(TMaStaticText& cell, TCellKeyboard& keyboard, std::function<void()> popupClosed,
              QWidget* parent);

  TMaStaticText& Cell() const { return Cell_; }
  // What the widget paints, as last taken from the cell.
  const QString& Text() const { return Text_; }
  const QColor& TextColor() const { return TextColor_; }
  // An assistive tool's press or toggle: the click on the cell.
  void ClickForAssistiveTool();
  // An assistive tool sets the cell's digit (its increase and decrease do too): a bit cell is
  // clicked when the digit differs, a hexadecimal or octal cell takes it as a choice from its
  // menu. A digit the cell cannot show changes nothing.
  void SetDigitForAssistiveTool(int digit);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Refresh();
  // Tells assistive tools of the cell's new caption.
  void AnnounceValue(const QString& text);
  // Takes the tab stop of the cell's panel, or gives it up, as the model says.
  void RefreshTabStop();
  // Lets every cell of the window follow the model's tab stops.
  void RefreshTabStops();
  // Opens the cell's pop-up menu at a point of the screen.
  void OpenMenu(const QPoint& globalPosition, bool fromKeyboard);
  // Moves the focus to the cell a key leads to; false when the key is no move.
  bool MoveFocus(int key);
  void PointerEntered();
  void PointerLeft();
  // Tells the cells the held pointer has left and entered.
  void FollowDragTo(const QPoint& globalPosition);
  // The digit cell widget under a point of the screen, or null.
  static TCellWidget* CellAt(const QPoint& globalPosition);
  bool PointerOver() const;

  TMaStaticText& Cell_;
  TCellKeyboard& Keyboard_;
  std::function<void()> PopupClosed_;
  QString Text_;
  // The caption laid out once, for every repaint until it changes.
  QStaticText Caption_;
  QColor TextColor_;
  // A press of the primary button started a drag from this cell.
  bool Dragging_ = false;
  // While the button is held the pointer belongs to this widget, so it tells the cells the
  // pointer crosses itself; this is the one that last heard that the pointer is over it.
  QPointer<TCellWidget> DragHovered_;
  // While the cell's pop-up menu holds the pointer, leaving is the menu's business.
  bool MenuOpen_ = false;
  TControlObservation Observation_;
};
