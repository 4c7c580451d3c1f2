/*
 * Lets the command line answer in the terminal first, and runs the program otherwise.
 */
#include "app/CommandLine.h"
#include "qt/RunProgram.h"

int main(int argc, char* argv[]) {
  TCommandLine commandLine;
  if (const std::optional<int> exitCode = commandLine.AnswerInTerminal(argc, argv))
    return *exitCode;
  return RunProgram(argc, argv, commandLine.Parser());
}
