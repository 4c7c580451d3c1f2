#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Pieces of a JSON document.
// The text as a JSON string, quotes included. Bytes that are not UTF-8 become U+FFFD, so that
// any line of input gives valid JSON, and the control characters that a terminal would obey
// (DEL and the C1 range too) are written as \u escapes.
std::string JsonText(std::string_view text);
// The texts as a JSON array of strings.
std::string JsonList(const std::vector<std::string>& texts);
// An address or value as a "0x..." string: JSON numbers lose precision above 2^53.
std::string JsonHex(std::uint64_t value);
// JsonHex, or null when there is no value.
std::string JsonHex(const std::optional<std::uint64_t>& value);
