#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "qt/ProgramIcon.h"

namespace {

// An icon theme in a folder of its own, holding the program's icon in the given sizes.
class ProgramIconTest : public ::testing::Test {
 protected:
  ProgramIconTest() : SearchPaths_(QIcon::themeSearchPaths()), Theme_(QIcon::themeName()) {
    QIcon::setThemeSearchPaths({Themes_.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
  }
  ~ProgramIconTest() override {
    QIcon::setThemeSearchPaths(SearchPaths_);
    QIcon::setThemeName(Theme_);
  }

  void InstallSizes(std::initializer_list<int> sizes) {
    const QDir theme(Themes_.path() + QStringLiteral("/hicolor"));
    QStringList folders;
    QString sections;
    for (const int size : sizes) {
      const QString folder = QStringLiteral("%1x%1/apps").arg(size);
      ASSERT_TRUE(theme.mkpath(folder));
      QImage picture(size, size, QImage::Format_ARGB32);
      picture.fill(Qt::darkBlue);
      ASSERT_TRUE(picture.save(theme.filePath(folder + QLatin1Char('/') +
                                              QString::fromLatin1(ProgramIconName) +
                                              QStringLiteral(".png"))));
      folders << folder;
      sections += QStringLiteral("[%1]\nSize=%2\nType=Fixed\n").arg(folder).arg(size);
    }
    QFile index(theme.filePath(QStringLiteral("index.theme")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write(QStringLiteral("[Icon Theme]\nName=hicolor\nDirectories=%1\n%2")
                    .arg(folders.join(QLatin1Char(',')), sections)
                    .toUtf8());
  }

  // The widths of the icon's pictures, smallest first.
  static std::vector<int> Widths(const QIcon& icon) {
    std::vector<int> widths;
    for (const QSize& size : icon.availableSizes()) widths.push_back(size.width());
    std::sort(widths.begin(), widths.end());
    return widths;
  }

 private:
  QTemporaryDir Themes_;
  QStringList SearchPaths_;
  QString Theme_;
};

// The window manager is handed every picture of the window's icon, unpacked; no desktop shows a
// window's icon above 128 pixels, so none larger is handed over, from the theme or built in.
TEST_F(ProgramIconTest, TheThemesIconIsTakenUpTo128Pixels) {
  InstallSizes({16, 48, 128, 256});
  const QIcon icon = ProgramIcon();
  EXPECT_EQ(Widths(icon), (std::vector<int>{16, 48, 128}));
  EXPECT_EQ(icon.pixmap(QSize(48, 48)).toImage().pixelColor(24, 24), QColor(Qt::darkBlue));
}

TEST_F(ProgramIconTest, WithoutTheThemesIconTheBuiltInCopyIsTakenUpTo128Pixels) {
  const QIcon icon = ProgramIcon();
  EXPECT_EQ(Widths(icon), (std::vector<int>{16, 24, 32, 48, 64, 128}));
  EXPECT_FALSE(icon.pixmap(QSize(32, 32)).isNull());
}

}  // namespace
