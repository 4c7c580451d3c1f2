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
};

// Liberation Sans is not Tahoma's twin, but the widest read-out and the widest digit still fit
// in it; Liberation Mono has Courier New's widths. "MS Shell Dlg 2" is Windows' own alias of
// Tahoma.
constexpr TStandIns LayoutStandIns[] = {
    {"Tahoma", {"Liberation Sans", nullptr}},
    {"MS Shell Dlg 2", {"Tahoma", "Liberation Sans"}},
    {"Courier New", {"Liberation Mono", nullptr}},
};

// Looked up in the installed families alone: asking Qt whether it has a family runs the name
// through fontconfig's rules first, a search of its own.
bool Installed(const QString& family) {
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

void LoadTahomaFaces() {
  if (Installed(QStringLiteral("Tahoma"))) return;
  for (const char* path : TahomaFiles)
    if (QFile::exists(QString::fromLatin1(path)))
      QFontDatabase::addApplicationFont(QString::fromLatin1(path));
}

// A family is asked for by the face that realises it, followed by the stand-ins left after that
// face, for glyphs it lacks. Qt's own substitutes would have it try a missing family first and,
// failing, work out fontconfig's fallback faces for that name too: a search of fontconfig's rules
// before the window can appear.
QStringList RealisedFamilies(const QString& family) {
  static const bool tahomaLoaded = (LoadTahomaFaces(), true);
  static_cast<void>(tahomaLoaded);
  static QHash<QString, QStringList> realised;
  const auto known = realised.constFind(family);
  if (known != realised.constEnd()) return *known;
  QStringList faces;
  for (const TStandIns& standIns : LayoutStandIns) {
    if (family.compare(QLatin1String(standIns.Family), Qt::CaseInsensitive) != 0) continue;
    if (Installed(family)) faces << family;
    for (const char* standIn : standIns.Faces)
      if (standIn != nullptr && Installed(QString::fromLatin1(standIn)))
        faces << QString::fromLatin1(standIn);
  }
  if (faces.isEmpty()) faces << family;
  realised.insert(family, faces);
  return faces;
}
}  // namespace

QFont LayoutFont(const QString& family, int pixelSize) {
  QFont font(RealisedFamilies(family));
  font.setPixelSize(pixelSize);
  font.setStyleHint(family.contains(QStringLiteral("Courier"), Qt::CaseInsensitive)
                        ? QFont::TypeWriter
                        : QFont::SansSerif);
  return font;
}

QFont ToQFont(const TFont& font, const QFont& fallback) {
  QFont result = fallback;
  if (!font.Name.empty()) result.setFamilies(RealisedFamilies(QString::fromStdString(font.Name)));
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
