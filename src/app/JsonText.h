#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text as a JSON string, quotes included. Bytes that are not UTF-8 become U+FFFD, so
// that any line of input gives valid JSON.
std::string JsonText(std::string_view text);
// The texts as a JSON array of strings.
std::string JsonList(const std::vector<std::string>& texts);
