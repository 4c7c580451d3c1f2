#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "qt/ProgramIcon.h"

namespace {

// The widths of the icon's pictures, smallest first.
std::vector<int> Widths(const QIcon& icon) {
  std::vector<int> widths;
  for (const QSize& size : icon.availableSizes()) widths.push_back(size.width());
  std::sort(widths.begin(), widths.end());
  return widths;
}

// The window manager is handed every picture of the window's icon, unpacked; no desktop shows a
// window's icon above 128 pixels, so none larger is handed over.
TEST(ProgramIcon, OffersTheSizesOfAWindowIconUpTo128Pixels) {
  EXPECT_EQ(Widths(ProgramIcon()), (std::vector<int>{16, 24, 32, 48, 64, 128}));
}

// The window's icon is the launcher's: drawn at each installed size, it differs from the
// installed picture only where the edges are smoothed.
TEST(ProgramIcon, LooksLikeTheInstalledIconAtEverySize) {
  const QIcon icon = ProgramIcon();
  for (const int size : {16, 24, 32, 48, 64, 128}) {
    const QImage installed =
        QImage(QStringLiteral(QUORVEL_ICON_FOLDER "/%1x%1/apps/io.github.quorvel.Quorvel.png")
                   .arg(size))
            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(installed.isNull()) << size;
    const QImage drawn =
        icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(drawn.size(), installed.size()) << size;
    int farOff = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const QRgb a = drawn.pixel(x, y);
        const QRgb b = installed.pixel(x, y);
        const int difference =
            std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                      std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        if (difference > 96) ++farOff;
      }
    EXPECT_LE(farOff, size * size / 20) << size << " pixels: " << farOff << " far off";
  }
}

}  // namespace
