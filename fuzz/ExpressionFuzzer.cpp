#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "number/Expression.h"

// Any text as an expression. The first byte picks the width, the sign mode and the value x;
// the rest is the text. Besides what the sanitizers catch, a result must lie within the width,
// and a reason must name its column.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int widths[] = {4, 8, 16, 32, 64};
  const int width = widths[data[0] % 5];
  const bool isSigned = data[0] & 0x80;
  const std::uint64_t x = 0x8000000000000001u * (data[0] & 0x7F) ^ 0xFEDCBA9876543210u;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  const TExpressionResult result = TExpression::Evaluate(text, x, width, isSigned);
  if (result.Ok) {
    if (width < 64 && result.Value >> width != 0) std::abort();
    if (!result.Reason.empty()) std::abort();
  } else if (result.Reason.find(" at column ") == std::string::npos) {
    std::abort();
  }
  return 0;
}
