/*
 * Turns layout text into fields and problems, and fields back into aligned text. Parse cuts the
 * text at newlines and gives each line to a TLineReader of its own; these all append to the one
 * layout, so a line can be compared with the fields before it. Within a line the order matters:
 * the bits must be known before the named values can be checked against the width. Write cleans
 * descriptions and value names so that they do not break the line grammar.
 */
#include "fields/LayoutText.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "number/MessageQuote.h"

namespace {

// Longest name of a field or of a value, and longest quote of a bad token in a reason.
constexpr std::size_t LongestName = 64;
constexpr int LastBit = 63;

// '\r' is here so that lines ending in "\r\n" lose it when trimmed. '\n' is not, since Parse has
// already split there; Write tests for it separately.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Splits off the first blank-separated word of text.
std::string_view TakeWord(std::string_view& text) {
  // "  EN 0" gives "EN" and leaves " 0". Blank text gives an empty word, which IsFieldName and
  // ReadBits turn into a problem.
  text = Trimmed(text);
  std::size_t end = 0;
  while (end < text.size() && !IsBlank(text[end])) ++end;
  const std::string_view word = text.substr(0, end);
  text.remove_prefix(end);
  return word;
}

// A word of the line as a problem quotes it.
std::string QuotedWord(std::string_view text) { return Quoted(EchoOf(text, "...")); }

bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsFieldName(std::string_view name) {
  if (name.empty() || name.size() > LongestName || !IsNameStart(name.front())) return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return IsNameStart(c) || IsDigit(c); });
}

// A bit number: decimal digits only; nothing for any other text.
std::optional<int> ReadBit(std::string_view text) {
  // Four digits cannot overflow an int, yet "64" to "9999" are still read, so that ReadBits can
  // report them as outside the 64 bits.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int bit = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    bit = bit * 10 + (c - '0');
  }
  return bit;
}

// Returns -1 for a character that is no digit of the base: 'b' is 11 in base 16 but -1 in base 10.
int DigitOf(char c, int base) {
  int digit = -1;
  if (IsDigit(c)) digit = c - '0';
  if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
  return digit < base ? digit : -1;
}

// A value in decimal, 0x hexadecimal or 0b binary that fits 64 bits; nothing otherwise.
std::optional<std::uint64_t> ReadValue(std::string_view text) {
  int base = 10;
  // A bare "0x" stays decimal and then fails at the 'x'.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) base = 16;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'b' || text[1] == 'B')) base = 2;
  if (base != 10) text.remove_prefix(2);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  const auto unsignedBase = static_cast<std::uint64_t>(base);
  for (const char c : text) {
    const int digit = DigitOf(c, base);
    if (digit < 0) return std::nullopt;
    const auto digitValue = static_cast<std::uint64_t>(digit);
    // Tests before multiplying, as unsigned overflow would wrap unnoticed. After
    // 1844674407370955161 a digit 5 just reaches the 64-bit maximum, while for a 6 the limit drops
    // to 1844674407370955160 and the text is refused.
    if (value > (~std::uint64_t{0} - digitValue) / unsignedBase) return std::nullopt;
    value = value * unsignedBase + digitValue;
  }
  return value;
}

// The text on one line: runs of blanks and control characters become one space.
std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  // Starting as if after a blank drops leading blanks; at most one space can then remain at the
  // end.
  bool afterBlank = true;
  for (const char c : text) {
    // Without the cast, UTF-8 bytes above 127 would be negative where char is signed and would
    // count as blanks.
    const bool blank = static_cast<unsigned char>(c) <= 32 || c == 127;
    if (blank && afterBlank) continue;
    line += blank ? ' ' : c;
    afterBlank = blank;
  }
  if (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// Reads one line into the shared layout, which it holds by reference and which must outlive it.
struct TLineReader {
  TFieldLayout& Layout;
  int Line;

  void Problem(std::string reason) { Layout.Problems.push_back({Line, std::move(reason)}); }

  // The bits of a field as High and Low, or a problem and false.
  bool ReadBits(std::string_view text, const std::string& name, TField& field) {
    if (text.empty()) {
      Problem(name + " has no bits: write hi..lo or one bit number");
      return false;
    }
    const std::size_t dots = text.find("..");
    // Without "..", dots is npos, so the whole text is the high bit and low copies it: "5" becomes
    // 5..5.
    const std::optional<int> high = ReadBit(text.substr(0, dots));
    const std::optional<int> low =
        dots == std::string_view::npos ? high : ReadBit(text.substr(dots + 2));
    if (!high || !low) {
      Problem(QuotedWord(text) + " is not a bit range: write hi..lo or one bit number");
      return false;
    }
    // Mask shifts a 64-bit word by Low, so no field may get past here with a bit above 63.
    if (std::max(*high, *low) > LastBit) {
      Problem("bit " + std::to_string(std::max(*high, *low)) + " of " + name +
              " is outside the 64 bits 63..0");
      return false;
    }
    if (*high < *low) {
      Problem(std::string(text) + ": the high bit comes first, " + std::to_string(*low) + ".." +
              std::to_string(*high));
      return false;
    }
    field.High = *high;
    field.Low = *low;
    return true;
  }

  // Each pass takes one word off the text, so the loop ends even when words are refused. A bad
  // word costs only itself; the field and its other values stay.
  void ReadNamedValues(std::string_view text, TField& field) {
    while (!Trimmed(text).empty()) {
      const std::string_view word = TakeWord(text);
      const std::size_t equals = word.find('=');
      const std::optional<std::uint64_t> value =
          equals == std::string_view::npos ? std::nullopt : ReadValue(word.substr(0, equals));
      // "2=" has no name and is refused. A word without '=' has no value, so the test stops before
      // npos + 1 could wrap to 0.
      if (!value || equals + 1 >= word.size()) {
        Problem(QuotedWord(word) + " is not a named value: write VALUE=NAME, as 2=fast");
        continue;
      }
      // The shifted mask is the largest value the field holds: for 6..4 it is 0x70 >> 4 = 7, so 8
      // leaves a bit over and is dropped.
      if ((*value & ~(field.Mask() >> field.Low)) != 0) {
        Problem("the value " + std::string(word.substr(0, equals)) + " does not fit the " +
                (field.Width() == 1 ? std::string("one bit")
                                    : std::to_string(field.Width()) + " bits") +
                " of " + field.Name);
        continue;
      }
      field.Values.push_back({*value, std::string(word.substr(equals + 1))});
    }
  }

  // Flags the first earlier field that shares a bit or the name with this one.
  void CheckAgainstEarlier(const TField& field) {
    // Two separate loops, because the first field that overlaps and the first with the same name
    // may be different ones. Bits 6..4 (0x70) and bit 4 (0x10) share 0x10, so they overlap.
    for (const TField& earlier : Layout.Fields) {
      if ((earlier.Mask() & field.Mask()) != 0) {
        Problem(field.Name + " (" + field.BitsText() + ") overlaps " + earlier.Name + " (" +
                earlier.BitsText() + ") of line " + std::to_string(earlier.Line));
        break;
      }
    }
    for (const TField& earlier : Layout.Fields) {
      if (earlier.Name == field.Name) {
        Problem(field.Name + " is named on line " + std::to_string(earlier.Line) + " already");
        break;
      }
    }
  }

  void Read(std::string_view text) {
    text = Trimmed(text);
    if (text.empty() || text.front() == '#') return;
    // Only the first '|' divides the line; a later one is part of the named values.
    const std::size_t bar = text.find('|');
    std::string_view head = text.substr(0, bar);
    const std::string_view nameText = TakeWord(head);
    if (!IsFieldName(nameText)) {
      Problem(QuotedWord(nameText) +
              " is not a field name: a letter or _ first, then letters, "
              "digits and _, at most 64");
      return;
    }
    TField field;
    field.Name = std::string(nameText);
    field.Line = Line;
    // Returning here leaves the layout without this field, as it is appended only at the end.
    if (!ReadBits(TakeWord(head), field.Name, field)) return;
    field.Description = OneLine(head);
    if (bar != std::string_view::npos) ReadNamedValues(text.substr(bar + 1), field);
    // Must come before the field is appended, or it would be found to overlap itself.
    CheckAgainstEarlier(field);
    Layout.Fields.push_back(std::move(field));
  }
};

// Pads on the right; a text longer than width is kept whole.
std::string Padded(std::string text, std::size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

}  // namespace

TFieldLayout TLayoutText::Parse(const std::string& text) {
  TFieldLayout layout;
  std::string_view rest = text;
  for (int line = 1;; ++line) {
    // The piece after the last newline is read as well; when the text ends in a newline it is
    // empty and Read skips it.
    const std::size_t end = rest.find('\n');
    TLineReader{layout, line}.Read(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return layout;
}

// Writes only Fields: problems, and comment lines that Parse skipped, do not come back. The first
// pass finds the column widths that the second pads to.
std::string TLayoutText::Write(const TFieldLayout& layout) {
  std::size_t nameWidth = 0;
  std::size_t bitsWidth = 0;
  for (const TField& field : layout.Fields) {
    nameWidth = std::max(nameWidth, field.Name.size());
    bitsWidth = std::max(bitsWidth, field.BitsText().size());
  }
  std::string text;
  for (const TField& field : layout.Fields) {
    std::string line = Padded(field.Name, nameWidth) + "  " + Padded(field.BitsText(), bitsWidth);
    // A '|' would start the named values on reading back.
    std::string description = OneLine(field.Description);
    std::replace(description.begin(), description.end(), '|', '/');
    if (!description.empty()) line += "  " + description;
    if (!field.Values.empty()) {
      line += " |";
      for (const TNamedValue& named : field.Values) {
        std::string name = named.Name;
        // A blank would split the name into two words on reading back, so "very fast" is written
        // as "very_fast".
        for (char& c : name)
          if (IsBlank(c) || c == '\n') c = '_';
        // An empty name becomes "_", since Parse refuses a value with nothing after the '='.
        line += " " + std::to_string(named.Value) + "=" + (name.empty() ? "_" : name);
      }
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line + "\n";
  }
  return text;
}
