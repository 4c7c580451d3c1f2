#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "number/FloatBits.h"
#include "number/FloatText.h"

// Any text read as a half, single and double float. Besides what the sanitizers catch: a
// result lies within its format's width and reads back from its exact decimal; a single or a
// double that is no NaN is the one the C library reads from the same text; a reason says
// where.
namespace {

// The C library's reading when it takes the whole text, bar blanks and an 'f' suffix.
bool LibraryReads(const std::string& text, const TFloatFormat& format, std::uint64_t& bits) {
  char* end = nullptr;
  if (format.Width() == 32) {
    const float value = std::strtof(text.c_str(), &end);
    std::uint32_t single = 0;
    std::memcpy(&single, &value, sizeof single);
    bits = single;
  } else {
    const double value = std::strtod(text.c_str(), &end);
    std::memcpy(&bits, &value, sizeof bits);
  }
  if (end == text.c_str()) return false;
  if (*end == 'f' || *end == 'F') ++end;
  while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n') ++end;
  return *end == '\0';
}

void Check(const std::string& text, const TFloatFormat& format) {
  const TFloatTextResult result = TFloatTextReader::Read(text, format);
  if (!result.Ok) {
    if (result.Reason.empty() || result.Offset > text.size()) std::abort();
    return;
  }
  if ((result.Bits & ~format.WidthMask()) != 0 || !result.Reason.empty()) std::abort();
  if (TFloatBits::Classification(format, result.Bits).find("NaN") != std::string::npos) return;
  const TFloatTextResult back =
      TFloatTextReader::Read(TFloatBits::ExactDecimal(format, result.Bits), format);
  if (!back.Ok || back.Bits != result.Bits) std::abort();
  std::uint64_t library = 0;
  if (format.Width() != 16 && text.find('\0') == std::string::npos &&
      LibraryReads(text, format, library) && library != result.Bits)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const TFloatFormat* format : {&HalfFloat, &SingleFloat, &DoubleFloat}) Check(text, *format);
  return 0;
}
