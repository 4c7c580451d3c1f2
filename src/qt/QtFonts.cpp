#include "qt/QtFonts.h"

#include <algorithm>
#include <cmath>

QFont LayoutFont(const QString& family, int pixelSize) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setStyleHint(family.contains(QStringLiteral("Courier"), Qt::CaseInsensitive)
                        ? QFont::TypeWriter
                        : QFont::SansSerif);
  return font;
}

QFont ToQFont(const TFont& font, const QFont& fallback) {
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
