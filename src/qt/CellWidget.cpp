#include "qt/CellWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "panels/CellKeyboard.h"
#include "panels/MaStaticText.h"
#include "qt/HandlerGuard.h"
#include "qt/PopupMenuView.h"
#include "qt/QtColors.h"
#include "qt/QtFonts.h"

namespace {
constexpr int CellFontPixels = 19;
// Set on the window while its cells' tab stops wait to be placed.
constexpr char TabStopsPending[] = "quorvelTabStopsPending";
}  // namespace

TCellWidget::TCellWidget(TMaStaticText& cell, TCellKeyboard& keyboard,
                         std::function<void()> popupClosed, QWidget* parent)
    : QWidget(parent),
      Cell_(cell),
      Keyboard_(keyboard),
      PopupClosed_(std::move(popupClosed)),
      Observation_(cell, [this](TChange) { Refresh(); }) {
  setObjectName(QString::fromStdString(cell.Name()));
  // The cell paints its panel's face under its digit, so that a new digit repaints the cell
  // alone and not the panels under it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFont(LayoutFont(QStringLiteral("Tahoma"), CellFontPixels));
  setCursor(Qt::PointingHandCursor);
  Caption_.setTextFormat(Qt::PlainText);
  // Enabled as the model says from the start: a new cell changes no other cell's tab stop.
  setEnabled(Cell_.Enabled());
  Refresh();
  RefreshTabStop();
}

void TCellWidget::Refresh() {
  const QString text = QString::fromStdString(Cell_.Caption());
  // A cell not on screen has nothing to tell assistive tools; asking for them before the
  // window shows would also hold the window back while the session bus is reached.
  if (text != Text_) {
    if (isVisible()) AnnounceValue(text);
    Caption_.setText(text);
    Text_ = text;
  }
  TextColor_ = TextColour(Cell_.FontColor());
  setToolTip(QString::fromStdString(Cell_.Hint()));
  const bool enabledChanged = isEnabled() != Cell_.Enabled();
  setEnabled(Cell_.Enabled());
  // A width change moves the first enabled cell of a panel, and with it the panel's tab stop.
  if (enabledChanged) RefreshTabStops();
  update();
}

void TCellWidget::AnnounceValue(const QString& text) {
  QAccessibleValueChangeEvent valueChanged(this, text);
  QAccessible::updateAccessibility(&valueChanged);
  // A bit cell is a check box to assistive tools: its value is its checked state.
  if (Cell_.MaxVal == 0) {
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent stateChanged(this, checked);
    QAccessible::updateAccessibility(&stateChanged);
  }
}

void TCellWidget::ClickForAssistiveTool() {
  // The cell is hovered for the click's length, as under the pointer, so that the click's
  // renewal of the hover finds it in place and its end leaves nothing marked.
  RunHandler([this] {
    Keyboard_.Hover.PointerEntered(Cell_);
    Cell_.DropFrom(Cell_);
    Keyboard_.Hover.PointerLeft(Cell_);
  });
}

void TCellWidget::SetDigitForAssistiveTool(int digit) {
  if (!Cell_.Enabled() || digit < 0 || digit > Cell_.MaxVal) return;
  if (Cell_.PopupMenu == nullptr) {
    if (digit <= 1 && Cell_.Caption() != std::to_string(digit)) ClickForAssistiveTool();
    return;
  }
  // The menu's choice as the pointer makes it, without showing the menu: over the cell, the
  // menu opened and closed with the digit chosen, then the pointer gone.
  RunHandler([this, digit] {
    Keyboard_.Hover.PointerEntered(Cell_);
    TPopupMenu* menu = Cell_.ContextPopup();
    if (PopupClosed_) PopupClosed_();
    Keyboard_.Hover.MenuClosed(Cell_);
    if (menu != nullptr) {
      menu->Items.at(static_cast<size_t>(digit))->Click();
      Keyboard_.Hover.DigitChosen(Cell_);
    }
    Keyboard_.Hover.PointerLeft(Cell_);
  });
}

void TCellWidget::RefreshTabStop() {
  // Tab reaches one cell of a panel; a click gives any cell the focus, for typing into it.
  setFocusPolicy(Keyboard_.IsTabStop(Cell_) ? Qt::StrongFocus : Qt::ClickFocus);
}

void TCellWidget::RefreshTabStops() {
  // A width change enables or disables dozens of cells in one go; the tab stops follow once,
  // when it is done.
  QWidget* top = window();
  if (top->property(TabStopsPending).toBool()) return;
  top->setProperty(TabStopsPending, true);
  AfterHandlers(top, [top] {
    top->setProperty(TabStopsPending, false);
    for (TCellWidget* cell : top->findChildren<TCellWidget*>()) cell->RefreshTabStop();
  });
}

void TCellWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) TextColor_ = TextColour(Cell_.FontColor());
  QWidget::changeEvent(event);
}

void TCellWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), FillColour(clBtnFace));
  if (Cell_.Enabled()) {
    painter.setPen(TextColor_);
    painter.drawStaticText(0, 0, Caption_);
    if (hasFocus()) {
      painter.setPen(palette().color(QPalette::Highlight));
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    return;
  }
  // Greyed the way a disabled caption is drawn: etched, a light copy under a grey one; on a
  // dark ground the light copy would outshine the grey, so it is left out.
  if (!IsDarkPalette(QApplication::palette())) {
    painter.setPen(palette().color(QPalette::Light));
    painter.drawStaticText(1, 1, Caption_);
  }
  painter.setPen(GreyedTextColour());
  painter.drawStaticText(0, 0, Caption_);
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
  RunHandler([this] { Keyboard_.Hover.PointerEntered(Cell_); });
}

void TCellWidget::leaveEvent(QEvent*) {
  if (!MenuOpen_) PointerLeft();
}

void TCellWidget::PointerLeft() {
  RunHandler([this] { Keyboard_.Hover.PointerLeft(Cell_); });
}

bool TCellWidget::PointerOver() const { return QApplication::widgetAt(QCursor::pos()) == this; }

void TCellWidget::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  // The menu key opens the menu from keyPressEvent, at the cell.
  if (event->reason() != QContextMenuEvent::Keyboard) OpenMenu(event->globalPos(), false);
}

void TCellWidget::OpenMenu(const QPoint& globalPosition, bool fromKeyboard) {
  TPopupMenu* menu = nullptr;
  RunHandler([this, &menu] { menu = Cell_.ContextPopup(); });
  if (menu == nullptr) return;

  const QPointer<TCellWidget> self(this);
  MenuOpen_ = true;
  TMenuItem* chosen = ExecPopupMenu(*menu, Text_, globalPosition, this, [this] {
    // The closed notice ends this cell's hover in the model; the hover must not end it a
    // second time, or it would toggle the cell's log mark back on.
    if (PopupClosed_) RunHandler(PopupClosed_);
    Keyboard_.Hover.MenuClosed(Cell_);
  });
  if (!self) return;
  MenuOpen_ = false;
  if (chosen != nullptr) {
    // The choice marks the cell's lines again, as while hovering: the next leave clears them.
    RunHandler([chosen] { chosen->Click(); });
    Keyboard_.Hover.DigitChosen(Cell_);
    // The focused cell shows its new digit in the read-outs, as a typed digit does.
    if (fromKeyboard) RunHandler([this] { Keyboard_.Hover.Renew(Cell_); });
  }
  // The pointer may have left while the menu held it; the cell hears of it now, and a cell
  // that holds the focus takes the hover back.
  if (!PointerOver()) PointerLeft();
}

void TCellWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  // The cell's own pop-up menu hands the focus back; the cell kept it all along.
  if (event->reason() == Qt::PopupFocusReason) return;
  const bool byPointer = event->reason() == Qt::MouseFocusReason;
  RunHandler([this, byPointer] { Keyboard_.FocusIn(Cell_, byPointer); });
  RefreshTabStops();
}

void TCellWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
  if (event->reason() == Qt::PopupFocusReason) return;
  RunHandler([this] { Keyboard_.FocusOut(Cell_); });
}

bool TCellWidget::MoveFocus(int key) {
  using TMove = TCellKeyboard::TMove;
  TMove move = TMove::Left;
  switch (key) {
    case Qt::Key_Left:
      move = TMove::Left;
      break;
    case Qt::Key_Right:
      move = TMove::Right;
      break;
    case Qt::Key_Up:
      move = TMove::Up;
      break;
    case Qt::Key_Down:
      move = TMove::Down;
      break;
    case Qt::Key_Home:
      move = TMove::Home;
      break;
    case Qt::Key_End:
      move = TMove::End;
      break;
    default:
      return false;
  }
  if (const TMaStaticText* target = Keyboard_.Neighbour(Cell_, move))
    if (auto* widget = window()->findChild<TCellWidget*>(QString::fromStdString(target->Name())))
      widget->setFocus(Qt::OtherFocusReason);
  return true;
}

void TCellWidget::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const bool shift = modifiers.testFlag(Qt::ShiftModifier);
  const int key = event->key();
  if (key == Qt::Key_Menu || (key == Qt::Key_F10 && shift)) {
    OpenMenu(mapToGlobal(QPoint(0, height())), true);
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    RunHandler([this] { Keyboard_.Copy(Cell_); });
    return;
  }
  // Keys with Ctrl or Alt belong to the menus.
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (MoveFocus(key)) return;
  if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
    RunHandler([this, shift] { Keyboard_.Activate(Cell_, shift); });
    return;
  }
  if (key == Qt::Key_Backspace) {
    RunHandler([this] { Keyboard_.StepBack(Cell_); });
    return;
  }
  const QString text = event->text();
  if (text.size() == 1 && text.at(0).unicode() < 128) {
    const char typed = static_cast<char>(text.at(0).unicode());
    auto result = TCellKeyboard::TDigitKey::NotADigit;
    RunHandler([this, typed, &result] { result = Keyboard_.TypeDigit(Cell_, typed); });
    if (result == TCellKeyboard::TDigitKey::Refused) QApplication::beep();
    if (result != TCellKeyboard::TDigitKey::NotADigit) return;
  }
  QWidget::keyPressEvent(event);
}
