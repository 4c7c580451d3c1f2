/*
 * Finds a menu item's name in a fixed table and turns the matching picture into an icon that is
 * drawn on demand.
 */
#include "qt/MenuIcons.h"

#include <QPainter>

#include "qt/DrawnIcon.h"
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
}  // namespace

QIcon MenuIcon(const std::string& itemName) {
  for (const TItemPicture& item : ItemPictures) {
    if (itemName != item.Item) continue;
    // Menus repaint their icons whenever they show, so the drawn pictures are kept.
    const TMenuPicture picture = item.Picture;
    // The picture is captured by value because the drawing may run after this function has
    // returned. Its number ends the icon's name, 3 for Help, so that no two pictures share a name.
    return DrawnIcon([picture](QPainter& painter) { DrawMenuPicture(painter, picture); },
                     MenuPictureUnits,
                     QStringLiteral("quorvel-menu-icon-%1").arg(static_cast<int>(picture)));
  }
  return {};
}
