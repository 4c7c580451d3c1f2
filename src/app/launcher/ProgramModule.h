#pragma once

// Loads the module that holds the window and the command line's other forms, and hands it the
// arguments: the toolkit's libraries come in with it, and only then. Returns its exit code, or
// 1 after saying on standard error why the module cannot be loaded.
int RunProgramModule(int argc, char* argv[]);
