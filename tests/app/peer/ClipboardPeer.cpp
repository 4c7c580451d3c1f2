#include <QApplication>
#include <QClipboard>
#include <cstdio>
#include <string>

#include "number/PastedValue.h"
#include "qt/QtProgram.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

// One end of the clipboard test between two running programs: the real window, on the display
// the test gives it.
//   copy <width> <signed 0|1> <value> <copy item>: sets the value (in any notation Paste Value
//     reads), runs the copy item, prints "copied" and keeps the clipboard until it is ended.
//   paste <width> <signed 0|1>: runs Paste Value and prints the decimal box's text, then the
//     clipboard's plain text, one a line.
namespace {
void Click(TFormMain& form, const std::string& name) {
  if (auto* item = dynamic_cast<TMenuItem*>(form.FindComponent(name))) item->Click();
}

void UseModes(TFormMain& form, const std::string& width, bool isSigned) {
  Click(form, "mm" + width + "BitWidth");
  Click(form, isSigned ? "mmSignedNumber" : "mmUnSignedNumber");
}
}  // namespace

int main(int argc, char* argv[]) {
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorvel"));
  const QStringList arguments = QApplication::arguments();
  const bool copy = arguments.size() == 6 && arguments[1] == QStringLiteral("copy");
  const bool paste = arguments.size() == 4 && arguments[1] == QStringLiteral("paste");
  if (!copy && !paste) {
    std::fputs("usage: copy <width> <signed> <value> <item> | paste <width> <signed>\n", stderr);
    return 2;
  }
  TQtProgram program;
  program.Start();
  TFormMain& form = program.Form();
  const int width = arguments[2].toInt();
  const bool isSigned = arguments[3] == QStringLiteral("1");
  UseModes(form, arguments[2].toStdString(), isSigned);
  if (paste) {
    Click(form, "mmPasteValue");
    std::printf("%s\n%s\n", form.EditDec.Text().c_str(),
                QGuiApplication::clipboard()->text().toStdString().c_str());
    return 0;
  }
  const TPastedValue value = TPastedValueReader::Read(arguments[4].toStdString(), width, isSigned);
  form.App().Values->SetWholeValue(value.Bits);
  Click(form, arguments[5].toStdString());
  std::printf("copied\n");
  std::fflush(stdout);
  return QApplication::exec();
}
