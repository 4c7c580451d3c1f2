#include "qt/QtFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
// Free faces drawn to Tahoma's widths (Debian's fonts-wine) live outside the font path, so
// the program loads them itself.
constexpr const char* TahomaFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

struct TStandIns {
  const char* Family;
  // Tried in order when the family itself is missing; an unused place is null.
  const char* Faces[2];
  // A name Windows gives to another face, which fonts elsewhere never carry.
  bool WindowsAlias;
};

// Liberation Sans is not Tahoma's twin, but the widest read-out and the widest digit still fit
// in it; Liberation Mono has Courier New's widths. "MS Shell Dlg 2" is Windows' own alias of
// Tahoma.
constexpr TStandIns LayoutStandIns[] = {
    {"Tahoma", {"Liberation Sans", nullptr}, false},
    {"MS Shell Dlg 2", {"Tahoma", "Liberation Sans"}, true},
    {"Courier New", {"Liberation Mono", nullptr}, false},
};

void LoadTahomaFaces() {
  if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return;
  for (const char* path : TahomaFiles)
    if (QFile::exists(QString::fromLatin1(path)))
      QFontDatabase::addApplicationFont(QString::fromLatin1(path));
}
}  // namespace

void RealiseLayoutFamilies() {
  static const bool realised = [] {
    LoadTahomaFaces();
    for (const TStandIns& standIns : LayoutStandIns) {
      QStringList faces;
      for (const char* face : standIns.Faces)
        if (face != nullptr) faces << QString::fromLatin1(face);
      QFont::insertSubstitutions(QString::fromLatin1(standIns.Family), faces);
    }
    return true;
  }();
  static_cast<void>(realised);
}

namespace {
// Windows' alias of a face is named by the face that stands in for it. Asked for the alias, Qt
// finds no face, takes the stand-in, and works out the fallback faces of each name it went
// through: a fontconfig search per name, before the window can appear.
QString LayoutFamily(const QString& family) {
  static QHash<QString, QString> named;
  const auto known = named.constFind(family);
  if (known != named.constEnd()) return *known;
  QString face = family;
  for (const TStandIns& standIns : LayoutStandIns) {
    if (!standIns.WindowsAlias || family != QLatin1String(standIns.Family)) continue;
    for (const char* standIn : standIns.Faces)
      if (standIn != nullptr && QFontDatabase::hasFamily(QString::fromLatin1(standIn))) {
        face = QString::fromLatin1(standIn);
        break;
      }
  }
  named.insert(family, face);
  return face;
}
}  // namespace

QFont LayoutFont(const QString& family, int pixelSize) {
  RealiseLayoutFamilies();
  QFont font(LayoutFamily(family));
  font.setPixelSize(pixelSize);
  font.setStyleHint(family.contains(QStringLiteral("Courier"), Qt::CaseInsensitive)
                        ? QFont::TypeWriter
                        : QFont::SansSerif);
  return font;
}

QFont ToQFont(const TFont& font, const QFont& fallback) {
  RealiseLayoutFamilies();
  QFont result = fallback;
  if (!font.Name.empty()) result.setFamily(QString::fromStdString(font.Name));
  // Sizes are points at the 96 dots per inch the layout is drawn for: 8 points is 11 pixels.
  if (font.Size > 0)
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.Size * 96.0 / 72.0))));
  result.setBold(font.Bold);
  result.setItalic(font.Italic);
  result.setUnderline(font.Underline);
  result.setStrikeOut(font.Strikeout);
  return result;
}

void AssignQFont(TFont& font, const QFont& chosen) {
  font.Name = chosen.family().toStdString();
  if (chosen.pointSize() > 0)
    font.Size = chosen.pointSize();
  else if (chosen.pixelSize() > 0)
    font.Size = static_cast<int>(std::lround(chosen.pixelSize() * 72.0 / 96.0));
  font.Bold = chosen.bold();
  font.Italic = chosen.italic();
  font.Underline = chosen.underline();
  font.Strikeout = chosen.strikeOut();
}
