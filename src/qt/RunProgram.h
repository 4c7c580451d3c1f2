#pragma once

// The program: starts the application and its main window, and runs until the window closes.
int RunProgram(int argc, char* argv[]);
