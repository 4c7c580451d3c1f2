#pragma once

#include <string>

// What the clipboard held, read for the current width.
struct TPastedValue {
  bool Fits = false;
  // When Fits: exactly `width` characters '0'/'1', most significant first; a negative decimal
  // in two's complement.
  std::string Bits;
  // When not Fits: one short sentence for the status bar saying why the text was refused.
  std::string Reason;
};

// Reads a number pasted in any of the notations programmers copy from code, debuggers and
// documents. The value is never held in a machine integer, so texts of any length are refused
// cleanly rather than wrapped.
class TPastedValueReader {
 public:
  TPastedValueReader() = delete;

  // text: UTF-8 clipboard text. width: 4, 8, 16, 32 or 64. isSigned: two's complement reading.
  //
  // Blanks around the number are ignored (codes up to 32, U+00A0, U+2009, U+202F). Notations:
  //   decimal   optional '+' or '-'; "-0" is 0
  //   hex       "0x1F", "#1F", or "1Fh" when the text starts with a digit 0-9 ("0FFh")
  //   binary    "0b1010"
  //   octal     "0o17"   (a leading zero alone does not make octal: "017" is decimal 17)
  // Prefixes and the 'h' take either letter case. Single separators may stand between digits:
  // '_', '\'' and space in every notation; in decimal also ',', U+00A0, U+202F and U+2009. A C
  // integer suffix (u, l, ul, lu, ll, ull, llu in any letter case) may follow the digits of
  // every notation but the 'h' one. A sign is only read before a decimal.
  //
  // Hex, binary and octal are bit patterns: they fit when the value needs no more than width
  // bits. A decimal fits when it lies in the range of the width and sign mode.
  static TPastedValue Read(const std::string& text, int width, bool isSigned);
};
