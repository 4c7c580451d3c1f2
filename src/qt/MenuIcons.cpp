#include "qt/MenuIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "qt/MenuIconPictures.h"

namespace {
struct TItemPicture {
  const char* Item;
  TMenuPicture Picture;
};

constexpr TItemPicture ItemPictures[] = {
    {"mmExit", TMenuPicture::Exit},     {"smcCopy", TMenuPicture::Copy},
    {"smcFont", TMenuPicture::Font},    {"mmHelpTopics", TMenuPicture::Help},
    {"mmDonate", TMenuPicture::Donate}, {"mmMailingList", TMenuPicture::MailingList},
    {"mmAbout", TMenuPicture::About},
};

// Draws its picture at whatever size is asked for, the first time it is asked.
class TDrawnIconEngine : public QIconEngine {
 public:
  explicit TDrawnIconEngine(TMenuPicture picture) : Picture_(picture) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    const QString cacheKey = QStringLiteral("quorvel-menu-icon-%1-%2x%3-%4")
                                 .arg(static_cast<int>(Picture_))
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(static_cast<int>(mode));
    QPixmap drawn;
    if (QPixmapCache::find(cacheKey, &drawn)) return drawn;
    drawn = Draw(size);
    if (mode == QIcon::Disabled) {
      QStyleOption option;
      option.palette = QApplication::palette();
      drawn = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }
    QPixmapCache::insert(cacheKey, drawn);
    return drawn;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QIconEngine* clone() const override { return new TDrawnIconEngine(Picture_); }
  QString key() const override { return QStringLiteral("TDrawnIconEngine"); }

 private:
  // The picture in the middle of a transparent square as large as fits.
  QPixmap Draw(const QSize& size) const {
    QPixmap canvas(size);
    canvas.fill(Qt::transparent);
    const int side = std::min(size.width(), size.height());
    QPainter painter(&canvas);
    painter.translate((size.width() - side) / 2, (size.height() - side) / 2);
    painter.scale(static_cast<qreal>(side) / MenuPictureUnits,
                  static_cast<qreal>(side) / MenuPictureUnits);
    DrawMenuPicture(painter, Picture_);
    return canvas;
  }

  TMenuPicture Picture_;
};
}  // namespace

QIcon MenuIcon(const std::string& itemName) {
  for (const TItemPicture& item : ItemPictures)
    if (itemName == item.Item) return QIcon(new TDrawnIconEngine(item.Picture));
  return {};
}
