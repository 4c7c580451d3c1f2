#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "number/PastedValue.h"

// Any bytes as pasted text. The first byte picks the width and the sign mode; the rest is the
// text. A value that fits is exactly the width's bits, with no reason; a refusal always says
// why. The binary notation of what fitted reads back as the same bits.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int widths[] = {4, 8, 16, 32, 64};
  const int width = widths[data[0] % 5];
  const bool isSigned = data[0] & 0x80;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  const TPastedValue value = TPastedValueReader::Read(text, width, isSigned);
  if (!value.Fits) {
    if (value.Reason.empty()) std::abort();
    return 0;
  }
  if (!value.Reason.empty() || value.Bits.size() != static_cast<std::size_t>(width)) std::abort();
  if (value.Bits.find_first_not_of("01") != std::string::npos) std::abort();
  const TPastedValue again =
      TPastedValueReader::Read(TPastedValueReader::NotationOf(2, value.Bits), width, isSigned);
  if (!again.Fits || again.Bits != value.Bits) std::abort();
  return 0;
}
