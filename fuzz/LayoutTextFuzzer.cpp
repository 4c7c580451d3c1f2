#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fields/LayoutText.h"

// Any bytes read as a layout text. Every field must lie within the 64 bits with its high bit
// first and its named values within its width; the fields written back must read again to the
// same fields without a problem the first reading did not have.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const TFieldLayout layout = TLayoutText::Parse(text);
  for (const TField& field : layout.Fields) {
    if (field.Low < 0 || field.High > 63 || field.High < field.Low) std::abort();
    for (const TNamedValue& named : field.Values)
      if ((named.Value << field.Low & ~field.Mask()) != 0 || named.Name.empty()) std::abort();
  }
  const TFieldLayout again = TLayoutText::Parse(TLayoutText::Write(layout));
  if (again.Fields != layout.Fields) std::abort();
  if (again.Problems.size() > layout.Problems.size()) std::abort();
  return 0;
}
