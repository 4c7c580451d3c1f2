#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Raised when a decimal text holds a character that is not a decimal digit; what() is the
// message the user sees, e.g. "Bad digit at position 3 in input".
class TConversionError : public std::runtime_error {
 public:
  explicit TConversionError(const std::string& message);
};

// Arithmetic on numbers held as digit texts. The value is never held in a machine integer, so
// every width up to 64 bits, signed or unsigned, goes through the same routines. Binary texts
// are most significant bit first and a bit is set exactly when its character is '1'; hex output
// is upper case. Only DecToHex (and NegDecToHex through it) checks its input; the others expect
// texts of their own base.
class TConversion {
 public:
  TConversion() = delete;

  // Results of CompareDecimal and CompareNegDecimal.
  static constexpr int CompareEqual = 0;
  static constexpr int CompareFirstGreater = 1;
  static constexpr int CompareFirstSmaller = 2;

  // One digit per started group of four (three) bits, counted from the right; "" gives "".
  static std::string BinToHex(const std::string& bits);
  static std::string BinToOct(const std::string& bits);

  // The unsigned value as decimal without leading zeros; "" gives "0".
  static std::string BinToUnsignedDec(const std::string& bits);
  // The two's complement value, the first character being the sign bit.
  static std::string BinToSignedDec(const std::string& bits);

  // Four (three) bits per digit, leading zeros kept. HexToBin also reads lower case.
  static std::string HexToBin(const std::string& hex);
  static std::string OctToBin(const std::string& octal);

  // The value of an unsigned decimal text in hex, left-padded with '0' to minDigits but never
  // cut. Throws TConversionError at the 1-based position of the first character not '0'..'9'.
  static std::string DecToHex(const std::string& decimal, int minDigits);
  // The two's complement in 4 * digitCount bits of a decimal text with a leading '-', for
  // magnitudes 1 to 2^(4 * digitCount - 1); fails as DecToHex does on the magnitude.
  static std::string NegDecToHex(const std::string& decimal, int digitCount);

  // Sum of two binary texts; one character longer than the longer input on a carry out.
  static std::string AddBinary(const std::string& first, const std::string& second);
  // Sum of two unsigned decimal texts. When either is exactly "0" the other is returned as it
  // is; otherwise the leading zeros of the inputs stay in the sum.
  static std::string AddDecimal(const std::string& first, const std::string& second);
  // '1' becomes '0', any other character '1'.
  static std::string InvertBits(const std::string& bits);

  // 2^n as decimal for n 0..63, and -2^n for n 0..62, from tables that live as long as the
  // program. Throws std::out_of_range outside those.
  static std::string_view PowerOfTwo(int n);
  static std::string_view NegPowerOfTwo(int n);

  // Orders unsigned decimal texts without leading zeros: the longer is greater, then the first
  // differing character decides.
  static int CompareDecimal(const std::string& first, const std::string& second);
  // As CompareDecimal on texts with a leading '-', by magnitude: CompareFirstGreater means
  // the first is the more negative.
  static int CompareNegDecimal(const std::string& first, const std::string& second);

  // The decimal text with the default locale's thousands separator (UTF-8) between groups of
  // three digits; "" gives "0". For display only, never read back.
  static std::string GroupThousands(const std::string& decimal);
};
