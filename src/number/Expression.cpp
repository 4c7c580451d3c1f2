#include "number/Expression.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

#include "number/FixedWidth.h"
#include "number/FloatText.h"
#include "number/MachineBits.h"
#include "number/MessageQuote.h"
#include "number/PastedValue.h"

namespace {

// Deeper nesting than this (parentheses, unary operators and calls together) is refused rather
// than followed, so that no text can exhaust the stack.
constexpr int DeepestNesting = 100;

// Longest quote of the text in a reason, in characters.

// Why there is no value, and the byte offset in the text that the reason is about.
struct TRefusal {
  // Without the position, which Evaluate appends as " at column N".
  std::string Reason;
  std::size_t Offset;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Plain ASCII ranges, independent of the C locale. A digit is left out so that Primary can tell
// names from numbers by the first character.
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

// A number, a name, or one with its notation's prefix, suffix and separators.
bool IsWordCharacter(char c) { return IsDigit(c) || IsNameStart(c) || c == '\'' || c == '#'; }

// The number of bits up to the highest one set: 0 gives 0 and 511 gives 9.
int BitLength(std::uint64_t value) {
  int length = 0;
  for (; value != 0; value >>= 1) ++length;
  return length;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Bytes of the form 10xxxxxx continue a UTF-8 character and do not start one.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The operators of each level of binding, the loosest first; every level binds to the left.
constexpr int LevelCount = 10;
// The index is the level that Binary is called with. Rows with fewer than four operators are
// filled up with empty views, so an empty operator must not be looked up here.
constexpr std::array<std::array<std::string_view, 4>, LevelCount> BinaryLevels = {{
    {"||"},
    {"&&"},
    {"|"},
    {"^"},
    {"&"},
    {"==", "!="},
    {"<", "<=", ">", ">="},
    {"<<", ">>"},
    {"+", "-"},
    {"*", "/", "%"},
}};

// Matched before their first character alone.
constexpr std::array<std::string_view, 8> TwoCharacterOperators = {
    "<<", ">>", "<=", ">=", "==", "!=", "&&", "||"};
// '!' and '~' are missing because they are unary alone, and '=' because it occurs only within a
// two-character operator.
constexpr std::string_view OneCharacterOperators = "*/%+-<>&^|";

enum class TFunction {
  RotateLeft,
  RotateRight,
  Bit,
  Mask,
  Field,
  PopulationCount,
  LeadingZeros,
  TrailingZeros,
  SwapBytes,
  ReverseBits,
  Minimum,
  Maximum,
  Absolute,
  SignExtend,
  ZeroExtend
};

// ArgumentCount is what Call enforces, and Computed indexes its arguments on the strength of it. A
// new function needs an entry in the table and a case in Computed.
struct TFunctionName {
  std::string_view Name;
  TFunction Function;
  int ArgumentCount;
};

constexpr std::array<TFunctionName, 16> Functions = {{
    {"rol", TFunction::RotateLeft, 2},
    {"ror", TFunction::RotateRight, 2},
    {"bit", TFunction::Bit, 1},
    {"mask", TFunction::Mask, 2},
    {"field", TFunction::Field, 3},
    {"bits", TFunction::Field, 3},
    {"sext", TFunction::SignExtend, 2},
    {"zext", TFunction::ZeroExtend, 2},
    {"popcount", TFunction::PopulationCount, 1},
    {"clz", TFunction::LeadingZeros, 1},
    {"ctz", TFunction::TrailingZeros, 1},
    {"bswap", TFunction::SwapBytes, 1},
    {"rev", TFunction::ReverseBits, 1},
    {"min", TFunction::Minimum, 2},
    {"max", TFunction::Maximum, 2},
    {"abs", TFunction::Absolute, 1},
}};

// Names match exactly, case included. A null result is no error yet, since Primary still tries the
// word as a number.
const TFunctionName* FunctionNamed(std::string_view name) {
  for (const TFunctionName& function : Functions)
    if (function.Name == name) return &function;
  return nullptr;
}

// One evaluation: a recursive descent over the text that computes as it reads.
class TEvaluation {
 public:
  TEvaluation(std::string_view text, std::uint64_t x, int width, bool isSigned)
      : Text_(text), Type_(width, isSigned), X_(Type_.Wrap(x)) {}

  std::uint64_t Run() {
    // Binary stops at the first thing that is no operator, so leftovers have to be refused here:
    // "1 2" ends with "unexpected '2'".
    const std::uint64_t value = Binary(0);
    SkipSpaces();
    if (!AtEnd()) RefuseUnexpected();
    return value;
  }

 private:
  // Counts one level of nesting for as long as it lives.
  class TNesting {
   public:
    explicit TNesting(TEvaluation& evaluation) : Evaluation_(evaluation) {
      // If this throws, the destructor does not run and Depth_ stays raised, which does no harm
      // because a refusal ends the evaluation. A plain number already takes one level, so 99 pairs
      // of parentheses around it pass and 100 do not.
      if (++Evaluation_.Depth_ > DeepestNesting)
        throw TRefusal{"nested too deeply", Evaluation_.Position_};
    }
    ~TNesting() { --Evaluation_.Depth_; }
    TNesting(const TNesting&) = delete;
    TNesting& operator=(const TNesting&) = delete;

   private:
    TEvaluation& Evaluation_;
  };

  bool AtEnd() const { return Position_ >= Text_.size(); }
  // The NUL at the end spares callers a bounds check. A NUL inside the text looks the same, so
  // where the difference matters AtEnd has to be asked.
  char Current() const { return AtEnd() ? '\0' : Text_[Position_]; }

  void SkipSpaces() {
    while (!AtEnd() && IsSpace(Text_[Position_])) ++Position_;
  }

  [[noreturn]] static void Refuse(std::string reason, std::size_t offset) {
    throw TRefusal{std::move(reason), offset};
  }

  // A reason that only counts where the computation takes place: the side of && or || that C
  // would not compute gives none.
  bool Refused(std::string reason, std::size_t offset) const {
    // Meant for the form "condition && Refused(...)": it throws where the result counts, and
    // otherwise returns true so that the caller gives back a harmless 0. Syntax errors go to
    // Refuse directly and count on a skipped side too.
    if (Live_) Refuse(std::move(reason), offset);
    return true;
  }

  // Not at the end: the character there is quoted when it is one the reason can show.
  [[noreturn]] void RefuseUnexpected() const {
    const auto lead = static_cast<unsigned char>(Text_[Position_]);
    if (lead > ' ' && lead < 0x7F) Refuse(std::string("unexpected '") + Current() + "'", Position_);
    // The length that the first byte announces for a UTF-8 character, or 0 for a byte that cannot
    // start one.
    const std::size_t length = lead < 0xC2   ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    std::size_t end = Position_ + 1;
    while (end < Text_.size() && end - Position_ < length && IsContinuationByte(Text_[end])) ++end;
    // The loop above stops early at a missing continuation byte, so a broken sequence is not
    // quoted and cannot put a partial character into the reason.
    const bool wholeCharacter = length > 0 && end - Position_ == length;
    if (wholeCharacter)
      Refuse("unexpected '" + std::string(Text_.substr(Position_, end - Position_)) + "'",
             Position_);
    Refuse("unexpected character", Position_);
  }

  void Expect(char closing) {
    SkipSpaces();
    if (Current() != closing) Refuse(std::string("expected '") + closing + "'", Position_);
    ++Position_;
  }

  // Skips spaces but does not consume the operator, so that the levels of Binary can look at the
  // same one in turn until the level that owns it moves past it.
  std::string_view PeekOperator() {
    SkipSpaces();
    const std::string_view rest = Text_.substr(Position_);
    for (const std::string_view two : TwoCharacterOperators)
      if (rest.substr(0, 2) == two) return two;
    if (!rest.empty() && OneCharacterOperators.find(rest.front()) != std::string_view::npos)
      return rest.substr(0, 1);
    return {};
  }

  // The text from start to the current position, without the blanks around it.
  std::string_view Written(std::size_t start) const {
    std::string_view text = Text_.substr(start, Position_ - start);
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
  }

  // A shift count or bit number: from 0 to below the width. Outside, a reason at offset, or 0
  // where nothing is computed. The reason names a count as the user wrote it when it is one
  // number, and one that is negative as negative: a -1 wrapped to an unsigned width is not
  // the large number its pattern reads as.
  int BitIndex(std::uint64_t value, const char* what, std::size_t offset,
               std::string_view written) const {
    if (value < static_cast<std::uint64_t>(Type_.Width())) return static_cast<int>(value);
    const bool literal = !written.empty() && std::all_of(written.begin() + (written[0] == '-'),
                                                         written.end(), IsWordCharacter);
    const TFixedWidth signedType(Type_.Width(), true);
    const bool negative = literal ? written[0] == '-' : signedType.IsNegative(value);
    const std::string shown = literal    ? EchoOf(written)
                              : negative ? signedType.Decimal(value)
                                         : Type_.Decimal(value);
    if (negative) Refused(std::string(what) + " " + shown + " is negative", offset);
    Refused(std::string(what) + " " + shown + " is not below the width " +
                std::to_string(Type_.Width()),
            offset);
    return 0;
  }

  std::uint64_t Binary(int level) {
    if (level == LevelCount) return Unary();
    std::uint64_t left = Binary(level + 1);
    for (;;) {
      const std::string_view op = PeekOperator();
      const auto& operators = BinaryLevels[static_cast<std::size_t>(level)];
      if (op.empty() || std::find(operators.begin(), operators.end(), op) == operators.end())
        return left;
      const std::size_t offset = Position_;
      Position_ += op.size();
      if (op == "&&" || op == "||") {
        const bool isAnd = op == "&&";
        const bool decided = isAnd == (left == 0);
        const bool wasLive = Live_;
        Live_ = Live_ && !decided;
        const std::uint64_t right = Binary(level + 1);
        Live_ = wasLive;
        left = Type_.FromTruth(isAnd ? left != 0 && right != 0 : left != 0 || right != 0);
        continue;
      }
      const std::size_t rightStart = Position_;
      const std::uint64_t right = Binary(level + 1);
      left = Apply(op, left, right, offset, Written(rightStart));
    }
  }

  std::uint64_t Apply(std::string_view op, std::uint64_t a, std::uint64_t b, std::size_t offset,
                      std::string_view writtenB) {
    const TFixedWidth& t = Type_;
    if (op == "*") return t.Multiply(a, b);
    if (op == "/" || op == "%") {
      if (b == 0 && Refused("division by zero", offset)) return 0;
      return op == "/" ? t.Divide(a, b) : t.Remainder(a, b);
    }
    if (op == "+") return t.Add(a, b);
    if (op == "-") return t.Subtract(a, b);
    if (op == "<<") return t.ShiftLeft(a, BitIndex(b, "shift count", offset, writtenB));
    if (op == ">>") return t.ShiftRight(a, BitIndex(b, "shift count", offset, writtenB));
    if (op == "<") return t.FromTruth(t.Less(a, b));
    if (op == "<=") return t.FromTruth(!t.Less(b, a));
    if (op == ">") return t.FromTruth(t.Less(b, a));
    if (op == ">=") return t.FromTruth(!t.Less(a, b));
    if (op == "==") return t.FromTruth(a == b);
    if (op == "!=") return t.FromTruth(a != b);
    if (op == "&") return a & b;
    if (op == "^") return a ^ b;
    return a | b;
  }

  std::uint64_t Unary() {
    const TNesting nesting(*this);
    SkipSpaces();
    const char op = Current();
    if (op != '-' && op != '+' && op != '~' && op != '!') return Postfix();
    ++Position_;
    if (op == '-') {
      if (const auto negative = NegativeDecimal()) return *negative;
    }
    const std::uint64_t operand = Unary();
    switch (op) {
      case '-':
        return Type_.Negate(operand);
      case '~':
        return Type_.Complement(operand);
      case '!':
        return Type_.FromTruth(operand == 0);
      default:
        return operand;
    }
  }

  // After a '-': the number that follows read as one negative decimal, which reaches the
  // signed minimum that its positive counterpart does not. Nothing when it does not read so.
  std::optional<std::uint64_t> NegativeDecimal() {
    SkipSpaces();
    // Names, parentheses and character literals after the '-' take the ordinary way through Unary.
    if (!IsDigit(Current())) return std::nullopt;
    const std::size_t start = Position_;
    const std::string_view word = Word();
    const TPastedValue read =
        TPastedValueReader::Read("-" + std::string(word), Type_.Width(), Type_.Signed());
    if (read.Fits) return ValueOfBitText(read.Bits);
    // Rewinds to the number so that Unary can read it again without the sign.
    Position_ = start;
    return std::nullopt;
  }

  // A primary with any bit ranges after it, as C's subscripts bind: "x[7:4]" is field(x, 7, 4)
  // and "x[3]" is bit 3 of x as 0 or 1.
  std::uint64_t Postfix() {
    std::uint64_t value = Primary();
    for (;;) {
      SkipSpaces();
      if (Current() != '[') return value;
      const std::size_t offset = Position_++;
      const std::size_t highStart = Position_;
      const std::uint64_t high = Binary(0);
      const std::string_view highWritten = Written(highStart);
      std::uint64_t low = high;
      std::string_view lowWritten = highWritten;
      SkipSpaces();
      if (Current() == ':') {
        const std::size_t lowStart = ++Position_;
        low = Binary(0);
        lowWritten = Written(lowStart);
      }
      Expect(']');
      value = FieldOf(value, high, low, highWritten, lowWritten, offset);
    }
  }

  // Takes the longest run of word characters, so a quote within a number belongs to it and "1'000"
  // is one word. Whether the word makes sense is left to the caller.
  std::string_view Word() {
    const std::size_t start = Position_;
    while (!AtEnd() && IsWordCharacter(Text_[Position_])) ++Position_;
    return Text_.substr(start, Position_ - start);
  }

  std::uint64_t Primary() {
    SkipSpaces();
    const char c = Current();
    if (AtEnd()) Refuse("expected a number", Position_);
    if (c == '(') {
      ++Position_;
      const std::uint64_t value = Binary(0);
      Expect(')');
      return value;
    }
    if (c == '\'') return Character();
    if (!IsWordCharacter(c)) RefuseUnexpected();
    const std::size_t offset = Position_;
    const std::string_view word = Word();
    // "3.14": a fraction, which no width holds, rather than a stray '.'.
    const bool fraction = IsDigit(c) && Current() == '.' && Position_ + 1 < Text_.size() &&
                          IsDigit(Text_[Position_ + 1]);
    if (fraction) {
      ++Position_;
      Word();
      Refuse(EchoOf(Text_.substr(offset, Position_ - offset)) + " is not an integer", offset);
    }
    if (IsNameStart(c)) {
      if (word == "x" || word == "value") return X_;
      if (const TFunctionName* function = FunctionNamed(word)) return Call(*function, offset);
      if (word == "half") return FloatBits(HalfFloat, offset);
      if (word == "float") return FloatBits(SingleFloat, offset);
      if (word == "double") return FloatBits(DoubleFloat, offset);
    }
    const TPastedValue read =
        TPastedValueReader::Read(std::string(word), Type_.Width(), Type_.Signed());
    if (read.Fits) return ValueOfBitText(read.Bits);
    if (IsNameStart(c)) Refuse("unknown name '" + EchoOf(word) + "'", offset);
    Refuse(read.Reason, offset);
  }

  // 'A', or one of C's escapes: \n \t \r \0 \a \b \f \v \\ \' \" \?, up to three octal digits,
  // \x and one or two hexadecimal digits. A character literal is a pattern, as a hexadecimal
  // number is.
  std::uint64_t Character() {
    const std::size_t start = Position_++;
    std::uint64_t code = 0;
    if (Current() == '\\') {
      ++Position_;
      code = Escape(start);
    } else if (Current() >= ' ' && Current() < 0x7F && Current() != '\'') {
      code = static_cast<std::uint64_t>(Current());
      ++Position_;
    } else if (Current() == '\'') {
      Refuse("empty character literal", start);
    } else if (AtEnd()) {
      Refuse("character literal not closed", start);
    } else {
      Refuse("a character literal holds one ASCII character or an escape", start);
    }
    if (Current() != '\'') Refuse("character literal not closed", start);
    ++Position_;
    if (Type_.Wrap(code) != code)
      Refuse(EchoOf(Text_.substr(start, Position_ - start)) + " needs " +
                 std::to_string(BitLength(code)) + " bits; the width is " +
                 std::to_string(Type_.Width()),
             start);
    return code;
  }

  // Expects the position just behind the backslash and leaves it behind the escape. At the end of
  // the text Current gives a NUL, which matches no escape and is refused.
  std::uint64_t Escape(std::size_t start) {
    const char c = Current();
    if (c >= '0' && c <= '7') {
      std::uint64_t code = 0;
      // Stops after three digits: '\101' gives 1 * 64 + 0 * 8 + 1 = 65. A fourth digit is left
      // over and makes Character report the literal as not closed.
      for (int digit = 0; digit < 3 && Current() >= '0' && Current() <= '7'; ++digit, ++Position_)
        code = code * 8 + static_cast<std::uint64_t>(Current() - '0');
      return code;
    }
    if (c == 'x') {
      ++Position_;
      std::uint64_t code = 0;
      int digits = 0;
      for (; digits < 2 && std::isxdigit(static_cast<unsigned char>(Current())); ++digits) {
        const char digit = Current();
        code = code * 16 +
               static_cast<std::uint64_t>(IsDigit(digit) ? digit - '0' : (digit | 0x20) - 'a' + 10);
        ++Position_;
      }
      if (digits == 0) Refuse("\\x needs a hexadecimal digit", start);
      return code;
    }
    // Letters and Codes run in parallel, so a new escape must go to the same index in both.
    constexpr std::string_view Letters = "ntrabfv\\'\"?";
    constexpr std::array<char, 11> Codes = {'\n', '\t', '\r', '\a', '\b', '\f',
                                            '\v', '\\', '\'', '"',  '?'};
    const std::size_t index = Letters.find(c);
    if (index == std::string_view::npos) Refuse("unknown escape in a character literal", start);
    ++Position_;
    return static_cast<std::uint64_t>(Codes[index]);
  }

  std::uint64_t Call(const TFunctionName& function, std::size_t offset) {
    const std::string name(function.Name);
    SkipSpaces();
    if (Current() != '(') Refuse("expected '(' after " + name, Position_);
    ++Position_;
    std::vector<std::uint64_t> arguments;
    std::vector<std::string_view> written;
    for (;;) {
      const std::size_t start = Position_;
      arguments.push_back(Binary(0));
      written.push_back(Written(start));
      SkipSpaces();
      if (Current() != ',') break;
      ++Position_;
    }
    if (static_cast<int>(arguments.size()) != function.ArgumentCount) {
      const int count = function.ArgumentCount;
      Refuse(name + " takes " + std::to_string(count) + (count == 1 ? " argument" : " arguments"),
             offset);
    }
    Expect(')');
    return Computed(function.Function, arguments, written, offset);
  }

  // half(TEXT), float(TEXT), double(TEXT): the float text between the parentheses, which may
  // hold its own ("nan(0x1)"), read as the float reader reads it, gives its bit pattern.
  std::uint64_t FloatBits(const TFloatFormat& format, std::size_t offset) {
    const std::string name = format.Width() == 32 ? "float" : format.Name;
    SkipSpaces();
    if (Current() != '(') Refuse("expected '(' after " + name, Position_);
    const std::size_t start = ++Position_;
    for (int depth = 0; !AtEnd() && (depth > 0 || Current() != ')'); ++Position_)
      depth += Current() == '(' ? 1 : Current() == ')' ? -1 : 0;
    if (AtEnd()) Refuse("expected ')' after the float of " + name, Position_);
    const TFloatTextResult read =
        TFloatTextReader::Read(std::string(Text_.substr(start, Position_ - start)), format);
    ++Position_;
    if (!read.Ok) Refuse(read.Reason, start + read.Offset);
    if (format.Width() > Type_.Width())
      Refuse(name + " gives " + std::to_string(format.Width()) + " bits; the width is " +
                 std::to_string(Type_.Width()),
             offset);
    return read.Bits;
  }

  std::uint64_t Computed(TFunction function, const std::vector<std::uint64_t>& arguments,
                         const std::vector<std::string_view>& written, std::size_t offset) const {
    const TFixedWidth& t = Type_;
    const std::uint64_t a = arguments[0];
    switch (function) {
      // The count's pattern taken modulo the width, a power of two: a negative count turns
      // the other way.
      case TFunction::RotateLeft:
        return t.RotateLeft(a, arguments[1]);
      case TFunction::RotateRight:
        return t.RotateRight(a, arguments[1]);
      case TFunction::Bit:
        return t.ShiftLeft(1, BitIndex(a, "bit number", offset, written[0]));
      case TFunction::Mask:
        return FieldMask(a, arguments[1], written[0], written[1], offset);
      case TFunction::Field:
        return FieldOf(a, arguments[1], arguments[2], written[1], written[2], offset);
      case TFunction::SignExtend:
      case TFunction::ZeroExtend: {
        const int bits = ExtensionWidth(
            arguments[1], function == TFunction::SignExtend ? "sext" : "zext", written[1], offset);
        const std::uint64_t low = a & t.LowOnes(bits);
        const bool extendOnes = function == TFunction::SignExtend && (low >> (bits - 1) & 1);
        return extendOnes ? low | (t.LowOnes(t.Width()) & ~t.LowOnes(bits)) : low;
      }
      case TFunction::PopulationCount:
        return static_cast<std::uint64_t>(t.PopulationCount(a));
      case TFunction::LeadingZeros:
        return static_cast<std::uint64_t>(t.LeadingZeros(a));
      case TFunction::TrailingZeros:
        return static_cast<std::uint64_t>(t.TrailingZeros(a));
      case TFunction::SwapBytes:
        return t.SwapBytes(a);
      case TFunction::ReverseBits:
        return t.ReverseBits(a);
      case TFunction::Minimum:
        return t.Minimum(a, arguments[1]);
      case TFunction::Maximum:
        return t.Maximum(a, arguments[1]);
      case TFunction::Absolute:
        return t.Absolute(a);
    }
    return 0;
  }

  // Bits high down to low of a, moved down to bit 0.
  std::uint64_t FieldOf(std::uint64_t a, std::uint64_t highValue, std::uint64_t lowValue,
                        std::string_view highWritten, std::string_view lowWritten,
                        std::size_t offset) const {
    const int low = BitIndex(lowValue, "bit number", offset, lowWritten);
    return (a >> low) & (FieldMask(highValue, lowValue, highWritten, lowWritten, offset) >> low);
  }

  // The n of sext(a, n) and zext(a, n): how many low bits are kept, from 1 to the width. A
  // reason at offset, or the width where nothing is computed.
  int ExtensionWidth(std::uint64_t value, const char* name, std::string_view written,
                     std::size_t offset) const {
    const int width = Type_.Width();
    if (value >= 1 && value <= static_cast<std::uint64_t>(width)) return static_cast<int>(value);
    const TFixedWidth signedType(width, true);
    const std::string shown = !written.empty() ? EchoOf(written) : signedType.Decimal(value);
    Refused(std::string(name) + " keeps 1 to " + std::to_string(width) + " bits, not " + shown,
            offset);
    return width;
  }

  // Ones in bits high down to low.
  std::uint64_t FieldMask(std::uint64_t highValue, std::uint64_t lowValue,
                          std::string_view highWritten, std::string_view lowWritten,
                          std::size_t offset) const {
    const int high = BitIndex(highValue, "bit number", offset, highWritten);
    const int low = BitIndex(lowValue, "bit number", offset, lowWritten);
    if (high < low && Refused("the high bit " + std::to_string(high) + " is below the low bit " +
                                  std::to_string(low),
                              offset))
      return 0;
    return Type_.LowOnes(high - low + 1) << low;
  }

  // A view, so the text passed to the constructor must outlive the evaluation.
  std::string_view Text_;
  // Declared before X_ because members are initialized in this order and X_ is wrapped with it.
  TFixedWidth Type_;
  std::uint64_t X_;
  // Byte offset of the next character to read, at most the text's size.
  std::size_t Position_ = 0;
  int Depth_ = 0;
  // False while reading the side of && or || that C would not compute.
  bool Live_ = true;
};

// Turns a byte offset into a 1-based column by counting characters, not bytes. An offset at the
// end of the text gives the column just after the last character.
int ColumnOf(std::string_view text, std::size_t offset) {
  int column = 1;
  for (std::size_t index = 0; index < offset && index < text.size(); ++index)
    if (!IsContinuationByte(text[index])) ++column;
  return column;
}

}  // namespace

TExpressionResult TExpression::Evaluate(const std::string& text, std::uint64_t x, int width,
                                        bool isSigned) {
  TExpressionResult result;
  try {
    // Value and Ok are set only when the run completes, so after a refusal both keep the defaults
    // of the result type.
    result.Value = TEvaluation(text, x, width, isSigned).Run();
    result.Ok = true;
  } catch (const TRefusal& refusal) {
    // "1/0" is refused at byte offset 1, the slash, and reads "division by zero at column 2".
    result.Reason = refusal.Reason + " at column " + std::to_string(ColumnOf(text, refusal.Offset));
  }
  return result;
}
