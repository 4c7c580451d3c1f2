/*
 * Paints each menu picture from plain fills and strokes on a 16-unit square, leaving the final
 * size to the caller's transform. DrawMenuPicture saves the painter, turns on antialiasing, calls
 * the one drawing function that belongs to the value and restores the painter. The drawing
 * functions can therefore leave their pens and brushes behind, and they set the ones they need
 * before stroking. Boxes with a rim go through Framed, and both badges start from Disc.
 */
#include "qt/MenuIconPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr QColor Outline(60, 60, 60);
constexpr QColor Paper(255, 255, 255);
constexpr QColor PrintedLine(150, 150, 150);
constexpr QColor Wood(156, 98, 48);
constexpr QColor Brass(240, 200, 60);
constexpr QColor Leave(46, 150, 62);
constexpr QColor Ink(32, 64, 150);
constexpr QColor Badge(42, 106, 200);
constexpr QColor BadgeRim(24, 70, 150);
constexpr QColor Beer(232, 163, 23);

// A rectangle filled with a colour inside a one-unit outline.
void Framed(QPainter& painter, const QRect& box, const QColor& fill) {
  // The whole box is painted in the outline colour and the fill then covers all but its rim:
  // QRect(1, 1, 9, 14) keeps a 7 by 12 inside that starts at (2, 2).
  painter.fillRect(box, Outline);
  painter.fillRect(box.adjusted(1, 1, -1, -1), fill);
}

// A blue disc for the help and about badges.
void Disc(QPainter& painter) {
  painter.setPen(QPen(BadgeRim, 1));
  painter.setBrush(Badge);
  // A one-unit pen reaches half a unit to each side of the edge, so the half-unit inset makes the
  // rim end exactly at 0 and 16 instead of being cut off.
  painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
}

// An open door with an arrow leaving through it.
void DrawExit(QPainter& painter) {
  Framed(painter, QRect(1, 1, 9, 14), Wood);
  painter.fillRect(QRect(3, 8, 1, 1), Brass);
  // The shaft runs to x 12, one unit past the base of the head at x 11, so no seam shows between
  // them.
  painter.fillRect(QRect(6, 7, 6, 2), Leave);
  QPainterPath head;
  head.moveTo(11, 3.5);
  head.lineTo(15.5, 8);
  head.lineTo(11, 12.5);
  head.closeSubpath();
  painter.fillPath(head, Leave);
}

// Two overlapping sheets, the front one printed.
void DrawCopy(QPainter& painter) {
  Framed(painter, QRect(1, 1, 9, 11), Paper);
  Framed(painter, QRect(6, 4, 9, 12), Paper);
  for (int line = 7; line <= 13; line += 2) painter.fillRect(QRect(8, line, 5, 1), PrintedLine);
}

// A capital A.
void DrawFont(QPainter& painter) {
  QPen stroke(Ink, 2.5);
  stroke.setJoinStyle(Qt::MiterJoin);
  stroke.setCapStyle(Qt::FlatCap);
  painter.setPen(stroke);
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(QPolygonF({{2.5, 15}, {8, 2}, {13.5, 15}}));
  painter.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::FlatCap));
  // At this height the middles of the legs are at about x 4.4 and 11.6, so a bar from 5 to 11 ends
  // inside their strokes and does not stick out.
  painter.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
}

// A question mark on a blue disc.
void DrawHelp(QPainter& painter) {
  Disc(painter);
  QPainterPath hook;
  hook.moveTo(5, 6.5);
  // The negative sweep runs clockwise from the left end of the oval, over the top and down the
  // right side, to its lowest point at (8, 9), where the stem goes on.
  hook.arcTo(QRectF(5, 3.5, 6, 5.5), 180, -270);
  hook.lineTo(8, 10.5);
  painter.setPen(QPen(Paper, 2, Qt::SolidLine, Qt::FlatCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(hook);
  painter.fillRect(QRect(7, 11, 2, 2), Paper);
}

// A mug of beer under a head of foam, with its handle.
void DrawDonate(QPainter& painter) {
  painter.setPen(QPen(Outline, 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(10.75, 6.75, 3.5, 5.5), 1.5, 1.5);
  // Drawn after the handle, so that the mug's side covers the handle's left part and only the loop
  // is left showing.
  Framed(painter, QRect(2, 4, 10, 11), Beer);
  painter.fillRect(QRect(4, 7, 1, 6), QColor(248, 214, 120));
  painter.setPen(QPen(Outline, 1));
  painter.setBrush(Paper);
  for (const QRectF& bubble :
       {QRectF(1.5, 2.5, 4.5, 4), QRectF(4.5, 1.5, 5, 4.5), QRectF(8, 2.5, 4.5, 4)})
    painter.drawEllipse(bubble);
  // Covers the lower outlines of the bubbles and most of the mug's top rim, which joins the foam
  // into one shape.
  painter.fillRect(QRectF(2.5, 4, 9, 2), Paper);
}

// A closed envelope.
void DrawMailingList(QPainter& painter) {
  Framed(painter, QRect(1, 3, 14, 11), Paper);
  painter.setPen(QPen(Outline, 1));
  painter.drawPolyline(QPolygonF({{1.5, 3.5}, {8, 9.5}, {14.5, 3.5}}));
}

// A small i on a blue disc.
void DrawAbout(QPainter& painter) {
  Disc(painter);
  painter.fillRect(QRect(7, 3, 2, 2), Paper);
  painter.fillRect(QRect(7, 6, 2, 7), Paper);
  painter.fillRect(QRect(6, 6, 1, 1), Paper);
  painter.fillRect(QRect(6, 12, 4, 1), Paper);
}
}  // namespace

void DrawMenuPicture(QPainter& painter, TMenuPicture picture) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  switch (picture) {
    case TMenuPicture::Exit:
      DrawExit(painter);
      break;
    case TMenuPicture::Copy:
      DrawCopy(painter);
      break;
    case TMenuPicture::Font:
      DrawFont(painter);
      break;
    case TMenuPicture::Help:
      DrawHelp(painter);
      break;
    case TMenuPicture::Donate:
      DrawDonate(painter);
      break;
    case TMenuPicture::MailingList:
      DrawMailingList(painter);
      break;
    case TMenuPicture::About:
      DrawAbout(painter);
      break;
  }
  painter.restore();
}
