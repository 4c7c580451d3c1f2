#pragma once

#include <functional>

class QCommandLineParser;
class TQtProgram;

// The program's window: starts the application and its main window, and runs until the window
// closes. parser knows the program's options; arguments it does not take are refused. started
// hears the program once its window is shown, before the event loop runs.
int RunProgram(int argc, char* argv[], QCommandLineParser& parser,
               const std::function<void(TQtProgram&)>& started = {});
