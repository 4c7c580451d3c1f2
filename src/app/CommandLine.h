#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <optional>

#include "app/DeviceOptions.h"

// The program's command line. The forms that answer in the terminal (--help, --version,
// --eval, --send and --get), and every command line that cannot be read (exit status 2), are
// answered before any application object of the window exists, so they need no display, start
// no toolkit and never reach the settings.
class TCommandLine {
 public:
  TCommandLine();

  // The exit code when the arguments ask for an answer in the terminal, after giving it;
  // nothing when they ask for the window.
  std::optional<int> AnswerInTerminal(int argc, char* argv[]);
  // Knows every option, for the window's own check of the arguments.
  QCommandLineParser& Parser() { return Parser_; }

 private:
  std::optional<int> Evaluate();
  // --send and --get, with what may stand beside them.
  std::optional<int> AskWindow(bool readable);

  QCommandLineParser Parser_;
  QCommandLineOption Help_;
  QCommandLineOption Version_;
  QCommandLineOption Eval_;
  QCommandLineOption Width_;
  QCommandLineOption Signed_;
  QCommandLineOption Value_;
  QCommandLineOption Explain_;
  QCommandLineOption Fields_;
  QCommandLineOption Svd_;
  QCommandLineOption Register_;
  QCommandLineOption Float_;
  QCommandLineOption Format_;
  TDeviceOptions DeviceOptions_;
  QCommandLineOption Send_;
  QCommandLineOption Get_;
};
