#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "qt/MainWindow.h"
#include "qt/QtPlatform.h"
#include "qt/QtProgram.h"
#include "shell/FieldsPage.h"
#include "shell/UnitMain.h"

namespace {

// The widgets need one application for the whole run; offscreen unless the caller asks for
// a display of its own.
QApplication& Application() {
  static int argc = 1;
  static char name[] = "quorvel_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: at exit, Qt's own thread storage may already be gone.
  static auto* application = new QApplication(argc, argv);
  return *application;
}

// The real window at 64 bits in one output base, shown, with a data folder of its own so that
// no settings of the user are read or written.
class TShownProgram {
 public:
  explicit TShownProgram(TMenuItem& (*output)(TFormMain&)) {
    Application();
    qputenv("XDG_DATA_HOME", DataHome_.path().toLocal8Bit());
    Program_ = std::make_unique<TQtProgram>(std::make_unique<TQtPlatform>());
    Program_->Start();
    Program_->Window().move(0, 0);
    static_cast<void>(QTest::qWaitForWindowExposed(&Program_->Window()));
    Form().mm64BitWidth.Click();
    output(Form()).Click();
    Settle();
  }

  TFormMain& Form() { return Program_->Form(); }
  TMainWindow& Window() { return Program_->Window(); }

  QPoint CentreOf(const char* name) {
    auto* widget = Window().findChild<QWidget*>(QString::fromLatin1(name));
    return widget->mapTo(&Window(), widget->rect().center());
  }

  // Runs what the last input left pending, the repaint of the window included.
  static void Settle() { QCoreApplication::sendPostedEvents(); }

 private:
  QTemporaryDir DataHome_;
  std::unique_ptr<TQtProgram> Program_;
};

TMenuItem& DecimalOutput(TFormMain& form) { return form.mmOutputDec; }
TMenuItem& HexadecimalOutput(TFormMain& form) { return form.mmOutputHex; }
TMenuItem& OctalOutput(TFormMain& form) { return form.mmOutputOct; }

// Clicks on a bit in the middle of the word under the pointer, from the press to the end of
// the repaint; each click flips the bit, so every one rewrites the log.
void ClickBitUnderPointer(benchmark::State& state, TShownProgram& program) {
  QWindow* window = program.Window().windowHandle();
  const QPoint bit = program.CentreOf("Bit37");
  QTest::mouseMove(window, QPoint(1, program.Window().height() - 1));
  QTest::mouseMove(window, bit);
  TShownProgram::Settle();
  for (auto _ : state) {
    QTest::mouseClick(window, Qt::LeftButton, {}, bit);
    TShownProgram::Settle();
  }
}

void ClickBit(benchmark::State& state, TMenuItem& (*output)(TFormMain&)) {
  TShownProgram program(output);
  ClickBitUnderPointer(state, program);
}
BENCHMARK_CAPTURE(ClickBit, decimal, DecimalOutput)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ClickBit, hexadecimal, HexadecimalOutput)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ClickBit, octal, OctalOutput)->Unit(benchmark::kMillisecond);

// The same click with a layout of 64 one-bit fields, each with two named values, on the shown
// fields page: the table follows every click.
void ClickBitWithFields(benchmark::State& state) {
  TShownProgram program(DecimalOutput);
  TFieldLayout layout;
  for (int bit = 0; bit < 64; ++bit)
    layout.Fields.push_back({"F" + std::to_string(bit),
                             bit,
                             bit,
                             "Field of bit " + std::to_string(bit),
                             {{0, "clear"}, {1, "set"}},
                             0});
  program.Form().App().Fields->StoreLayout(QStringLiteral("Bench"), layout);
  program.Form().PageControlMemo.SetActivePageIndex(TFormMain::FieldsPage);
  TShownProgram::Settle();
  ClickBitUnderPointer(state, program);
}
BENCHMARK(ClickBitWithFields)->Unit(benchmark::kMillisecond);

// One digit typed at the end of the decimal entry, to the end of the repaint; the backspace
// that takes it away again is not timed.
void TypeDecimalDigit(benchmark::State& state) {
  TShownProgram program(DecimalOutput);
  auto* edit = program.Window().findChild<QLineEdit*>(QStringLiteral("EditDec"));
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, QStringLiteral("123456789"));
  TShownProgram::Settle();
  for (auto _ : state) {
    QTest::keyClick(edit, Qt::Key_5);
    TShownProgram::Settle();
    state.PauseTiming();
    QTest::keyClick(edit, Qt::Key_Backspace);
    TShownProgram::Settle();
    state.ResumeTiming();
  }
}
BENCHMARK(TypeDecimalDigit)->Unit(benchmark::kMillisecond);

}  // namespace
