#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "qt/DrawnIcon.h"

namespace {
// A picture that fills its whole 4-unit square and counts how often it is drawn.
struct TCountedSquare {
  int Drawn = 0;
  TPictureDrawing Drawing() {
    return [this](QPainter& painter) {
      ++Drawn;
      painter.fillRect(QRectF(0, 0, 4, 4), Qt::red);
    };
  }
};
}  // namespace

// An icon without a cache name keeps no picture: each one asked for is drawn anew, and none
// stays behind in Qt's pixmap cache.
TEST(DrawnIcon, KeepsNoPictureUnlessNamedForTheCache) {
  TCountedSquare square;
  const QIcon kept = DrawnIcon(square.Drawing(), 4, QStringLiteral("quorvel-test-square"));
  kept.pixmap(16);
  kept.pixmap(16);
  EXPECT_EQ(square.Drawn, 1);

  TCountedSquare unkept;
  const QIcon icon = DrawnIcon(unkept.Drawing(), 4);
  icon.pixmap(16);
  icon.pixmap(16);
  EXPECT_EQ(unkept.Drawn, 2);
}

TEST(DrawnIcon, DrawsInTheMiddleOfTheSquareAsLargeAsFitsAndOffersItsSizes) {
  TCountedSquare square;
  const QIcon icon = DrawnIcon(square.Drawing(), 4, {}, {QSize(16, 16), QSize(32, 32)});
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));

  const QImage wide = icon.pixmap(QSize(24, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(wide.size(), QSize(24, 16));
  EXPECT_EQ(qAlpha(wide.pixel(3, 8)), 0);
  EXPECT_EQ(wide.pixel(4, 0), QColor(Qt::red).rgba());
  EXPECT_EQ(wide.pixel(19, 15), QColor(Qt::red).rgba());
  EXPECT_EQ(qAlpha(wide.pixel(20, 8)), 0);

  const QImage disabled =
      icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_NE(disabled.pixel(8, 8), QColor(Qt::red).rgba());
}
