#include "qt/RunProgram.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <QStyle>
#include <cstdio>

#include "qt/MainWindow.h"
#include "qt/ProgramStyle.h"
#include "qt/QtProgram.h"
#include "qt/StartUpFinish.h"
#include "qt/TerminationSignals.h"

namespace {
QStringList ArgumentList(int argc, char* argv[]) {
  QStringList arguments;
  for (int index = 0; index < argc; ++index) arguments << QString::fromLocal8Bit(argv[index]);
  return arguments;
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}
}  // namespace

int RunProgram(int argc, char* argv[]) {
  QApplication::setApplicationName(QStringLiteral("Quorvel"));
  QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Shows one integer of up to 64 bits in binary, hexadecimal, octal and decimal."));
  // Qt's own help option would also offer --help-all, which lists Qt's options; the manual
  // page names those instead.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays help on commandline options."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();

  // Help and version are answered before the window's application object exists, so they need
  // no display and never reach the settings. Qt's own options (-platform, -style, ...) are only
  // known once QApplication has taken them out, so this first reading judges nothing else.
  parser.parse(ArgumentList(argc, argv));
  if (parser.isSet(help)) {
    // The usage line names the program as it was called, which only an application knows.
    const QCoreApplication console(argc, argv);
    Print(stdout, parser.helpText());
    return 0;
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("quorvel %1\n").arg(QStringLiteral(QUORVEL_VERSION)));
    return 0;
  }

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
  // A signal during a start-up box has already asked the loop to end, before it ran.
  if (TerminationRequested()) return 0;
  return QApplication::exec();
}
