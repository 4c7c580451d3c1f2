#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "number/FloatFormat.h"

// How the number read relates to the float it became.
enum class TFloatFit {
  Exact,      // the float is the number
  Rounded,    // the nearest float, in the normal range
  Overflow,   // too large for the format: infinity
  Underflow,  // below the smallest normal number: a subnormal or zero, rounded
};

// What a float text became in one format.
struct TFloatTextResult {
  bool Ok = false;
  // When Ok: the bit pattern, in the low bits of the format's width.
  std::uint64_t Bits = 0;
  TFloatFit Fit = TFloatFit::Exact;
  // When Ok and the number overflowed or underflowed: one sentence that says what it became.
  std::string Note;
  // When not Ok: one short sentence saying why the text is not a float, and the byte offset in
  // the text that it is about.
  std::string Reason;
  std::size_t Offset = 0;
};

// Reads a float as programmers write it and rounds it to the format, to nearest with ties to
// even, straight from the text with exact integer arithmetic: never by way of another format,
// which would round twice.
class TFloatTextReader {
 public:
  TFloatTextReader() = delete;

  // text: UTF-8; blanks around it are ignored. Read, in any letter case, with an optional sign:
  //   decimal      "1.5", "-0.1", ".5", "5.", "1e-40", "6.5504E4", of any length; an 'f'
  //                suffix as in C ("1.5f")
  //   hexadecimal  C's "0x1.8p3", "0x.8p-1", "0x10" (no exponent: p0), digits of any number,
  //                and after an exponent an 'f' suffix
  //   specials     "inf", "infinity", "nan" (the quiet NaN with no payload), "nan(0x123)" or
  //                "nan(291)" (a quiet NaN with that payload, which must fit below the quiet
  //                bit)
  // A number too large becomes infinity and one too small a subnormal or zero, each with a
  // Note; anything else is a Reason.
  static TFloatTextResult Read(const std::string& text, const TFloatFormat& format);
};
