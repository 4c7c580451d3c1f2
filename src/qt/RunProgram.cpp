#include "qt/RunProgram.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStyle>
#include <cstdio>

#include "qt/MainWindow.h"
#include "qt/ProgramStyle.h"
#include "qt/QtProgram.h"
#include "qt/StartUpFinish.h"
#include "qt/TerminationSignals.h"
#include "text/TerminalText.h"

namespace {
// The reasons name the arguments given.
void Print(std::FILE* stream, const QString& text) {
  std::fputs(TTerminalText::EscapedLines(text.toLocal8Bit().toStdString()).c_str(), stream);
}
}  // namespace

int RunProgram(int argc, char* argv[], QCommandLineParser& parser,
               const std::function<void(TQtProgram&)>& started) {
  // The menu bar stays in the window, whose height counts it; asking the desktop for a global
  // menu bar would also start a session bus connection before the window appears.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication application(argc, argv);
  QApplication::setStyle(new TProgramStyle(QApplication::style()->name()));
  if (!parser.parse(QApplication::arguments())) {
    Print(stderr, QStringLiteral("quorvel: %1\n").arg(parser.errorText()));
    return 1;
  }
  if (!parser.positionalArguments().isEmpty()) {
    Print(stderr, QStringLiteral("quorvel: unexpected argument '%1'\n")
                      .arg(parser.positionalArguments().constFirst()));
    return 1;
  }
  QApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));
  QuitOnTerminationSignals();
  TQtProgram program;
  program.Start();
  new TStartUpFinish(program.Window());
  if (started) started(program);
  // A signal during a start-up box has already asked the loop to end, before it ran.
  if (TerminationRequested()) return 0;
  return QApplication::exec();
}
