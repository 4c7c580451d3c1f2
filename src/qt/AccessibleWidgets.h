#pragma once

// Lets assistive tools read the digit cells and the panes through Qt's accessibility
// interface; the read-out panels are labels, which Qt already describes by their text.
// Installing more than once has no further effect.
void InstallAccessibleWidgets();
