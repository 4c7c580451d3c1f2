/*
 * Tests the expression evaluator with random expressions whose results are known beforehand. The
 * generator builds an expression from the leaves up, and every part carries its text, the binding
 * strength of its outermost operator, and either an exact value or the reason it has none. Parents
 * use the strength to place parentheses and the value to compute their own. The test hands the
 * finished text to the evaluator and compares value or reason. The random engine is shared by the
 * test and the generators, so each trial goes on from where the last one stopped.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "number/Expression.h"

// Random expressions, written with no more parentheses than C's precedence needs, against a
// reference that computes each one exactly in 128 bits while building it and then brings the
// result into the width: a separate road to every result, with no parsing at all.

namespace {

// The 128-bit types are a compiler extension; the keyword keeps pedantic builds from warning about
// them.
__extension__ using TInt128 = __int128;
__extension__ using TUnsigned128 = unsigned __int128;

// What the reference makes of a part of the expression.
struct TPart {
  std::string Text;
  // How tightly the part's outermost operator binds: 1 for ||, up to 10 for * / %; 11 for a
  // unary operator, 12 for a number, a name or a call.
  int Binding = 12;
  // The exact value, in the range of the type; nothing after a reason.
  std::optional<TInt128> Value;
  // The first reason met, left to right: "division by zero" or "shift count".
  std::string Reason;
};

// Builds one random expression for a given width, signedness and value of x. Except in the helpers
// that only format text, numbers are brought back into the range of the type after each operation,
// as the evaluator's would be.
class TGenerator {
 public:
  TGenerator(int width, bool isSigned, std::uint64_t x, std::mt19937_64& random)
      : Width_(width), Signed_(isSigned), X_(x), Random_(random) {}

  // Below the top level the depth shrinks by one each time, and at 0 only leaves are drawn, so the
  // recursion ends. Otherwise, out of ten draws three give a leaf, one a unary operator, one a
  // call and five a binary operator.
  TPart Any(int depth) {
    const int choice = Below(depth <= 0 ? 3 : 10);
    if (choice < 3) return Leaf();
    if (choice < 4) return UnaryOf(Any(depth - 1));
    if (choice < 5) return Call(depth);
    return BinaryOf(depth);
  }

 private:
  int Below(int count) { return static_cast<int>(Random_() % static_cast<std::uint64_t>(count)); }

  TInt128 Modulus() const { return TInt128{1} << Width_; }

  // The remainder in C++ takes the sign of the dividend, so a negative one is lifted by the
  // modulus first. At width 4 signed, 9 becomes -7, and -9 becomes -9 + 16 = 7.
  TInt128 Wrapped(TInt128 value) const {
    TInt128 pattern = value % Modulus();
    if (pattern < 0) pattern += Modulus();
    if (Signed_ && pattern >= Modulus() / 2) pattern -= Modulus();
    return pattern;
  }

  // The bits of a value of the type.
  std::uint64_t Pattern(TInt128 value) const {
    TInt128 pattern = value % Modulus();
    if (pattern < 0) pattern += Modulus();
    return static_cast<std::uint64_t>(pattern);
  }

  // At width 4 this is 7 signed and 15 unsigned.
  TInt128 Largest() const { return Signed_ ? Modulus() / 2 - 1 : Modulus() - 1; }

  static std::string Decimal(TInt128 value) {
    if (value < 0) return "-" + Decimal(-value);
    std::string digits;
    // Runs at least once, so that zero gives the digit 0 and not an empty text.
    do {
      digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
      value /= 10;
    } while (value != 0);
    return digits;
  }

  static std::string Hex(std::uint64_t pattern) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(pattern));
    return text;
  }

  TPart Leaf() {
    // From 0 to one more than the width, so that shift counts fall on both sides of the limit.
    const TInt128 small = Below(Width_ + 2);
    // The small number stands three times to be drawn more often, as large shift counts would
    // mostly end in a reason.
    const TInt128 edges[] = {0, 1, Largest(), Largest() - 1, small, small, small};
    TInt128 magnitude = edges[Below(7)];
    if (Below(3) == 0) magnitude = static_cast<TInt128>(Pattern(static_cast<TInt128>(Random_())));
    // A random pattern can exceed the largest signed value; a decimal number is kept within the
    // type, so at width 4 signed 12 is written as 7.
    if (magnitude > Largest()) magnitude = Largest();
    switch (Below(4)) {
      case 0:
        // x is passed at its full 64 bits, and the reference takes only the part that fits the
        // width.
        return {"x", 12, Wrapped(X_), {}};
      case 1: {
        const std::uint64_t pattern = Pattern(static_cast<TInt128>(Random_()));
        // A hex number stands for a bit pattern and may set the sign bit: 0xFF at width 8 signed
        // is -1.
        return {Hex(pattern), 12, Wrapped(pattern), {}};
      }
      default:
        return {Decimal(magnitude), 12, magnitude, {}};
    }
  }

  static TPart Failed(std::string text, int binding, const TPart& first, const TPart& second,
                      const char* reason) {
    // The left operand's reason wins over the right one's, and the operator's own comes last,
    // matching evaluation from left to right. Callers pass an empty reason when an operand already
    // has one.
    TPart part{std::move(text), binding, std::nullopt, first.Reason};
    if (part.Reason.empty()) part.Reason = second.Reason;
    if (part.Reason.empty()) part.Reason = reason;
    return part;
  }

  static std::string Enclosed(const TPart& part, bool needed) {
    return needed ? "(" + part.Text + ")" : part.Text;
  }

  // One time in ten adds parentheses that are not needed, which must not change the result.
  bool Extra() { return Below(10) == 0; }

  TPart UnaryOf(const TPart& operand) {
    const char op = "-~+!"[Below(4)];
    // "- 5" would read as one negative number, which is the same value anyway.
    const std::string text =
        std::string(1, op) + Enclosed(operand, operand.Binding < 11 || Extra());
    if (!operand.Value) return {text, 11, std::nullopt, operand.Reason};
    const TInt128 a = *operand.Value;
    switch (op) {
      case '-':
        return {text, 11, Wrapped(-a), {}};
      // In two's complement ~a equals -a - 1: for 5 that is -6, which at width 4 unsigned is 10,
      // or 1010.
      case '~':
        return {text, 11, Wrapped(-a - 1), {}};
      case '!':
        return {text, 11, a == 0 ? 1 : 0, {}};
      default:
        return {text, 11, a, {}};
    }
  }

  TPart BinaryOf(int depth) {
    struct TOperator {
      const char* Text;
      int Binding;
    };
    static const TOperator operators[] = {{"||", 1}, {"&&", 2}, {"|", 3},  {"^", 4},  {"&", 5},
                                          {"==", 6}, {"!=", 6}, {"<", 7},  {"<=", 7}, {">", 7},
                                          {">=", 7}, {"<<", 8}, {">>", 8}, {"+", 9},  {"-", 9},
                                          {"*", 10}, {"/", 10}, {"%", 10}};
    const TOperator op = operators[Below(18)];
    const std::string name = op.Text;
    const TPart left = Any(depth - 1);
    const TPart right = Any(depth - 1);
    // Written without spaces one time in four, so that x--x also turns up and has to be read as x
    // minus -x.
    const std::string space = Below(4) == 0 ? "" : " ";
    // Equal strength needs parentheses only on the right, because these operators group from the
    // left: (a - b) - c can lose them, a - (b - c) cannot.
    const std::string text = Enclosed(left, left.Binding < op.Binding || Extra()) + space + name +
                             space + Enclosed(right, right.Binding <= op.Binding || Extra());
    // The side that C would not compute keeps its reason to itself.
    if ((name == "&&" || name == "||") && left.Value) {
      // True when the left side settles the result: zero for &&, anything else for ||. So 0 && 1 /
      // 0 is 0, with no reason. If the left side itself failed, the check further down passes its
      // reason on.
      const bool decided = (name == "&&") == (*left.Value == 0);
      if (decided) return {text, op.Binding, name == "&&" ? 0 : 1, {}};
      if (!right.Value) return Failed(text, op.Binding, right, right, "");
      return {text, op.Binding, *right.Value != 0 ? 1 : 0, {}};
    }
    if (!left.Value || !right.Value) return Failed(text, op.Binding, left, right, "");
    const TInt128 a = *left.Value;
    const TInt128 b = *right.Value;
    const auto truth = [&](bool value) { return TPart{text, op.Binding, value ? 1 : 0, {}}; };
    const auto number = [&](TInt128 value) { return TPart{text, op.Binding, Wrapped(value), {}}; };
    if (name == "+") return number(a + b);
    if (name == "-") return number(a - b);
    // Two 64-bit magnitudes can overflow even 128 bits: multiplied modulo 2^128, which the
    // width divides, the product wraps the same.
    if (name == "*")
      return number(
          static_cast<TInt128>(static_cast<TUnsigned128>(a) * static_cast<TUnsigned128>(b)));
    if (name == "/" || name == "%") {
      if (b == 0) return Failed(text, op.Binding, left, right, "division by zero");
      // Division truncates toward zero as in C. The lowest signed value divided by -1 leaves the
      // range and wraps: at width 4, -8 / -1 is 8, which becomes -8.
      return number(name == "/" ? a / b : a % b);
    }
    if (name == "<<" || name == ">>") {
      if (b < 0 || b >= Width_) return Failed(text, op.Binding, left, right, "shift count");
      const int count = static_cast<int>(b);
      // Multiplied rather than shifted, since the left operand may be negative; a 64-bit value
      // times at most 2^63 still fits 128 bits.
      if (name == "<<") return number(a * (TInt128{1} << count));
      // Floor division by a power of two: C's right shift of a signed negative value here.
      TInt128 quotient = a / (TInt128{1} << count);
      // The division has rounded toward zero, so an inexact negative result goes one lower: -5 >>
      // 1 gives -2 at first, -2 * 2 is not -5, and the result is -3.
      if (a < 0 && quotient * (TInt128{1} << count) != a) --quotient;
      return number(quotient);
    }
    if (name == "<") return truth(a < b);
    if (name == "<=") return truth(a <= b);
    if (name == ">") return truth(a > b);
    if (name == ">=") return truth(a >= b);
    if (name == "==") return truth(a == b);
    if (name == "!=") return truth(a != b);
    // Bitwise operators work on the unsigned patterns, and the result is wrapped back into the
    // type afterwards.
    const std::uint64_t pa = Pattern(a);
    const std::uint64_t pb = Pattern(b);
    if (name == "&") return number(pa & pb);
    if (name == "^") return number(pa ^ pb);
    if (name == "|") return number(pa | pb);
    return truth(a != 0 || b != 0);
  }

  TPart Call(int depth) {
    static const char* const names[] = {"min", "max", "abs",   "popcount", "clz",
                                        "ctz", "rev", "bswap", "rol",      "ror"};
    const std::string name = names[Below(10)];
    const bool two = name == "min" || name == "max" || name == "rol" || name == "ror";
    const TPart first = Any(depth - 1);
    const bool rotation = name == "rol" || name == "ror";
    // A rotation count is a single leaf, which always has a value. With one argument the second
    // part stays empty, and the check below ignores it.
    const TPart second = rotation ? Leaf() : two ? Any(depth - 1) : TPart{};
    const std::string text = name + "(" + first.Text + (two ? ", " + second.Text : "") + ")";
    if (!first.Value || (two && !second.Value)) return Failed(text, 12, first, second, "");
    const TInt128 a = *first.Value;
    const std::uint64_t bits = Pattern(a);
    const auto number = [&](TInt128 value) { return TPart{text, 12, Wrapped(value), {}}; };
    if (name == "min") return number(a < *second.Value ? a : *second.Value);
    if (name == "max") return number(a > *second.Value ? a : *second.Value);
    // The lowest signed value has no positive counterpart: at width 8, abs(-128) wraps back to
    // -128.
    if (name == "abs") return number(a < 0 ? -a : a);
    int ones = 0, leading = 0, trailing = 0;
    bool seen = false;
    // Walks down from the top bit and counts zeros until the first one is seen. For zero that
    // never happens, so the count is the whole width.
    for (int bit = Width_ - 1; bit >= 0; --bit) {
      const bool one = bits >> bit & 1;
      ones += one;
      if (one) seen = true;
      if (!seen) ++leading;
    }
    // The bound on the width ends the loop for zero, which again gives the whole width.
    for (int bit = 0; bit < Width_ && !(bits >> bit & 1); ++bit) ++trailing;
    if (name == "popcount") return number(ones);
    if (name == "clz") return number(leading);
    if (name == "ctz") return number(trailing);
    std::uint64_t result = 0;
    if (name == "rev") {
      for (int bit = 0; bit < Width_; ++bit)
        if (bits >> bit & 1) result |= std::uint64_t{1} << (Width_ - 1 - bit);
      return number(result);
    }
    if (name == "bswap") {
      if (Width_ < 16) return number(bits);
      // The byte's position is mirrored while the bit keeps its place within the byte: at width
      // 16, bit 3 goes to (2 - 1 - 0) * 8 + 3 = 11.
      for (int bit = 0; bit < Width_; ++bit)
        if (bits >> bit & 1)
          result |= std::uint64_t{1} << ((Width_ / 8 - 1 - bit / 8) * 8 + bit % 8);
      return number(result);
    }
    // A negative count turns the other way.
    const TInt128 count = *second.Value;
    // Brought into the range from 0 to the width less one: at width 8 a count of -1 becomes 7, and
    // seven steps left are one step right.
    const int turn = static_cast<int>((count % Width_ + Width_) % Width_);
    for (int bit = 0; bit < Width_; ++bit) {
      const int to = name == "rol" ? (bit + turn) % Width_ : (bit - turn + Width_) % Width_;
      if (bits >> bit & 1) result |= std::uint64_t{1} << to;
    }
    return number(result);
  }

  int Width_;
  bool Signed_;
  std::uint64_t X_;
  // A reference to the caller's engine, which must outlive the generator; each draw also moves the
  // caller's sequence on.
  std::mt19937_64& Random_;
};

TEST(ExpressionRandomTest, AgreesWithAnExactReference) {
  std::mt19937_64 random(2020);
  int reasons = 0;
  for (int trial = 0; trial < 6000; ++trial) {
    // Widths cycle through 4, 8, 16, 32 and 64, and the signedness changes every five trials, so
    // ten trials in a row cover each pairing once.
    const int width = 4 << (trial % 5);
    const bool isSigned = trial % 10 >= 5;
    const std::uint64_t x = random();
    TGenerator generator(width, isSigned, x, random);
    // The depth follows the same remainder as the width: 1 at width 4, up to 5 at width 64.
    const TPart part = generator.Any(1 + trial % 5);
    const TExpressionResult result = TExpression::Evaluate(part.Text, x, width, isSigned);
    const std::string where =
        part.Text + " at " + std::to_string(width) + (isSigned ? " signed" : " unsigned");
    if (!part.Value) {
      ++reasons;
      EXPECT_FALSE(result.Ok) << where;
      // Only the start is compared, so the evaluator may add details after the reason.
      EXPECT_EQ(result.Reason.rfind(part.Reason, 0), 0u) << where << ": " << result.Reason;
      continue;
    }
    ASSERT_TRUE(result.Ok) << where << ": " << result.Reason;
    const TInt128 modulus = TInt128{1} << width;
    // The evaluator returns an unsigned 64-bit pattern, so a negative reference value is converted
    // first: -1 at width 8 is expected as 255.
    TInt128 expected = *part.Value % modulus;
    if (expected < 0) expected += modulus;
    EXPECT_EQ(result.Value, static_cast<std::uint64_t>(expected)) << where;
  }
  // The table is worth little if nearly every expression ends in a reason.
  EXPECT_LT(reasons, 3000);
}

}  // namespace
