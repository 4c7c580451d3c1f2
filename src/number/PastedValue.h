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
  // When Fits and the text was plain digits that a copy in another base could also have
  // been ("25"): the sentence for the status bar that says it was read as decimal; when a
  // negative number wrapped to an unsigned width: the sentence that says what it became.
  std::string Note;
};

// Reads a number pasted in any of the notations programmers copy from code, debuggers and
// documents. The value is never held in a machine integer, so texts of any length are refused
// cleanly rather than wrapped. A text that could stand for two different numbers is refused
// with both readings named, never read as one of them.
class TPastedValueReader {
 public:
  TPastedValueReader() = delete;

  // text: UTF-8 clipboard text. width: 4, 8, 16, 32 or 64. isSigned: two's complement reading.
  //
  // Blanks around the number are ignored (codes up to 32, U+00A0, U+2009, U+202F). Notations:
  //   decimal   digits with an optional '+' or '-'; "0d12" (a sign may stand before "0d");
  //             "-0" is 0
  //   hex       "0x1F", "#1F", "1Fh" and "ffh"; bare digits with a letter A-F ("00E282AC")
  //   binary    "0b1010"
  //   octal     "0o17"
  // Prefixes, letters and the 'h' take either letter case. Refused as could-be-either:
  //   "017", "0010": a digit text with a leading zero and two or more significant digits, which
  //     a C compiler reads as octal, a copied hexadecimal or binary text means in its own base,
  //     and a person means in decimal ("007" is 7 in every base and is read);
  //   "0B101", "0D12": upper-case "0B" or "0D" followed by its digits is also bare hex (the
  //     lower-case "0b101" and "0d12" are the prefixes);
  //   "1e3": a power of ten or hex.
  // Plain digits without a leading zero ("25") are decimal, as people write them; the result
  // carries a Note saying so, as a copied hex or octal text could read the same.
  // Single separators may stand between digits: '_', '\'' and space in every notation; in
  // decimal also U+00A0, U+202F, U+2009 and the default locale's group separator. A '.' or ','
  // that is not that separator followed by three digits makes a fraction ("12,5", "12.5"),
  // refused as not an integer rather than read without it. A C integer suffix (u, l, ul, lu,
  // ll, ull, llu in any letter case) may follow the digits of the prefixed and decimal
  // notations. A sign is only read before a decimal.
  //
  // Hex, binary and octal are bit patterns: they fit when the value needs no more than width
  // bits. A decimal fits when it lies in the range of the width and sign mode; unsigned, a
  // negative decimal whose magnitude is a number of the width wraps to it, as C wraps it
  // ("-1" is 255 at 8 bits), with a Note that says so.
  static TPastedValue Read(const std::string& text, int width, bool isSigned);

  // The text that Read takes back as exactly this number, whatever the width and locale: the
  // digits with their base's prefix ("0x", "0o", "0b"; "0d" after any "-" of a decimal). base:
  // 2, 8, 10 or 16; digits: digits of that base, a decimal optionally after a "-".
  static std::string NotationOf(int base, const std::string& digits);
};
