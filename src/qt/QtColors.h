#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

#include "appearance/Colors.h"

// The model's colour values as Qt colours: plain colours by their red, green and blue bytes,
// system colours by the matching role of the application's palette.
QColor ToQColor(TColor color);

// Whether the palette shows light text on a dark ground.
bool IsDarkPalette(const QPalette& palette);
// A model colour as the colour of text on the window's faces. Under a light palette it is the
// colour itself; under a dark one black text takes the palette's text colour, and the red
// marks and blue numbers lighter counterparts that stand out from a dark ground.
QColor TextColour(TColor color);
// A model colour as a surface: under a dark palette the red flash, the title bars' medium
// grey and the marks' white ground take darker counterparts that keep light text readable.
QColor FillColour(TColor color);
// The colour of a caption on a pane of that fill: the palette's text colour for its ground.
QColor TextOnFill(TColor fill);
// The colour of a greyed digit on the button face. Under a light palette the etched grey a
// disabled caption has; under a dark one, where that grey may sink into the ground, halfway
// between the text and the ground.
QColor GreyedTextColour();

// The WCAG contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);
// The first colour moved towards the second by amount (0 to 1).
QColor Mixed(const QColor& from, const QColor& towards, double amount);
// Text of less weight than the ground's own text (labels, gaps, cut fields): the text moved a
// third of the way towards the ground, or less where that would read below 4.5 to 1.
QColor MutedTextColour(const QColor& text, const QColor& ground);
// The colour of a link or a mark that must stand out from the text: the palette's link colour
// where it reads at 4.5 to 1 on the palette's base, else the text colour (a dark palette made
// from one colour keeps Qt's dark blue links).
QColor AccentColour(const QPalette& palette);
// The text of a problem or a refusal: a dark red on a light ground, a light one on a dark.
QColor ProblemTextColour();

// Gives the widget's palette role that colour in every colour group. The palette is set only
// when that changes it: a widget given a new palette goes through all its styling again.
void ShowRoleColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);
