#include <benchmark/benchmark.h>

#include <string>

#include "number/Conversion.h"

namespace {

// Every edit of the value goes from bits to decimal for the entry box and back; the largest
// 64-bit values give the longest digit texts.
void UnsignedRoundTrip64(benchmark::State& state) {
  const std::string bits(64, '1');
  for (auto _ : state) {
    const std::string decimal = TConversion::BinToUnsignedDec(bits);
    const std::string hex = TConversion::DecToHex(decimal, 16);
    std::string back = TConversion::HexToBin(hex);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(UnsignedRoundTrip64);

void SignedRoundTrip64(benchmark::State& state) {
  const std::string bits = "1" + std::string(63, '0');
  for (auto _ : state) {
    const std::string decimal = TConversion::BinToSignedDec(bits);
    const std::string hex = TConversion::NegDecToHex(decimal, 16);
    std::string back = TConversion::HexToBin(hex);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(SignedRoundTrip64);

}  // namespace
