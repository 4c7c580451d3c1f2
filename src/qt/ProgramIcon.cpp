#include "qt/ProgramIcon.h"

#include <QPixmap>
#include <QString>

namespace {
// The window manager receives every picture of the window's icon, unpacked, in the window's
// properties, and keeps its own copy; desktops show a window's icon at 64 pixels at most, 128 on
// doubled screens. The 256-pixel picture alone would be three quarters of that memory.
constexpr int LargestWindowIcon = 128;
}  // namespace

QIcon ProgramIcon() {
  const QIcon themed = QIcon::fromTheme(QString::fromLatin1(ProgramIconName));
  QIcon icon;
  // Only the pictures taken are read from the theme.
  for (const QSize& size : themed.isNull() ? QList<QSize>() : themed.availableSizes())
    if (size.width() <= LargestWindowIcon) icon.addPixmap(themed.pixmap(size));
  if (!icon.isNull()) return icon;
  // Each file is decoded as it is added, so the built-in copy is made only when needed.
  for (const int size : {16, 24, 32, 48, 64, LargestWindowIcon})
    icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png")
                     .arg(size)
                     .arg(QString::fromLatin1(ProgramIconName)),
                 QSize(size, size));
  return icon;
}
