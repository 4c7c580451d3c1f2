/*
 * Sorts the program's arguments into those answered on the terminal and those that ask for the
 * window. The constructor fills one parser; AnswerInTerminal parses with it once, then tries help,
 * version, the device forms and --eval in that order, and the first that applies wins. An exit
 * code means that an answer or a refusal has been printed, an empty optional that the caller goes
 * on to the window. Evaluate reads the options from the same parser, so it relies on that parse.
 */
#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "app/TerminalEvaluation.h"

namespace {
// Built by hand because no application object exists yet to give the arguments. The program's name
// stays at index 0, which the parser expects and skips.
QStringList ArgumentList(int argc, char* argv[]) {
  QStringList arguments;
  for (int index = 0; index < argc; ++index) arguments << QString::fromLocal8Bit(argv[index]);
  return arguments;
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

// Writes to stderr, so that stdout carries answers only. The code converts to the callers'
// optional, so one return statement both tells the reason and stops.
int Refuse(const QString& reason) {
  Print(stderr, QStringLiteral("quorvel: %1\n").arg(reason));
  return 1;
}
}  // namespace

// Options with a value name take an argument, the others are switches. The defaults of --width
// (64) and --value (0) come back from value() when the option is absent, while isSet() stays
// false, so they do not count as given in the checks for misplaced options.
TCommandLine::TCommandLine()
    // Qt's own help option would also offer --help-all, which lists Qt's options; the manual
    // page names those instead.
    : Help_({QStringLiteral("h"), QStringLiteral("help")},
            QStringLiteral("Displays help on commandline options.")),
      Version_({QStringLiteral("v"), QStringLiteral("version")},
               QStringLiteral("Displays version information.")),
      Eval_(QStringLiteral("eval"),
            QStringLiteral("Computes the C expression EXPR (x is the value) and prints the "
                           "result in binary, hexadecimal, octal, unsigned and signed decimal, "
                           "one per line, without opening a window."),
            QStringLiteral("EXPR")),
      Width_(QStringLiteral("width"),
             QStringLiteral("With --eval: the width in bits, 4, 8, 16, 32 or 64 (default 64)."),
             QStringLiteral("N"), QStringLiteral("64")),
      Signed_(QStringLiteral("signed"),
              QStringLiteral("With --eval: read the values as signed (two's complement).")),
      Value_(QStringLiteral("value"),
             QStringLiteral("With --eval: the value x, in any notation Paste Value reads "
                            "(default 0)."),
             QStringLiteral("V"), QStringLiteral("0")),
      Explain_(QStringLiteral("explain"),
               QStringLiteral("With --eval: also print the output log's lines for the result, "
                              "in hex, oct or dec."),
               QStringLiteral("BASE")),
      Fields_(QStringLiteral("fields"),
              QStringLiteral("With --eval: also print the fields of the layout in FILE, one "
                             "per line (name, bits, hex, decimal, named value)."),
              QStringLiteral("FILE")),
      Svd_(QStringLiteral("svd"),
           QStringLiteral("The CMSIS SVD device description in FILE: with --eval and "
                          "--register, the fields come from it."),
           QStringLiteral("FILE")),
      Register_(QStringLiteral("register"),
                QStringLiteral("With --svd: the register whose fields are printed, by its "
                               "path (PWM0.CH[2].CTRL)."),
                QStringLiteral("PERIPHERAL.REGISTER")) {
  QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
  Parser_.setApplicationDescription(QStringLiteral(
      "Shows one integer of up to 64 bits in binary, hexadecimal, octal and decimal."));
  // The order here is the order of the help text, with the device options after these.
  for (const QCommandLineOption* option : {&Help_, &Version_, &Eval_, &Width_, &Signed_, &Value_,
                                           &Explain_, &Fields_, &Svd_, &Register_})
    Parser_.addOption(*option);
  DeviceOptions_.AddTo(Parser_);
}

std::optional<int> TCommandLine::AnswerInTerminal(int argc, char* argv[]) {
  // Qt's own options (-platform, -style, ...) are only known once the window's application
  // object has taken them out, so this first reading judges the arguments only for --eval.
  const bool readable = Parser_.parse(ArgumentList(argc, argv));
  // Help and version come before `readable` is looked at, so --help beside an unknown option still
  // prints the help.
  if (Parser_.isSet(Help_)) {
    // The usage line names the program as it was called, which only an application knows.
    const QCoreApplication console(argc, argv);
    Print(stdout, Parser_.helpText());
    return 0;
  }
  if (Parser_.isSet(Version_)) {
    Print(stdout, QStringLiteral("quorvel %1\n").arg(QCoreApplication::applicationVersion()));
    return 0;
  }
  // This must come before the check for a missing --eval: --register without --eval is a device
  // form, and would be refused there.
  if (DeviceOptions_.Asked(Parser_, Register_, Parser_.isSet(Eval_))) {
    if (!readable) return Refuse(Parser_.errorText());
    return DeviceOptions_.Answer(Parser_, Svd_, Register_, Parser_.isSet(Eval_));
  }
  // An option that only --eval reads is refused rather than dropped: --width 8 alone gives
  // "--width is only read with --eval".
  if (!Parser_.isSet(Eval_)) {
    for (const QCommandLineOption* option :
         {&Width_, &Signed_, &Value_, &Explain_, &Fields_, &Svd_, &Register_})
      if (Parser_.isSet(*option))
        return Refuse(QStringLiteral("--%1 is only read with --eval").arg(option->names().first()));
    return std::nullopt;
  }
  // With --eval no window follows, so a parse error is final here, even for an option that Qt
  // would have taken out.
  if (!readable) return Refuse(Parser_.errorText());
  // EXPR is the value of --eval, so a positional argument is a leftover, often of an unquoted
  // expression: --eval x + 1 takes "x" as EXPR and refuses "+".
  if (!Parser_.positionalArguments().isEmpty())
    return Refuse(
        QStringLiteral("unexpected argument '%1'").arg(Parser_.positionalArguments().constFirst()));
  return Evaluate();
}

std::optional<int> TCommandLine::Evaluate() {
  TTerminalEvaluation evaluation;
  evaluation.Expression = Parser_.value(Eval_).toStdString();
  const QString width = Parser_.value(Width_);
  // Compares the text, not the number, so "08" is refused and toInt() below cannot fail.
  if (!QStringList{"4", "8", "16", "32", "64"}.contains(width))
    return Refuse(QStringLiteral("--width must be 4, 8, 16, 32 or 64, not '%1'").arg(width));
  evaluation.Width = width.toInt();
  evaluation.IsSigned = Parser_.isSet(Signed_);
  evaluation.Value = Parser_.value(Value_).toStdString();
  if (Parser_.isSet(Explain_)) {
    const QString base = Parser_.value(Explain_);
    if (base == QStringLiteral("hex"))
      evaluation.ExplainBase = 'H';
    else if (base == QStringLiteral("oct"))
      evaluation.ExplainBase = 'O';
    else if (base == QStringLiteral("dec"))
      evaluation.ExplainBase = 'D';
    else
      return Refuse(QStringLiteral("--explain takes hex, oct or dec, not '%1'").arg(base));
  }
  if (Parser_.isSet(Fields_) && Parser_.isSet(Svd_))
    return Refuse(QStringLiteral("--fields and --svd cannot be given together"));
  // True when just one of the two is given.
  if (Parser_.isSet(Svd_) != Parser_.isSet(Register_))
    return Refuse(QStringLiteral("--svd and --register are only read together"));
  // value() is empty for an option not given, so an empty text here means that it was absent.
  // Paths go back to the local encoding they came in, the register's name to UTF-8.
  evaluation.Fields.LayoutFile = Parser_.value(Fields_).toLocal8Bit().toStdString();
  evaluation.Fields.DeviceFile = Parser_.value(Svd_).toLocal8Bit().toStdString();
  evaluation.Fields.Register = Parser_.value(Register_).toStdString();
  evaluation.Json = DeviceOptions_.EvaluationAsJson(Parser_, Register_);
  return EvaluateInTerminal(evaluation);
}
