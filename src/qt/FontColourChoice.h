#pragma once

#include "appearance/Colors.h"

class QComboBox;
class QFontDialog;

// The colour of a font, chosen in the font dialog beside its other effects: the palette's text
// colour, the sixteen basic colours, and the font's own colour when it is none of them.
// Returns the list, which shows the current colour; the dialog owns it.
QComboBox* AddColourChoice(QFontDialog& dialog, TColor current);
// The colour the list shows.
TColor ChosenColour(const QComboBox& colours);
