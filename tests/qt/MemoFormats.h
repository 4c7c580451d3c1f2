#pragma once

#include <string>

class QPlainTextEdit;

// How each character of a line of a memo view is drawn, as the document's own formats with the
// highlighter's laid over them, one letter a character: 'm' red on white (the mark), 'b' blue,
// '.' the normal colours, '?' anything else.
std::string ShownColors(const QPlainTextEdit& view, int line);
