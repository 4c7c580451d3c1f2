/*
 * Makes a QIcon that holds a drawing function instead of images. Both paint and direct requests go
 * through pixmap, which looks in Qt's pixmap cache if the icon has a cache name. Otherwise, or
 * when the cache has nothing, Picture runs the function on a new canvas.
 */
#include "qt/DrawnIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <utility>

namespace {
class TDrawnIconEngine : public QIconEngine {
 public:
  TDrawnIconEngine(TPictureDrawing draw, int units, QString cacheName, QList<QSize> sizes)
      : Draw_(std::move(draw)),
        Units_(units),
        CacheName_(std::move(cacheName)),
        Sizes_(std::move(sizes)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    if (CacheName_.isEmpty()) return Picture(size, mode);
    // Icons that share a cache name share pictures, so each drawing needs its own. The name "gear"
    // disabled at 16 by 16 gives "gear-16x16-1"; the state is left out because it does not alter
    // the picture.
    const QString cacheKey = QStringLiteral("%1-%2x%3-%4")
                                 .arg(CacheName_)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(static_cast<int>(mode));
    QPixmap drawn;
    if (QPixmapCache::find(cacheKey, &drawn)) return drawn;
    drawn = Picture(size, mode);
    QPixmapCache::insert(cacheKey, drawn);
    return drawn;
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return Sizes_; }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QIconEngine* clone() const override {
    return new TDrawnIconEngine(Draw_, Units_, CacheName_, Sizes_);
  }
  QString key() const override { return QStringLiteral("TDrawnIconEngine"); }

 private:
  QPixmap Picture(const QSize& size, QIcon::Mode mode) const {
    QPixmap canvas(size);
    canvas.fill(Qt::transparent);
    {
      // With 16 units on a 32 by 20 canvas, side is 20, the origin moves to (6, 0) and the scale
      // is 1.25. The block ends the painter before the canvas is returned or handed to the style.
      const int side = std::min(size.width(), size.height());
      QPainter painter(&canvas);
      painter.translate((size.width() - side) / 2, (size.height() - side) / 2);
      painter.scale(static_cast<qreal>(side) / Units_, static_cast<qreal>(side) / Units_);
      Draw_(painter);
    }
    if (mode != QIcon::Disabled) return canvas;
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, canvas, &option);
  }

  TPictureDrawing Draw_;
  int Units_;
  QString CacheName_;
  QList<QSize> Sizes_;
};
}  // namespace

QIcon DrawnIcon(TPictureDrawing draw, int units, const QString& cacheName,
                const QList<QSize>& sizes) {
  // The QIcon takes ownership of the engine.
  return QIcon(new TDrawnIconEngine(std::move(draw), units, cacheName, sizes));
}
