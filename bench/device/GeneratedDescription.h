#pragma once

#include <string>

// Writes a device description of about bytes bytes to path, as a large vendor file is:
// peripherals of 40 registers of 16 fields each, every field with a description and named
// values; returns the bytes written.
long long WriteGeneratedDescription(const std::string& path, long long bytes);
