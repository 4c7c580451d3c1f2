#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

// Draws a picture into the square from (0, 0) to (units, units) of the painter's coordinates.
using TPictureDrawing = std::function<void(QPainter&)>;

// An icon whose picture is drawn at the size asked for, only when it is asked for, in the middle
// of a transparent square as large as fits; a disabled icon shows the style's greyed picture.
// With a cache name the drawn pictures are kept in Qt's pixmap cache, for icons that are painted
// again and again; without one the icon keeps no picture at all. The sizes are those the icon
// offers, for instance to a window manager; none means any size.
QIcon DrawnIcon(TPictureDrawing draw, int units, const QString& cacheName = {},
                const QList<QSize>& sizes = {});
