#pragma once

#include <QFont>
#include <QString>

#include "appearance/Font.h"

// The model names Windows families ("Tahoma", "MS Shell Dlg 2", "Courier New"), which it saves in
// the settings. Here each is realised by a free face drawn to the same widths: a metric-compatible
// face where one is installed, else the nearest face whose widths still fit the pixel layout, else
// any face of the same kind, so that no read-out or cell caption is cut.

// A font of the window's layout, asked for by its family name with a style hint, so that a
// machine without that family or a stand-in falls back to a face of the same kind.
QFont LayoutFont(const QString& family, int pixelSize);

// The model's font as a Qt font; a font without a name keeps the fallback's family.
QFont ToQFont(const TFont& font, const QFont& fallback);
// Takes over what a font dialog can change; the colour stays the model's.
void AssignQFont(TFont& font, const QFont& chosen);
