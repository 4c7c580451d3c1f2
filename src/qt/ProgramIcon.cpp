#include "qt/ProgramIcon.h"

#include <QPainter>

#include "qt/DrawnIcon.h"

namespace {
// The window manager receives every picture of the window's icon, unpacked, in the window's
// properties, and keeps its own copy; desktops show a window's icon at 64 pixels at most, 128 on
// doubled screens.
constexpr int WindowIconSizes[] = {16, 24, 32, 48, 64, 128};

constexpr QColor Face(0x1f, 0x4e, 0x79);
constexpr QColor Chalk(0xff, 0xff, 0xff);
constexpr QColor SetBit(0xff, 0xd2, 0x3f);
constexpr QColor ClearBit(0x4f, 0x7f, 0xae);

constexpr int DesignUnits = 256;

// The installed icon's design, on its 256-unit grid: a "0" and an "x" over a row of four bits.
void DrawDesign(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Face);
  painter.drawRoundedRect(QRectF(8, 8, 240, 240), 40, 40);

  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Chalk, 20));
  painter.drawEllipse(QPointF(90, 100), 32, 46);
  painter.setPen(QPen(SetBit, 20, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(148, 72), QPointF(204, 136));
  painter.drawLine(QPointF(204, 72), QPointF(148, 136));

  painter.setPen(Qt::NoPen);
  int left = 38;
  for (const QColor& bit : {SetBit, ClearBit, SetBit, SetBit}) {
    painter.setBrush(bit);
    painter.drawRoundedRect(QRectF(left, 176, 36, 36), 6, 6);
    left += 48;
  }
}
}  // namespace

QIcon ProgramIcon() {
  QList<QSize> sizes;
  for (const int size : WindowIconSizes) sizes << QSize(size, size);
  // Drawn only while the window manager is handed the pictures; the icon keeps none.
  return DrawnIcon(DrawDesign, DesignUnits, {}, sizes);
}
