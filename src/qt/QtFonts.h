#pragma once

#include <QFont>
#include <QString>

#include "shell/Font.h"

// A font of the window's layout, asked for by its family name with a style hint, so that a
// machine without that family falls back to a face of the same kind.
QFont LayoutFont(const QString& family, int pixelSize);

// The model's font as a Qt font; a font without a name keeps the fallback's family.
QFont ToQFont(const TFont& font, const QFont& fallback);
// Takes over what a font dialog can change; the colour stays the model's.
void AssignQFont(TFont& font, const QFont& chosen);
