#pragma once

#include <QString>
#include <string>

class QTextBrowser;
class THelpViewer;

// The page part of the help viewer; fails the test when there is none.
QTextBrowser& PageOf(THelpViewer& viewer);
// The file of the page the viewer shows, as text that a failing check prints readably.
std::string ShownFile(THelpViewer& viewer);
// Clicks the link with that text as the user does, in the middle of its second character;
// false when the page shows no such text.
bool ClickLink(THelpViewer& viewer, const QString& text);
