/*
 * Draws a model pane and passes the left mouse button on to it. A change reported by the
 * observation runs Refresh, which takes over caption, pressed state and hint and asks for a
 * repaint; painting reads colours and frame from the pane itself. The pointer never alters the
 * look directly: a pressed frame shows only once the model's own state says so.
 */
#include "qt/PaneWidget.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "qt/HandlerGuard.h"
#include "qt/QtColors.h"
#include "shell/Controls.h"

namespace {
constexpr int StatusTextMargin = 4;
}

TPaneWidget::TPaneWidget(TPane& pane, TLook look, QWidget* parent)
    : QWidget(parent),
      Pane_(pane),
      Look_(look),
      Observation_(pane, [this](TChange) { Refresh(); }) {
  setObjectName(QString::fromStdString(pane.Name()));
  if (look == TLook::Status) setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  // Takes over what the pane already holds; the widget is not visible yet, so no accessibility
  // event goes out.
  Refresh();
}

void TPaneWidget::Refresh() {
  const QString text = QString::fromStdString(Pane_.Caption());
  const bool pressed = ShowsPressed();
  // A pane not on screen has nothing to tell assistive tools; asking for them before the
  // window shows would also hold the window back while the session bus is reached.
  if (text != Text_) {
    Text_ = text;
    if (isVisible()) {
      QAccessibleEvent changed(this, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&changed);
    }
  }
  if (pressed != ShownPressed_) {
    ShownPressed_ = pressed;
    if (isVisible()) {
      QAccessible::State state;
      // Names the state that changed, not its new value, so it is set for a release as well.
      state.pressed = true;
      QAccessibleStateChangeEvent changed(this, state);
      QAccessible::updateAccessibility(&changed);
    }
  }
  setToolTip(QString::fromStdString(Pane_.Hint()));
  // The size hint follows the caption's width, so the layout has to ask for it again.
  if (Look_ == TLook::Status) updateGeometry();
  update();
}

bool TPaneWidget::ShowsPressed() const {
  return Pane_.FrameStyle() == TFrameStyle::ButtonDown || Pane_.FillColor() == clInfoBk;
}

QSize TPaneWidget::sizeHint() const {
  if (Look_ != TLook::Status) return QWidget::sizeHint();
  // A caption 50 pixels wide asks for 58, a margin on either side.
  return {fontMetrics().horizontalAdvance(Text_) + 2 * StatusTextMargin, height()};
}

void TPaneWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), FillColour(Pane_.FillColor()));
  QRect textArea = rect();
  if (Look_ == TLook::Button) {
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so
    // without this they would fall outside the widget.
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    if (Pane_.FrameStyle() == TFrameStyle::ButtonDown) {
      painter.setPen(palette().color(QPalette::Dark));
      painter.drawLine(edge.topLeft(), edge.topRight());
      painter.drawLine(edge.topLeft(), edge.bottomLeft());
      painter.setPen(palette().color(QPalette::Light));
      painter.drawLine(edge.bottomLeft(), edge.bottomRight());
      painter.drawLine(edge.topRight(), edge.bottomRight());
      textArea.translate(1, 1);
    } else {
      painter.setPen(palette().color(QPalette::Mid));
      painter.drawRect(edge);
    }
  }
  painter.setPen(TextOnFill(Pane_.FillColor()));
  if (Look_ == TLook::Status)
    painter.drawText(textArea.adjusted(StatusTextMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     Text_);
  else
    painter.drawText(textArea, Qt::AlignCenter, Text_);
}

void TPaneWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  Pressed_ = true;
  RunHandler([this] { Pane_.MouseDown(); });
}

void TPaneWidget::mouseReleaseEvent(QMouseEvent* event) {
  // Only a release whose press began on this pane counts.
  if (event->button() != Qt::LeftButton || !Pressed_) return;
  Pressed_ = false;
  const bool inside = rect().contains(event->position().toPoint());
  if (inside) RunHandler([this] { Pane_.Click(); });
  // Runs wherever the button is let go, and after the click when there is one, so that each
  // MouseDown gets its MouseUp.
  RunHandler([this] { Pane_.MouseUp(); });
}
