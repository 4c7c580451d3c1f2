/*
 * Tries the quick terminal forms first; RunProgramModule runs only without their answer.
 */
#include "app/launcher/ProgramModule.h"
#include "app/launcher/QuickForms.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> exitCode = AnswerQuickly(argc, argv)) return *exitCode;
  return RunProgramModule(argc, argv);
}
