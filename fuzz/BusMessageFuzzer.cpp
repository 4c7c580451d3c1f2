#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/terminal/BusMessage.h"

// Any bytes as what the bus sent. Besides what the sanitizers catch, a length that is given
// must cover at least the fixed header, and a message is only decoded from exactly its length.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<std::size_t> length = MessageLength(bytes);
  if (length && *length != 0 && *length < 16) std::abort();
  const std::optional<TBusMessage> message = DecodeMessage(bytes);
  if (message && (!length || *length != bytes.size())) std::abort();
  return 0;
}
