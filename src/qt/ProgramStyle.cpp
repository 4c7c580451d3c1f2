#include "qt/ProgramStyle.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {
// A double chevron pointing along the bar, on a 16-unit grid, drawn at the given size.
QPixmap Chevron(int size, bool vertical) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 16.0, size / 16.0);
  if (vertical) {
    painter.translate(16, 0);
    painter.rotate(90);
  }
  painter.setPen(QPen(QColor(60, 60, 60), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const qreal left : {4.0, 8.5}) {
    const QPointF stroke[] = {{left, 4.5}, {left + 3, 8}, {left, 11.5}};
    painter.drawPolyline(stroke, 3);
  }
  return picture;
}
}  // namespace

QIcon TProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                  const QWidget* widget) const {
  if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
    return QProxyStyle::standardIcon(icon, option, widget);
  const bool vertical = icon == SP_ToolBarVerticalExtensionButton;
  QIcon chevron;
  for (const int size : {16, 32}) chevron.addPixmap(Chevron(size, vertical));
  return chevron;
}
