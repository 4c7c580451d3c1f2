#pragma once

#include <QColor>

#include "number/Colors.h"

// The model's colour values as Qt colours: plain colours by their red, green and blue bytes,
// system colours by the matching role of the application's palette.
QColor ToQColor(TColor color);
