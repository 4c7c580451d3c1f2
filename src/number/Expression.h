#pragma once

#include <cstdint>
#include <string>

// The outcome of an expression: a value, or why there is none.
struct TExpressionResult {
  bool Ok = false;
  // When Ok: the result's bit pattern, the low `width` bits, the bits above them zero.
  std::uint64_t Value = 0;
  // When not Ok: one short sentence that ends by naming the column (from 1, in characters).
  std::string Reason;
};

// A C expression on the current value, computed in the fixed-width type of the current width
// and sign mode.
class TExpression {
 public:
  TExpression() = delete;

  // text: UTF-8. x: the current value's bit pattern (only its low `width` bits are read).
  // width: 4, 8, 16, 32 or 64. isSigned: two's complement reading.
  //
  // Numbers: every notation that Paste Value reads, written without spaces ("0xFF", "#1F",
  // "0FFh", "0b1010", "0o17", "1'000", "10u"); character literals 'A', '\n', '\x41', '\101';
  // `x` or `value` for the current value. A number that does not fit the width is a reason, as
  // in Paste Value; a '-' written before a decimal number makes it one negative number, so the
  // signed minimum can be written.
  //
  // Operators with C's precedence and associativity: unary - ~ + !, * / %, + -, << >>,
  // < <= > >=, == !=, &, ^, |, &&, ||, and parentheses. Every operand and every intermediate
  // result, comparisons and ! included, has the type of the width and sign mode: there is no
  // promotion to a wider type, results wrap, and the signed minimum divided by -1 is itself
  // (remainder 0). >> is arithmetic when signed. && and || do not compute their right side
  // when the left decides, as in C, so "x && 100 / x" is no reason at x = 0.
  //
  // Functions: rol(a,n), ror(a,n) (a negative n turns the other way), bit(n), mask(hi,lo),
  // field(a,hi,lo) and its synonym bits(a,hi,lo), sext(a,n) (the low n bits, sign-extended
  // from bit n-1), zext(a,n) (the low n bits), popcount(a), clz(a), ctz(a), bswap(a), rev(a),
  // min(a,b), max(a,b), abs(a). A bit range after a primary binds as C's subscript does:
  // a[hi:lo] is field(a,hi,lo) and a[n] is bit n of a, 0 or 1. half(TEXT), float(TEXT) and
  // double(TEXT) take a float text, not an expression ("float(-0.1)", "double(0x1p-3)",
  // "half(nan(0x1))"), and give its bit pattern in that format, rounded as the float reader
  // rounds; a format wider than the width is a reason.
  //
  // Reasons: a division or remainder by zero, a shift count that is negative (named as it was
  // written, or as it reads signed) or not below the width, a bit number outside the width, a
  // fraction ("3.14 is not an integer"), anything that is not such an expression, and nesting
  // deeper than a person writes. Computing takes time in proportion to the text's length.
  static TExpressionResult Evaluate(const std::string& text, std::uint64_t x, int width,
                                    bool isSigned);
};
