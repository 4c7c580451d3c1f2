/*
 * Tries two readers on the same text, the expression only after the paste is refused. A fitting
 * paste keeps its Note; an expression's result carries just Fits and Bits.
 */
#include "number/SentValue.h"

#include "number/Expression.h"
#include "number/MachineBits.h"

namespace {
// A sign before the first digit is part of a number; anywhere else it is an operator.
bool LooksLikeExpression(const std::string& text) {
  const std::size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return false;
  // Skips one leading sign: "-5" holds no operator, while "5-3" and "--5" do.
  const std::size_t afterSign = text[start] == '-' || text[start] == '+' ? start + 1 : start;
  return text.find_first_of("+-*/%<>=!&|^~()", afterSign) != std::string::npos;
}
}  // namespace

TPastedValue ReadSentValue(const std::string& text, int width, bool isSigned, std::uint64_t x) {
  TPastedValue pasted = TPastedValueReader::Read(text, width, isSigned);
  if (pasted.Fits) return pasted;
  const TExpressionResult result = TExpression::Evaluate(text, x, width, isSigned);
  if (result.Ok) {
    TPastedValue value;
    value.Fits = true;
    value.Bits = BitTextOf(result.Value, width);
    return value;
  }
  // The paste's refusal stays the result, with only its reason replaced.
  if (LooksLikeExpression(text)) pasted.Reason = result.Reason;
  return pasted;
}
