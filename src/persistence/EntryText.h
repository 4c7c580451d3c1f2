#pragma once

#include <QString>
#include <string>

// The texts of the settings entries: booleans as the words "True" and "False", integers in
// decimal. Entries are parsed as 8-bit text; a text that does not read gives the caller's
// fallback, without a message.
class TEntryText {
 public:
  TEntryText() = delete;

  static QString FromBoolean(bool value);
  static QString FromInteger(int value);

  // "True" or "False" in any letter case, or a decimal number, with or without a sign and a
  // fraction: zero is false, any other number true.
  static bool ToBoolean(const std::string& text, bool fallback);
  // A decimal integer that an int holds.
  static int ToInteger(const std::string& text, int fallback);
};
