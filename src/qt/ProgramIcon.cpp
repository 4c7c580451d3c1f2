#include "qt/ProgramIcon.h"

#include <QString>

QIcon ProgramIcon() {
  const QIcon themed = QIcon::fromTheme(QString::fromLatin1(ProgramIconName));
  if (!themed.isNull() && !themed.availableSizes().isEmpty()) return themed;
  // Each file is decoded as it is added, so the built-in copy is made only when needed.
  QIcon builtIn;
  for (const int size : {16, 24, 32, 48, 64, 128, 256})
    builtIn.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png")
                        .arg(size)
                        .arg(QString::fromLatin1(ProgramIconName)),
                    QSize(size, size));
  return builtIn;
}
