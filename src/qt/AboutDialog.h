#pragma once

class QWidget;

// The About window: a small fixed tool window in the middle of the screen, shown modally.
void ShowAboutDialog(QWidget* parent);
