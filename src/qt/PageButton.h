#pragma once

#include <QString>

class QPushButton;
class QWidget;

// A push button of a page beside the log, named for look-up. The page is 260 pixels wide at
// the window's least width: the button takes no more than its text needs.
QPushButton* PageButton(const QString& caption, const char* name, QWidget* parent);
