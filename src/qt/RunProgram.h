#pragma once

class QCommandLineParser;

// The program's window: starts the application and its main window, and runs until the window
// closes. parser knows the program's options; arguments it does not take are refused.
int RunProgram(int argc, char* argv[], QCommandLineParser& parser);
