#pragma once

#include <QIcon>

// The name of the program's icon in the icon theme, the same as its desktop entry's.
inline constexpr char ProgramIconName[] = "io.github.quorvel.Quorvel";

// The program's icon: the installed one from the icon theme, else the copy built into the
// program, so a build that is run where it lies shows it too.
QIcon ProgramIcon();
