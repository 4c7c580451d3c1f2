#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include "ShownProgram.h"
#include "shell/PeripheralsPage.h"

namespace {

// The largest of the vendors' descriptions kept with the tests.
constexpr const char* LargestVendorFile = QUORVEL_VENDOR_DESCRIPTION;

// Answers the file dialog with the vendor file.
class TVendorFilePlatform : public TQtPlatform {
 public:
  QString AskOpenFileName(const std::string&, const std::string&, const QString&) override {
    return QString::fromLatin1(LargestVendorFile);
  }
};

TMenuItem& DecimalOutput(TFormMain& form) { return form.mmOutputDec; }

// One key typed into the search box of the peripherals page with the largest vendor file
// open, from the key to the end of the tree's repaint. Each round types the key after the
// text and takes it away with Backspace; both keystrokes are timed, as both are the user's.
void SearchKeystroke(benchmark::State& state, const char* text, Qt::Key key) {
  TShownProgram program(DecimalOutput, std::make_unique<TVendorFilePlatform>());
  program.Form().mmImportRegisters.Click();
  TShownProgram::Settle();
  auto* search = program.Window().findChild<QLineEdit*>(QStringLiteral("PeripheralSearch"));
  auto* tree = program.Window().findChild<QTreeView*>(QStringLiteral("PeripheralTree"));
  if (search == nullptr || tree == nullptr) {
    state.SkipWithError("the peripherals page did not show");
    return;
  }
  QTest::keyClicks(search, QString::fromLatin1(text));
  TShownProgram::Settle();
  std::size_t widest = 0;
  for (auto _ : state) {
    QTest::keyClick(search, key);
    TShownProgram::Settle();
    tree->viewport()->repaint();
    widest = std::max(widest, program.Form().TreePeripherals.Shown().size());
    QTest::keyClick(search, Qt::Key_Backspace);
    TShownProgram::Settle();
    tree->viewport()->repaint();
  }
  // Each round is two keystrokes.
  state.SetItemsProcessed(2 * state.iterations());
  state.counters["rows"] = static_cast<double>(program.Form().TreePeripherals.Rows().size());
  state.counters["shown_rows"] = static_cast<double>(widest);
}

// The first letter of a search: nearly every row stays, and the tree is laid out anew whole.
void SearchFirstLetter(benchmark::State& state) { SearchKeystroke(state, "", Qt::Key_E); }
BENCHMARK(SearchFirstLetter)->Unit(benchmark::kMillisecond);

// A narrower search that leaves a few hundred registers, each unfolded in its peripheral.
void SearchNarrowing(benchmark::State& state) { SearchKeystroke(state, "pin_cn", Qt::Key_F); }
BENCHMARK(SearchNarrowing)->Unit(benchmark::kMillisecond);

}  // namespace
