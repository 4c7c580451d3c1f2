/*
 * Times changes to the model's 64-bit value, each benchmark running once unsigned and once signed:
 * one sets bit texts, the other the decimal text at the end of the range.
 */
#include <benchmark/benchmark.h>

#include "Harness.h"

namespace {

// Every view is written on each call: alternating values keep each write a real change.
void BM_SetBitString64(benchmark::State& state) {
  THarness harness;
  harness.SelectWidth(64);
  harness.SelectSigned(state.range(0) != 0);
  const std::string values[] = {std::string(64, '1'), "1" + std::string(63, '0')};
  size_t turn = 0;
  for (auto _ : state) {
    harness.App.Values->SetBitString(values[turn]);
    turn ^= 1;
  }
  benchmark::DoNotOptimize(harness.Form.EditDec.Text());
}
BENCHMARK(BM_SetBitString64)->Arg(0)->Arg(1)->ArgName("signed");

void BM_SetFromDecimalLargest64(benchmark::State& state) {
  THarness harness;
  harness.SelectWidth(64);
  const bool isSigned = state.range(0) != 0;
  harness.SelectSigned(isSigned);
  // With the handler detached, a write to this entry box calls nothing back, so the loop times
  // SetFromDecimal without it.
  harness.Form.EditDec.OnChange = nullptr;
  // These are -2^63 and 2^64 - 1.
  const std::string text = isSigned ? "-9223372036854775808" : "18446744073709551615";
  for (auto _ : state) harness.App.Values->SetFromDecimal(text);
  benchmark::DoNotOptimize(harness.Form.Hex(15).Caption());
}
BENCHMARK(BM_SetFromDecimalLargest64)->Arg(0)->Arg(1)->ArgName("signed");

}  // namespace
