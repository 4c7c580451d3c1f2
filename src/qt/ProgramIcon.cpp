#include "qt/ProgramIcon.h"

#include <QString>

QIcon ProgramIcon() {
  // QIcon reads a file only when a pixmap of its size is asked for, so listing every size
  // costs the start nothing.
  QIcon builtIn;
  for (const int size : {16, 24, 32, 48, 64, 128, 256})
    builtIn.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png")
                        .arg(size)
                        .arg(QString::fromLatin1(ProgramIconName)),
                    QSize(size, size));
  return QIcon::fromTheme(QString::fromLatin1(ProgramIconName), builtIn);
}
