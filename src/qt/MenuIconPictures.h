#pragma once

class QPainter;

enum class TMenuPicture { Exit, Copy, Font, Help, Donate, MailingList, About };

// Size of the square the pictures are drawn in. Their edges lie on whole units, so a picture
// scaled by a whole factor (16 or 32 pixels) stays crisp.
constexpr int MenuPictureUnits = 16;

// Draws the picture into the square from (0, 0) to (MenuPictureUnits, MenuPictureUnits) of the
// painter's coordinates.
void DrawMenuPicture(QPainter& painter, TMenuPicture picture);
