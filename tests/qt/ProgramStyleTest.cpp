#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QStyleFactory>

#include "qt/ProgramStyle.h"

namespace {

int InkedPixels(const QImage& picture) {
  int inked = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) inked += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
  return inked;
}

// The program's style is the one the desktop or the user's -style picked, with its own chevron
// for a menu bar too narrow for its menus.
TEST(ProgramStyle, KeepsTheChosenStyleAndDrawsTheMenuBarChevron) {
  for (const QString& chosen : QStyleFactory::keys()) {
    const TProgramStyle style(chosen);
    EXPECT_EQ(style.baseStyle()->name().toLower(), chosen.toLower());
    for (const QStyle::StandardPixmap chevron :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
      const QIcon icon = style.standardIcon(chevron);
      ASSERT_FALSE(icon.isNull()) << chosen.toStdString();
      const QImage picture = icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
      EXPECT_GT(InkedPixels(picture), 10) << chosen.toStdString() << ": the chevron is blank";
    }
  }
}

}  // namespace
