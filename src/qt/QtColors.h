#pragma once

#include <QColor>
#include <QPalette>

#include "number/Colors.h"

// The model's colour values as Qt colours: plain colours by their red, green and blue bytes,
// system colours by the matching role of the application's palette.
QColor ToQColor(TColor color);

// Gives the palette's role that colour in every colour group, and tells whether that changed
// anything: a widget given a new palette goes through all its styling again.
bool SetRoleColour(QPalette& palette, QPalette::ColorRole role, const QColor& colour);
