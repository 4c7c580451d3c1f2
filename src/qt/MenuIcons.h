#pragma once

#include <QIcon>
#include <string>

// The picture shown beside a menu item, by the item's name: Exit, Copy, Font, Help Topics,
// the donation and mailing-list items and About have one, every other item none (a null icon).
// The pictures are drawn by the program, the same on every desktop, and only when a menu first
// shows them.
QIcon MenuIcon(const std::string& itemName);
