/*
 * Checks the pictures MenuIcon gives for item names, first on their own and then on the menu
 * actions of the running window. Both tests walk PicturedItems and also try a name that must have
 * no picture.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <string>

#include "ProgramFixture.h"
#include "qt/MainWindow.h"
#include "qt/MenuIcons.h"

namespace {

constexpr const char* PicturedItems[] = {"mmExit",   "smcCopy",       "smcFont", "mmHelpTopics",
                                         "mmDonate", "mmMailingList", "mmAbout"};

// Pixels with any opacity.
int InkedPixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 0) ++count;
  return count;
}

// Each of the seven items shows a picture of its own at menu and large sizes; no other item
// has one.
TEST(MenuIconsTest, SevenDistinctPicturesAtEverySize) {
  std::map<std::string, QImage> seen;
  for (const char* item : PicturedItems) {
    const QIcon icon = MenuIcon(item);
    ASSERT_FALSE(icon.isNull()) << item;
    for (int side : {16, 32}) {
      const QImage image = icon.pixmap(side, side).toImage();
      EXPECT_EQ(image.size(), QSize(side, side)) << item;
      const int inked = InkedPixels(image);
      // More than a fifth of the square must be inked, but not all of it: 52 to 255 pixels at side
      // 16, and 205 to 1023 at side 32.
      EXPECT_GT(inked, side * side / 5) << item << " at " << side;
      EXPECT_LT(inked, side * side) << item << " at " << side << " has no transparent edge";
    }
    const QImage small = icon.pixmap(16, 16).toImage();
    // The picture is compared with the earlier ones before it is stored, so it never meets itself
    // and each pair is compared once.
    for (const auto& [other, picture] : seen) EXPECT_NE(small, picture) << item << " " << other;
    seen.emplace(item, small);
  }
  // An unlisted or empty name gives a null icon, not a substitute picture.
  for (const char* item : {"mmClearAllBits", "smcBitWidth", "mmMoreSoftware", ""})
    EXPECT_TRUE(MenuIcon(item).isNull()) << item;
}

class MenuIconsInWindowTest : public TProgramFixture {};

TEST_F(MenuIconsInWindowTest, MenusShowThePicturesBesideTheirItems) {
  for (const char* item : PicturedItems) {
    auto* action = Window().menuBar()->findChild<QAction*>(item);
    // For an item that opens a submenu the name may sit on the QMenu and not on its action, so the
    // action is then reached through the menu.
    if (action == nullptr)
      if (auto* submenu = Window().menuBar()->findChild<QMenu*>(item))
        action = submenu->menuAction();
    ASSERT_NE(action, nullptr) << item;
    EXPECT_FALSE(action->icon().isNull()) << item;
  }
  auto* clear = Window().menuBar()->findChild<QAction*>("mmClearAllBits");
  ASSERT_NE(clear, nullptr);
  EXPECT_TRUE(clear->icon().isNull());
}

}  // namespace
