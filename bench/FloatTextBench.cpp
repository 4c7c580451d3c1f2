#include <benchmark/benchmark.h>

#include <string>

#include "number/FloatBits.h"
#include "number/FloatText.h"

namespace {

const TFloatFormat* const Formats[] = {&HalfFloat, &SingleFloat, &DoubleFloat};

// A typed float, and one whose exact reading needs the largest powers of five: the smallest
// double subnormal has a denominator of 5^340 in the text's terms.
void FloatFromDecimalText(benchmark::State& state) {
  const TFloatFormat& format = *Formats[state.range(0)];
  const std::string texts[] = {"-0.1", "4.9406564584124654e-324"};
  const std::string& text = texts[state.range(1)];
  for (auto _ : state) {
    TFloatTextResult result = TFloatTextReader::Read(text, format);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(FloatFromDecimalText)->ArgsProduct({{0, 1, 2}, {0, 1}})->ArgNames({"format", "hard"});

// Every one of its 309 integer digits.
void ExactDecimalOfLargestDouble(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = TFloatBits::ExactDecimal(DoubleFloat, 0x7FEFFFFFFFFFFFFF);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(ExactDecimalOfLargestDouble);

}  // namespace
