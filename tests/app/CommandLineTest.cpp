/*
 * Runs the built program as a child process, one run for each entry of the table at the end, and
 * checks how it answers on the command line. Each run gets a home of its own and an environment
 * without a display, then its exit code and both output streams are compared with the entry. Two
 * rules hold beside the entry's own texts: a run that succeeds writes nothing to standard error,
 * and one that fails writes nothing to standard output. No run may create the data folder. A new
 * case needs just a new entry in the table.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include "ProgramHome.h"

namespace {
// One command line and the answer expected from it. The entries fill it by position, so a field
// added or moved here changes the meaning of each entry below.
struct TCommandLineCase {
  // Also the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, or GoogleTest rejects the suite.
  const char* Name;
  // Handed to the process as separate arguments with no shell between, so "200 + 100" arrives as
  // one argument and needs no quoting.
  QStringList Arguments;
  // Without a display, a program that built its window's application object would fail.
  bool WithoutDisplay;
  // 0 when the program answers, 2 when the command line is refused as written, such as --width 12,
  // and 1 when it is understood but cannot be carried out, such as 7 / 0 or a layout file that is
  // missing.
  int ExitCode;
  // Each text is searched for on its own, so their order is not checked. Lines that must follow
  // one another belong in one text: "0b0010 1100\n0x2C\n0o054\n44\n44\n" pins binary, hexadecimal,
  // octal, unsigned and signed in that order.
  QStringList StandardOutput;  // texts the output must hold
  // Leave this empty when ExitCode is 0: such a run must print nothing here, so a text asked for
  // could never be found without failing the other check.
  QStringList StandardError;
};

// GoogleTest prints the parameter of a failed test through this operator; without it the message
// would show the raw bytes of the struct. It has to stay in the namespace of the struct to be
// found.
std::ostream& operator<<(std::ostream& stream, const TCommandLineCase& commandLineCase) {
  return stream << commandLineCase.Name;
}

// No shared set-up: the home and the process are made inside the test, so no case sees files left
// by another.
class CommandLineTest : public testing::TestWithParam<TCommandLineCase> {};

TEST_P(CommandLineTest, AnswersWithoutTouchingTheDataFolder) {
  const TCommandLineCase& commandLineCase = GetParam();
  // Declared before the process, so it is destroyed after it and the folder is still there for as
  // long as the program may run.
  const TProgramHome home;
  ASSERT_TRUE(home.IsValid());
  // Kept for the last check, which looks at the same path once the program has ended.
  const QString dataFolder = home.DataFolder();
  QProcessEnvironment environment = home.Environment();
  // Both are removed so that a desktop session around the tests cannot lend the program a display.
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // The xcb plugin needs an X server and ends the program when it finds none, so a run that
  // creates the window's application object too early shows up as a failure. The offscreen plugin
  // starts without a display.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), commandLineCase.WithoutDisplay
                                                            ? QStringLiteral("xcb")
                                                            : QStringLiteral("offscreen"));

  QProcess program;
  // Must come before start, since a running process keeps the environment it was started with.
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(QUORVEL_PROGRAM), commandLineCase.Arguments);
  // False after 30 seconds, and also when the program could not be started, so a wrong program
  // path stops the test here instead of failing on empty output below.
  ASSERT_TRUE(program.waitForFinished(30000));
  // Read after the end of the process, when both streams are complete. They are kept apart,
  // because the checks below depend on which of the two a text went to.
  const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
  const QString error = QString::fromLocal8Bit(program.readAllStandardError());

  // Checked apart from the exit code, which means nothing after a crash. Standard error is added
  // to the message because it usually tells why.
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << error.toStdString();
  EXPECT_EQ(program.exitCode(), commandLineCase.ExitCode) << error.toStdString();
  // A miss reports the whole output and the loop goes on, so one run shows each text that is
  // absent.
  for (const QString& text : commandLineCase.StandardOutput)
    EXPECT_TRUE(output.contains(text)) << "no \"" << text.toStdString() << "\" in\n"
                                       << output.toStdString();
  for (const QString& text : commandLineCase.StandardError)
    EXPECT_TRUE(error.contains(text)) << "no \"" << text.toStdString() << "\" in\n"
                                      << error.toStdString();
  // A caller that captures standard output must never take a partial answer for a result, so a
  // failed run has to leave it empty.
  if (commandLineCase.ExitCode != 0) {
    EXPECT_TRUE(output.isEmpty()) << output.toStdString();
  } else {
    // Not even a toolkit's warning about the missing display.
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
  }
  // Holds for the runs that read --fields and --svd files too: answering on the command line must
  // leave no trace in the user's home.
  EXPECT_FALSE(QDir(dataFolder).exists()) << "the data folder was created";
}

// The line break at the end belongs to the check: without it, a longer version that merely starts
// with the same digits would pass.
const QString Version = QStringLiteral("quorvel " QUORVEL_VERSION "\n");
// Places the fields CEN, CMS, PSC and LOCK. In 0x4AC800B5 bit 0 is 1, bits 6..5 of 0xB5 are 01,
// bits 23..16 are 0xC8 or 200, and the top two bits of 0x4A are 01, which gives the values
// expected below. It also serves as a file that is no register description, to make --svd fail.
const QString TimerLayout = QStringLiteral(QUORVEL_TEST_DATA "/layouts/timer-control.txt");
// The refusal must name this file and a line in it. With "-gone" added, the same path stands for a
// file that does not exist.
const QString DamagedLayout = QStringLiteral(QUORVEL_TEST_DATA "/layouts/damaged.txt");
// Holds TIM2.CR1 and, inside a cluster, TIM2.DMA.CR. For 0x365, bit 0 is 1, bits 6..5 and 9..8 are
// both 3, and bits 4..1 are 0010, so the reserved row shows 2. One case asks for "tim2.cr1" to
// check that the case of the letters does not matter.
const QString Timers = QStringLiteral(QUORVEL_TEST_DATA "/svd/timers.svd");

// Results wrap to the width: 200 + 100 at width 8 is 300 - 256 = 44, or 0x2C. With --signed the
// last line changes its reading, not its bits: 0xE0 | 0x10 is 0xF0, shown as 240 and -16. Columns
// in the error texts count from 1, so the operator of "7 / 0" is at column 3. The slice x[7:4] of
// 0xAB is 0xA, moved down to bit 0 and shown as 0x0A. half(-2) fills 16 bits, 0xC000, and the
// default width of 64 puts zeros above them.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineTest,
    testing::Values(
        TCommandLineCase{"version", {"--version"}, true, 0, {Version}, {}},
        TCommandLineCase{"short_version", {"-v"}, true, 0, {Version}, {}},
        TCommandLineCase{"help",
                         {"--help"},
                         true,
                         0,
                         {"Usage: ", "[options]", "-h, --help", "-v, --version", "64 bits"},
                         {}},
        TCommandLineCase{"short_help", {"-h"}, true, 0, {"-v, --version"}, {}},
        // Every command line that cannot be read is refused before a display is needed.
        TCommandLineCase{"unknown_option", {"--frobnicate"}, true, 2, {}, {"frobnicate"}},
        TCommandLineCase{"argument", {"12345"}, true, 2, {}, {"unexpected argument '12345'"}},
        TCommandLineCase{
            "missing_value", {"--eval"}, true, 2, {}, {"Missing value after '--eval'"}},
        TCommandLineCase{"unknown_option_among_toolkit_options",
                         {"-style", "fusion", "--platform=xcb", "-reverse", "--frobnicate"},
                         true,
                         2,
                         {},
                         {"frobnicate"}},
        TCommandLineCase{"help_names_the_program_not_its_path",
                         {"--help"},
                         true,
                         0,
                         {"Usage: quorvel [options]\n"},
                         {}},
        TCommandLineCase{
            "help_names_eval", {"--help"}, true, 0, {"--eval <EXPR>", "--explain"}, {}},
        TCommandLineCase{"eval",
                         {"--eval", "200 + 100", "--width", "8"},
                         true,
                         0,
                         {"0b0010 1100\n0x2C\n0o054\n44\n44\n"},
                         {}},
        TCommandLineCase{"eval_signed_on_a_value",
                         {"--eval=x | 0x10", "--value", "0xE0", "--width", "8", "--signed"},
                         true,
                         0,
                         {"0b1111 0000\n0xF0\n0o360\n240\n-16\n"},
                         {}},
        TCommandLineCase{
            "eval_at_64_bits_by_default",
            {"--eval", "-1"},
            true,
            0,
            {"0xFFFFFFFFFFFFFFFF\n0o1777777777777777777777\n18446744073709551615\n-1\n"},
            {}},
        TCommandLineCase{"eval_explained",
                         {"--eval", "5", "--width", "8", "--signed", "--explain", "dec"},
                         true,
                         0,
                         {"5\n5\n\n \n  Bit 0 = 1\n", "  Bit 2 = 4\n",
                          "+ Bit 7 = 0 Sign bit\n  ---", "-\n  5\n"},
                         {}},
        TCommandLineCase{"eval_explained_in_hex",
                         {"--eval", "0xAB", "--width", "8", "--explain", "hex"},
                         true,
                         0,
                         {"  Bits  3..0  1011 = B\n  Bits  7..4  1010 = A\n"},
                         {}},
        // Without its base, last or before another option, --explain explains in hex.
        TCommandLineCase{"eval_explained_without_a_base",
                         {"--eval", "0xAB", "--explain", "--width", "8"},
                         true,
                         0,
                         {"  Bits  3..0  1011 = B\n  Bits  7..4  1010 = A\n"},
                         {}},
        TCommandLineCase{"eval_float_explained_without_a_base",
                         {"--eval", "float(0.1)", "--width", "32", "--explain"},
                         true,
                         0,
                         {"exact     0.100000001490116119384765625\n"},
                         {}},
        TCommandLineCase{
            "eval_float",
            {"--eval", "float(1.5)", "--width", "32"},
            true,
            0,
            {"0x3FC00000\n", "single float 1.5 (sign +, exponent 0, fraction 0x400000)\n"},
            {}},
        TCommandLineCase{"eval_float_explained",
                         {"--eval", "float(0.1)", "--width", "32", "--explain", "hex"},
                         true,
                         0,
                         {"0x3DCCCCCD\n", "\nsign      bit 31  0 (+)\n",
                          "exponent  bits 30..23  0x7B = 123 biased, unbiased -4\n",
                          "fraction  bits 22..0  0x4CCCCD = 5033165\n",
                          "exact     0.100000001490116119384765625\n",
                          "hex       0x1.99999ap-4\nclass     normal\n"},
                         {}},
        TCommandLineCase{
            "eval_named_float_format",
            {"--eval", "half(-2)", "--float", "half"},
            true,
            0,
            {"0x000000000000C000\n", "half float -2 (sign -, exponent 1, fraction 0x000)\n"},
            {}},
        TCommandLineCase{"eval_no_float_line_at_8_bits",
                         {"--eval", "1", "--width", "8"},
                         true,
                         0,
                         {"0o001\n1\n1\n"},
                         {}},
        TCommandLineCase{"eval_float_too_wide",
                         {"--eval", "1", "--width", "16", "--float", "single"},
                         true,
                         1,
                         {},
                         {"quorvel: --float single needs a width of 32 or more\n"}},
        TCommandLineCase{"eval_unknown_float_format",
                         {"--eval", "1", "--float", "quad"},
                         true,
                         2,
                         {},
                         {"--float takes half, single or double, not 'quad'"}},
        TCommandLineCase{"eval_reason",
                         {"--eval", "7 / 0"},
                         true,
                         1,
                         {},
                         {"quorvel: division by zero at column 3\n"}},
        TCommandLineCase{"eval_bad_width",
                         {"--eval", "1", "--width", "12"},
                         true,
                         2,
                         {},
                         {"--width must be 4, 8, 16, 32 or 64"}},
        TCommandLineCase{"eval_bad_value",
                         {"--eval", "x", "--width", "8", "--value", "300"},
                         true,
                         2,
                         {},
                         {"quorvel: --value: "}},
        TCommandLineCase{"eval_bad_base",
                         {"--eval", "x", "--explain", "bin"},
                         true,
                         2,
                         {},
                         {"--explain takes hex, oct or dec"}},
        TCommandLineCase{"eval_unknown_option", {"--eval", "x", "--frob"}, true, 2, {}, {"frob"}},
        TCommandLineCase{"eval_bad_format",
                         {"--eval", "x", "--format", "xml"},
                         true,
                         2,
                         {},
                         {"--format takes text or json, not 'xml'"}},
        TCommandLineCase{"eval_negative_shift",
                         {"--eval", "x << -1", "--width", "32"},
                         true,
                         1,
                         {},
                         {"quorvel: shift count -1 is negative at column 3\n"}},
        TCommandLineCase{"eval_fraction",
                         {"--eval", "3.14"},
                         true,
                         1,
                         {},
                         {"quorvel: 3.14 is not an integer at column 1\n"}},
        TCommandLineCase{
            "eval_json",
            {"--eval", "x[7:4]", "--value", "0xAB", "--width", "8", "--format", "json"},
            true,
            0,
            {"{\"expression\":\"x[7:4]\",\"bin\":\"0b00001010\",\"hex\":\"0x0A\","
             "\"oct\":\"0o012\",\"unsigned\":\"10\",\"signed\":\"10\"}\n"},
            {}},
        TCommandLineCase{"eval_with_fields",
                         {"--eval", "0x4AC800B5", "--width", "32", "--fields", TimerLayout},
                         true,
                         0,
                         {"1254621365\nsingle float 6553690.5 (sign +, exponent 22, fraction "
                          "0x4800B5)\n\nCEN       0       0x1     1  counting\n",
                          "CMS       6..5    0x1     1  centre1\n", "PSC       23..16  0xC8  200\n",
                          "LOCK      31..30  0x1     1  level1\n"},
                         {}},
        TCommandLineCase{"eval_with_a_damaged_layout",
                         {"--eval", "1", "--fields", DamagedLayout},
                         true,
                         1,
                         {},
                         {"quorvel: --fields: ", "damaged.txt, line "}},
        TCommandLineCase{"eval_with_a_missing_layout",
                         {"--eval", "1", "--fields", DamagedLayout + "-gone"},
                         true,
                         1,
                         {},
                         {"cannot be read"}},
        TCommandLineCase{"eval_with_a_register",
                         {"--eval", "0x365", "--width", "16", "--svd", Timers, "--register",
                          "tim2.cr1", "--explain", "hex"},
                         true,
                         0,
                         // Bit 2 is set where no field is: a reserved bit, shown.
                         {"869\nhalf float 5.18e-05 (subnormal, sign +, fraction 0x365)\n\n"
                          "CEN         0     0x1  1  Enabled\nCMS         6..5  0x3  3\n"
                          "CKD         9..8  0x3  3\n"
                          "(reserved)  4..1  0x2  2  set, but no field holds these bits\n\n",
                          "  Bits  3..0  0101 = 5\n"},
                         {}},
        TCommandLineCase{
            "eval_with_a_register_of_a_cluster",
            {"--eval", "0x1F", "--width", "8", "--svd", Timers, "--register", "TIM2.DMA.CR"},
            true,
            0,
            {"31\n\nDBA  4..0  0x1F  31\n"},
            {}},
        TCommandLineCase{"eval_with_an_unknown_register",
                         {"--eval", "1", "--svd", Timers, "--register", "TIM2.NOPE"},
                         true,
                         1,
                         {},
                         {"quorvel: --register: ", "has no register TIM2.NOPE\n"}},
        TCommandLineCase{"eval_with_an_unreadable_description",
                         {"--eval", "1", "--svd", TimerLayout, "--register", "TIM2.CR1"},
                         true,
                         1,
                         {},
                         {"quorvel: --svd: "}},
        TCommandLineCase{"svd_without_register",
                         {"--eval", "1", "--svd", Timers},
                         true,
                         2,
                         {},
                         {"--svd and --register are only read together"}},
        TCommandLineCase{
            "fields_and_svd",
            {"--eval", "1", "--fields", TimerLayout, "--svd", Timers, "--register", "TIM2.CR1"},
            true,
            2,
            {},
            {"cannot be given together"}},
        TCommandLineCase{"fields_without_eval",
                         {"--fields", TimerLayout},
                         true,
                         2,
                         {},
                         {"--fields is only read with --eval"}},
        TCommandLineCase{"help_names_fields",
                         {"--help"},
                         true,
                         0,
                         {"--fields <FILE>", "--svd <FILE>", "--register <PERIPHERAL.REGISTER>"},
                         {}},
        TCommandLineCase{"width_without_eval",
                         {"--width", "8"},
                         true,
                         2,
                         {},
                         {"--width is only read with --eval"}}),
    [](const testing::TestParamInfo<TCommandLineCase>& info) { return info.param.Name; });
}  // namespace
