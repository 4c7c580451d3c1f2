#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QTest>

#include "ShownProgram.h"
#include "shell/FieldsPage.h"

namespace {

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
