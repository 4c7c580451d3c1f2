#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Pieces of a JSON document. A string is escaped as JSON requires, and the control characters
// that a terminal would obey (DEL and the C1 range too) are written as \u escapes.
std::string JsonString(const std::string& text);
// An address or value as a "0x..." string: JSON numbers lose precision above 2^53.
std::string JsonHex(std::uint64_t value);
// JsonHex, or null when there is no value.
std::string JsonHex(const std::optional<std::uint64_t>& value);
