#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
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

// Bit texts with long decimal expansions, both signs.
const std::string Values[] = {"1011" + std::string(60, '1'), "1" + std::string(62, '0') + "1"};

// What a value change asks of the number routines: the hexadecimal, octal, unsigned and signed
// decimal texts of a 64-bit text.
void FourTextsFromBits(benchmark::State& state) {
  size_t turn = 0;
  for (auto _ : state) {
    const std::string& bits = Values[turn];
    std::string hex = TConversion::BinToHex(bits);
    std::string octal = TConversion::BinToOct(bits);
    std::string unsignedText = TConversion::BinToUnsignedDec(bits);
    std::string signedText = TConversion::BinToSignedDec(bits);
    benchmark::DoNotOptimize(hex);
    benchmark::DoNotOptimize(octal);
    benchmark::DoNotOptimize(unsignedText);
    benchmark::DoNotOptimize(signedText);
    turn ^= 1;
  }
}
BENCHMARK(FourTextsFromBits);

std::string Format(uint64_t value, int base) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, base);
  return std::string(buffer, result.ptr);
}

// The same four texts through a machine integer: the reference the routines are held to.
void FourTextsByMachineArithmetic(benchmark::State& state) {
  size_t turn = 0;
  for (auto _ : state) {
    const std::string& bits = Values[turn];
    uint64_t value = 0;
    for (const char bit : bits) value = value << 1 | (bit == '1' ? 1 : 0);
    std::string hex = Format(value, 16);
    for (char& digit : hex)
      if (digit >= 'a') digit = static_cast<char>(digit - 'a' + 'A');
    std::string octal = Format(value, 8);
    std::string unsignedText = Format(value, 10);
    const auto signedValue = static_cast<int64_t>(value);
    std::string signedText = signedValue < 0 ? "-" + Format(0 - value, 10) : Format(value, 10);
    benchmark::DoNotOptimize(hex);
    benchmark::DoNotOptimize(octal);
    benchmark::DoNotOptimize(unsignedText);
    benchmark::DoNotOptimize(signedText);
    turn ^= 1;
  }
}
BENCHMARK(FourTextsByMachineArithmetic);

}  // namespace
