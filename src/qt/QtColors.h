#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

#include "number/Colors.h"

// The model's colour values as Qt colours: plain colours by their red, green and blue bytes,
// system colours by the matching role of the application's palette.
QColor ToQColor(TColor color);

// Gives the widget's palette role that colour in every colour group. The palette is set only
// when that changes it: a widget given a new palette goes through all its styling again.
void ShowRoleColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);
