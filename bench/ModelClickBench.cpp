#include <benchmark/benchmark.h>

#include "Harness.h"

namespace {

// The window model's own part of a bit click at 64 bits, the pointer resting on the bit: the
// value store writes every view and the log is rewritten and marked, with no widget behind it.
void ModelBitClick64(benchmark::State& state) {
  THarness harness;
  harness.SelectWidth(64);
  harness.SelectOutput(static_cast<char>(state.range(0)));
  TMaStaticText& bit = harness.Form.Bit(37);
  bit.MouseEnter();
  for (auto _ : state) harness.Click(bit);
  benchmark::DoNotOptimize(harness.Form.MemoOut.GetLine(1));
}
BENCHMARK(ModelBitClick64)->Arg('D')->Arg('H')->Arg('O')->ArgName("base");

}  // namespace
