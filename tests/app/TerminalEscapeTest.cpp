/*
 * Runs the real program with control characters planted in a layout file, a device description or
 * an argument, and checks that what it prints shows them escaped or not at all. The table at the
 * end supplies the cases; the test body writes a case's bytes to a temporary file, puts that
 * file's path in place of FILE and runs the program once. It then compares the exit code, looks
 * for the expected fragment in one stream and scans both streams for leftover commands. The
 * fragment shows that the text was reached, the scan that nothing else slipped through.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>

namespace {
// A register whose name, description and field are the case's own, with one named value.
QByteArray Description(const char* peripheral, const char* description, const char* valueName) {
  // The texts go into the XML unescaped, so a case can plant raw bytes as well as references such
  // as &#x9b;. The field is bit 0 and its named value is 1, so "--eval 1" selects valueName for
  // printing.
  return QByteArray(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<device><name>D</name>"
             "<peripherals><peripheral><name>") +
         peripheral + "</name><description>" + description +
         "</description><registers><register><name>CR</name><description>" + description +
         "</description><fields><field><name>EN</name><description>" + description +
         "</description><bitOffset>0</bitOffset><bitWidth>1</bitWidth><enumeratedValues>"
         "<enumeratedValue><name>" +
         valueName +
         "</name><value>1</value></enumeratedValue></enumeratedValues></field></fields>"
         "</register></registers></peripheral></peripherals></device>\n";
}

struct THostileCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* Name;
  // A layout file, or a device description when it starts with "<?xml".
  QByteArray File;
  // The arguments after "--eval 1"; FILE stands for the file's path.
  QStringList Arguments;
  // Also picks the stream searched for Shown: 0 means standard output, anything else standard
  // error.
  int ExitCode;
  // What standard output (for exit code 0) or standard error must hold, escaped.
  QByteArray Shown;
};

// GoogleTest prints a parameter through this operator, so a failure names the case.
std::ostream& operator<<(std::ostream& stream, const THostileCase& hostileCase) {
  return stream << hostileCase.Name;
}

// A character that a terminal may take as a command, other than the line break and the tab
// that the program's own lines carry.
bool IsCommand(char32_t c) {
  // The carriage return counts as a command too. The last two ranges are the bidirectional
  // embeddings, overrides and isolates, which reorder the text shown.
  return (c < 0x20 && c != '\n' && c != '\t') || (c >= 0x7F && c <= 0x9F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void ExpectNoCommand(const QByteArray& output, const char* stream) {
  // Stateless makes a sequence cut off at the end of the output an error instead of a state kept
  // for a next call.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // The decoder's call is lazy: the conversion to QString does the decoding, so hasError() means
  // something only after this line.
  const QString text = utf8(output);
  // A byte of an 8-bit terminal's C1 controls would be malformed UTF-8 here.
  EXPECT_FALSE(utf8.hasError()) << stream << " is not UTF-8: " << output.toHex().toStdString();
  // A malformed byte has become U+FFFD by now, which IsCommand() lets pass; only the hasError()
  // check above catches it.
  for (const char32_t c : text.toUcs4())
    EXPECT_FALSE(IsCommand(c)) << stream << " carries U+" << std::hex << std::uppercase
                               << static_cast<unsigned>(c) << ": " << output.toStdString();
}

class TerminalEscapeTest : public testing::TestWithParam<THostileCase> {};

TEST_P(TerminalEscapeTest, NoTextFromAFileOrAnArgumentReachesTheTerminalAsACommand) {
  const THostileCase& hostileCase = GetParam();
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("hostile"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(hostileCase.File);
  // Closing flushes the bytes to disk before the program opens the file.
  file.close();
  QStringList arguments{QStringLiteral("--eval"), QStringLiteral("1")};
  // Only an argument that is exactly FILE is replaced; one that merely contains it stays as
  // written.
  for (const QString& argument : hostileCase.Arguments)
    arguments << (argument == QStringLiteral("FILE") ? path : argument);

  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Lets the run do without a display should the program load its window's toolkit.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(QUORVEL_PROGRAM), arguments);
  ASSERT_TRUE(program.waitForFinished(30000));
  const QByteArray output = program.readAllStandardOutput();
  const QByteArray error = program.readAllStandardError();

  EXPECT_EQ(program.exitCode(), hostileCase.ExitCode) << error.toStdString();
  const QByteArray& shown = hostileCase.ExitCode == 0 ? output : error;
  EXPECT_TRUE(shown.contains(hostileCase.Shown))
      << "no \"" << hostileCase.Shown.toStdString() << "\" in\n"
      << shown.toStdString();
  // Both streams are scanned whatever the exit code, since Shown is looked for in only one of
  // them.
  ExpectNoCommand(output, "standard output");
  ExpectNoCommand(error, "standard error");
}

const QStringList Layout{QStringLiteral("--fields"), QStringLiteral("FILE")};
// P.CR fits a Description() whose peripheral is named P; a case that renames it and still expects
// success must pass its own --register.
const QStringList Register{QStringLiteral("--svd"), QStringLiteral("FILE"),
                           QStringLiteral("--register"), QStringLiteral("P.CR")};

INSTANTIATE_TEST_SUITE_P(
    Outputs, TerminalEscapeTest,
    testing::Values(
        THostileCase{"layout_value_retitles", "EN 0 Enable | 1=\x1b]0;owned\x07\n", Layout, 0,
                     "EN  0  0x1  1  \\x1b]0;owned\\x07\n"},
        THostileCase{"layout_value_clears", "EN 0 Enable | 1=x\x1b[2J\n", Layout, 0, "x\\x1b[2J\n"},
        THostileCase{"layout_value_c1",
                     "EN 0 Enable | 1=x\xc2\x9b"
                     "2J\n",
                     Layout, 0, "x\\u009b2J\n"},
        THostileCase{"layout_value_raw_c1_byte",
                     "EN 0 Enable | 1=x\x9b"
                     "2J\n",
                     Layout, 0, "x\\x9b2J\n"},
        THostileCase{"layout_value_delete", "EN 0 Enable | 1=x\x7f\n", Layout, 0, "x\\x7f\n"},
        THostileCase{"layout_value_bidirectional",
                     "EN 0 Enable | 1=\xe2\x80\xae"
                     "ffo\xe2\x81\xa6\n",
                     Layout, 0, "\\u202effo\\u2066\n"},
        THostileCase{"layout_description",
                     "EN 0 En\x1b]0;x\x07"
                     "able\x1b[2J | 1=on\n",
                     Layout, 0, "EN  0  0x1  1  on\n"},
        // A layout's reasons quote the name as every message does: a control as a space, a
        // byte that is no UTF-8 as U+FFFD.
        THostileCase{"layout_name", "E\x1b[2JN 0 Enable\n", Layout, 1, "\"E [2JN\""},
        THostileCase{"layout_second_name_repeats", "EN 0 x\nEN\x9b 1 y\n", Layout, 1,
                     "\"EN\xef\xbf\xbd\""},
        THostileCase{"layout_path", "", {"--fields", "gone\x1b[2J"}, 1, "gone\\x1b[2J"},
        THostileCase{"description_value_c1",
                     Description("P", "d",
                                 "on\xc2\x9b"
                                 "2J"),
                     Register, 0, "EN  0  0x1  1  on\\u009b2J\n"},
        THostileCase{"description_value_as_references", Description("P", "d", "on&#x9b;&#x7f;"),
                     Register, 0, "on\\u009b\\x7f\n"},
        THostileCase{"description_value_bidirectional", Description("P", "d", "a&#x202E;b"),
                     Register, 0, "a\\u202eb\n"},
        THostileCase{"description_texts", Description("P", "x&#x9b;2J&#x2069;&#x7f;", "on"),
                     Register, 0, "EN  0  0x1  1  on\n"},
        THostileCase{"description_peripheral_c1",
                     Description("P&#x9b;", "d", "on"),
                     {"--svd", "FILE", "--register", "P\u009b.CR"},
                     0,
                     "EN  0  0x1  1  on\n"},
        THostileCase{"description_raw_escape", Description("P\x1b[2J", "d", "on"), Register, 1,
                     "quorvel: --svd: "},
        THostileCase{"description_escape_reference", Description("P&#27;[2J", "d", "on"), Register,
                     1, "quorvel: --svd: "},
        THostileCase{"register_argument",
                     Description("P", "d", "on"),
                     {"--svd", "FILE", "--register", "P.\x1b]0;x\x07"},
                     1,
                     "no register P.\\x1b]0;x\\x07\n"},
        THostileCase{"value_argument", "", {"--value", "1\x1b[2J"}, 2, "\"1 [2J\" is not a number"},
        THostileCase{"width_argument", "", {"--width", "8\xc2\x9b"}, 2, "8\\u009b"},
        THostileCase{"expression_argument", "", {"x\xe2\x80\xae+1"}, 2, "\\u202e"}),
    [](const testing::TestParamInfo<THostileCase>& info) { return std::string(info.param.Name); });
}  // namespace
