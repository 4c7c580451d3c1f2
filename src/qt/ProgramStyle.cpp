/*
 * Replaces the two tool bar extension icons with a double chevron drawn in code and leaves every
 * other standard icon to the base style.
 */
#include "qt/ProgramStyle.h"

#include <QPainter>

#include "qt/DrawnIcon.h"

namespace {
constexpr int ChevronUnits = 16;

// A double chevron pointing along the bar, on a 16-unit grid.
void DrawChevron(QPainter& painter, bool vertical) {
  painter.setRenderHint(QPainter::Antialiasing);
  if (vertical) {
    // Turns the drawing clockwise and moves it back onto the grid: a point (x, y) lands on (16 -
    // y, x), so the first tip goes from (7, 8) to (8, 7) and points down.
    painter.translate(ChevronUnits, 0);
    painter.rotate(90);
  }
  painter.setPen(QPen(QColor(60, 60, 60), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const qreal left : {4.0, 8.5}) {
    const QPointF stroke[] = {{left, 4.5}, {left + 3, 8}, {left, 11.5}};
    painter.drawPolyline(stroke, 3);
  }
}
}  // namespace

QIcon TProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                  const QWidget* widget) const {
  if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
    return QProxyStyle::standardIcon(icon, option, widget);
  const bool vertical = icon == SP_ToolBarVerticalExtensionButton;
  // Drawn only if a menu bar ever shows it.
  return DrawnIcon([vertical](QPainter& painter) { DrawChevron(painter, vertical); }, ChevronUnits,
                   {}, {QSize(16, 16), QSize(32, 32)});
}
