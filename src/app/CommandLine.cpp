#include "app/CommandLine.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <cstdio>
#include <cstring>

#include "app/TerminalEvaluation.h"
#include "app/terminal/WindowRequests.h"
#include "number/PastedValue.h"
#include "text/TerminalText.h"

namespace {
// The exit status of a command line that cannot be read, as the shell's own tools give it; a
// calculation that fails gives 1.
constexpr int UsageError = 2;

// The Qt toolkit's own options, which its application object reads when the window opens;
// they are passed over here, so that anything else can be judged before a display is needed.
struct TToolkitOption {
  const char* Name;
  bool TakesValue;
};
constexpr std::array<TToolkitOption, 18> ToolkitOptions = {{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qmljsdebugger", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"display", true},
    {"geometry", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
}};

// --explain given last or before another option asks for the log in hexadecimal, so that
// "--eval 'float(0.1)' --explain" reads as a person writes it.
bool BareExplain(int argc, char* argv[], int index) {
  return std::strcmp(argv[index], "--explain") == 0 &&
         (index + 1 == argc || std::strncmp(argv[index + 1], "--", 2) == 0);
}

// The arguments without the program's name and the toolkit's options.
QStringList OwnArguments(int argc, char* argv[]) {
  QStringList arguments{QStringLiteral("quorvel")};
  for (int index = 1; index < argc; ++index) {
    const QString argument = QString::fromLocal8Bit(argv[index]);
    if (argument == QStringLiteral("--")) {
      for (; index < argc; ++index) arguments << QString::fromLocal8Bit(argv[index]);
      break;
    }
    if (BareExplain(argc, argv, index)) {
      arguments << QStringLiteral("--explain=hex");
      continue;
    }
    QString name = argument;
    if (name.startsWith(QStringLiteral("--")))
      name.remove(0, 2);
    else if (name.startsWith(QLatin1Char('-')))
      name.remove(0, 1);
    else {
      arguments << argument;
      continue;
    }
    const QString bare = name.section(QLatin1Char('='), 0, 0);
    const bool valueAttached = name.contains(QLatin1Char('='));
    const TToolkitOption* toolkit = nullptr;
    for (const TToolkitOption& option : ToolkitOptions)
      if (bare == QLatin1String(option.Name)) toolkit = &option;
    if (toolkit == nullptr) {
      arguments << argument;
      continue;
    }
    if (toolkit->TakesValue && !valueAttached) ++index;
  }
  return arguments;
}

// Every text printed here may carry the program's name as called or an argument.
void Print(std::FILE* stream, const QString& text) {
  std::fputs(TTerminalText::EscapedLines(text.toLocal8Bit().toStdString()).c_str(), stream);
}

int Refuse(const QString& reason, int status) {
  Print(stderr, QStringLiteral("quorvel: %1\n").arg(reason));
  return status;
}
}  // namespace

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
                           "one per line, without opening a window; with EXPR '-', each line "
                           "of standard input in turn."),
            QStringLiteral("EXPR")),
      Width_(QStringLiteral("width"),
             QStringLiteral("With --eval or --send: the width in bits, 4, 8, 16, 32 or 64 "
                            "(--eval's default 64; --send keeps the window's)."),
             QStringLiteral("N"), QStringLiteral("64")),
      Signed_(QStringLiteral("signed"),
              QStringLiteral("With --eval: read the values as signed (two's complement); "
                             "with --send: the window reads them so from now on.")),
      Value_(QStringLiteral("value"),
             QStringLiteral("With --eval: the value x, in any notation Paste Value reads "
                            "(default 0)."),
             QStringLiteral("V"), QStringLiteral("0")),
      Explain_(QStringLiteral("explain"),
               QStringLiteral("With --eval: also print the output log's lines for the result, "
                              "in hex (the default when BASE is left out), oct or dec, and the "
                              "fields of the float line."),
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
                QStringLiteral("PERIPHERAL.REGISTER")),
      Float_(QStringLiteral("float"),
             QStringLiteral("With --eval: the float format of the float line, half, single or "
                            "double (default: the width's own, at 16, 32 and 64 bits)."),
             QStringLiteral("FORMAT")),
      Format_(QStringLiteral("format"),
              QStringLiteral("With --eval, --peripherals, --peripheral or --register: text (the "
                             "default) or json, one JSON object a result."),
              QStringLiteral("FORMAT"), QStringLiteral("text")),
      Send_(QStringLiteral("send"),
            QStringLiteral("Sets the running window's value to TEXT (any notation Paste Value "
                           "reads, or a C expression on x), at the width given with --width; "
                           "starts a window when none runs."),
            QStringLiteral("TEXT")),
      Get_(QStringLiteral("get"), QStringLiteral("Prints the running window's value.")) {
  QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
  Parser_.setApplicationDescription(QStringLiteral(
      "Shows one integer of up to 64 bits in binary, hexadecimal, octal and decimal."));
  for (const QCommandLineOption* option :
       {&Help_, &Version_, &Eval_, &Width_, &Signed_, &Value_, &Explain_, &Fields_, &Svd_,
        &Register_, &Float_, &Format_, &Send_, &Get_})
    Parser_.addOption(*option);
  DeviceOptions_.AddTo(Parser_);
}

std::optional<int> TCommandLine::AnswerInTerminal(int argc, char* argv[]) {
  const bool readable = Parser_.parse(OwnArguments(argc, argv));
  if (Parser_.isSet(Help_)) {
    // The usage line names the program as an application object gives it: by its name here,
    // not by the path it was started from.
    char name[] = "quorvel";
    char* arguments[] = {name, nullptr};
    int count = 1;
    const QCoreApplication console(count, arguments);
    Print(stdout, Parser_.helpText());
    return 0;
  }
  if (Parser_.isSet(Version_)) {
    Print(stdout, QStringLiteral("quorvel %1\n").arg(QCoreApplication::applicationVersion()));
    return 0;
  }
  if (Parser_.isSet(Send_) || Parser_.isSet(Get_)) return AskWindow(readable);
  if (!readable) return Refuse(Parser_.errorText(), UsageError);
  if (!Parser_.positionalArguments().isEmpty())
    return Refuse(
        QStringLiteral("unexpected argument '%1'").arg(Parser_.positionalArguments().constFirst()),
        UsageError);
  if (DeviceOptions_.Asked(Parser_, Register_, Parser_.isSet(Eval_)))
    return DeviceOptions_.Answer(Parser_, Svd_, Register_, Format_, Parser_.isSet(Eval_));
  if (!Parser_.isSet(Eval_)) {
    for (const QCommandLineOption* option :
         {&Width_, &Signed_, &Value_, &Explain_, &Fields_, &Svd_, &Register_, &Float_, &Format_})
      if (Parser_.isSet(*option))
        return Refuse(QStringLiteral("--%1 is only read with --eval").arg(option->names().first()),
                      UsageError);
    return std::nullopt;
  }
  return Evaluate();
}

std::optional<int> TCommandLine::AskWindow(bool readable) {
  if (!readable) return Refuse(Parser_.errorText(), UsageError);
  if (!Parser_.positionalArguments().isEmpty())
    return Refuse(
        QStringLiteral("unexpected argument '%1'").arg(Parser_.positionalArguments().constFirst()),
        UsageError);
  if (Parser_.isSet(Send_) && Parser_.isSet(Get_))
    return Refuse(QStringLiteral("--send and --get cannot be given together"), UsageError);
  for (const QCommandLineOption* option :
       {&Eval_, &Value_, &Explain_, &Fields_, &Svd_, &Register_, &Float_, &Format_})
    if (Parser_.isSet(*option))
      return Refuse(
          QStringLiteral("--%1 is not read with --send or --get").arg(option->names().first()),
          UsageError);
  if (Parser_.isSet(Get_)) {
    for (const QCommandLineOption* option : {&Width_, &Signed_})
      if (Parser_.isSet(*option))
        return Refuse(
            QStringLiteral("--%1 is only read with --eval or --send").arg(option->names().first()),
            UsageError);
    return GetFromWindow();
  }
  int width = 0;
  if (Parser_.isSet(Width_)) {
    const QString given = Parser_.value(Width_);
    if (!QStringList{"4", "8", "16", "32", "64"}.contains(given))
      return Refuse(QStringLiteral("--width must be 4, 8, 16, 32 or 64, not '%1'").arg(given),
                    UsageError);
    width = given.toInt();
  }
  return SendToWindow(Parser_.value(Send_).toStdString(), width, Parser_.isSet(Signed_));
}

std::optional<int> TCommandLine::Evaluate() {
  TTerminalEvaluation evaluation;
  evaluation.Expression = Parser_.value(Eval_).toStdString();
  const QString width = Parser_.value(Width_);
  if (!QStringList{"4", "8", "16", "32", "64"}.contains(width))
    return Refuse(QStringLiteral("--width must be 4, 8, 16, 32 or 64, not '%1'").arg(width),
                  UsageError);
  evaluation.Width = width.toInt();
  evaluation.IsSigned = Parser_.isSet(Signed_);
  evaluation.Value = Parser_.value(Value_).toStdString();
  const TPastedValue start =
      TPastedValueReader::Read(evaluation.Value, evaluation.Width, evaluation.IsSigned);
  if (!start.Fits)
    return Refuse(QStringLiteral("--value: %1").arg(QString::fromStdString(start.Reason)),
                  UsageError);
  if (Parser_.isSet(Explain_)) {
    const QString base = Parser_.value(Explain_);
    if (base == QStringLiteral("hex"))
      evaluation.ExplainBase = 'H';
    else if (base == QStringLiteral("oct"))
      evaluation.ExplainBase = 'O';
    else if (base == QStringLiteral("dec"))
      evaluation.ExplainBase = 'D';
    else
      return Refuse(QStringLiteral("--explain takes hex, oct or dec, not '%1'").arg(base),
                    UsageError);
  }
  if (Parser_.isSet(Float_)) {
    evaluation.Float = FloatFormatNamed(Parser_.value(Float_).toStdString());
    if (evaluation.Float == nullptr)
      return Refuse(QStringLiteral("--float takes half, single or double, not '%1'")
                        .arg(Parser_.value(Float_)),
                    UsageError);
  }
  if (Parser_.isSet(Fields_) && Parser_.isSet(Svd_))
    return Refuse(QStringLiteral("--fields and --svd cannot be given together"), UsageError);
  if (Parser_.isSet(Svd_) != Parser_.isSet(Register_))
    return Refuse(QStringLiteral("--svd and --register are only read together"), UsageError);
  const QString format = Parser_.value(Format_);
  if (format == QStringLiteral("json"))
    evaluation.Style = TTerminalStyle::Json;
  else if (format != QStringLiteral("text"))
    return Refuse(QStringLiteral("--format takes text or json, not '%1'").arg(format), UsageError);
  else if (::isatty(STDOUT_FILENO))
    // A person reads labelled lines; a pipe or a file gets the plain ones that scripts read.
    evaluation.Style = TTerminalStyle::Labelled;
  evaluation.Fields.LayoutFile = Parser_.value(Fields_).toLocal8Bit().toStdString();
  evaluation.Fields.DeviceFile = Parser_.value(Svd_).toLocal8Bit().toStdString();
  evaluation.Fields.Register = Parser_.value(Register_).toStdString();
  if (evaluation.Expression == "-") return EvaluateLinesInTerminal(evaluation, stdin);
  return EvaluateInTerminal(evaluation);
}
