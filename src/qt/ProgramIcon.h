#pragma once

#include <QIcon>

// The program's icon for its windows, drawn from the design of the installed icon. Reading the
// installed pictures would mean searching the icon theme and loading every image format plug-in
// on the system; the desktop's launcher takes the installed icon itself.
QIcon ProgramIcon();
