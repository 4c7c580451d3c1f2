/*
 * Splits XML held in memory into tokens, one per call of Next, which reads text itself and hands a
 * '<' to Markup, and from there to StartTag or EndTag. Open_ holds the names of the elements not
 * yet closed, and the document may end only when it is empty. Names, attribute values and texts
 * without references are views into the caller's bytes, while decoded text lives in TextBuffer_,
 * so a text must be used before the next call of Next. Failures go through Fail, and after the
 * first one Next gives nothing but Invalid.
 */
#include "device/XmlScanner.h"

#include <cstdint>
#include <cstring>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Bytes from 0x80 up pass undecoded, so that names may hold characters outside ASCII; StartTag
// checks the UTF-8 of an element's name afterwards.
bool IsNameStart(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool IsNameChar(unsigned char c) {
  return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// A character XML allows: tab, line feed, carriage return, and the rest from U+0020 without
// the surrogates and U+FFFE, U+FFFF.
bool IsXmlCharacter(std::uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Expects a character that IsXmlCharacter has accepted, since nothing here checks the range.
// U+00E9, for instance, takes the two-byte form: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The length of the UTF-8 sequence at data that encodes an XML character; 0 when it is none.
std::size_t Utf8Length(const unsigned char* data, std::size_t left) {
  // Reads the first byte unconditionally, so left must be at least 1.
  const unsigned char lead = data[0];
  std::size_t length = 0;
  std::uint32_t c = 0;
  if (lead < 0x80) return IsXmlCharacter(lead) ? 1 : 0;
  // C0 and C1 could only begin overlong forms, and leads above F4 only characters beyond U+10FFFF,
  // so they fall through to 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
  } else {
    return 0;
  }
  if (left < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((data[i] & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    c = c << 6 | (data[i] & 0x3F);
  }
  // Overlong forms encode a character in more bytes than it needs.
  const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
  return overlong || !IsXmlCharacter(c) ? 0 : length;
}
}  // namespace

// Keeps the pointer without copying, so the bytes must outlive the scanner and the views it gives
// out.
TXmlScanner::TXmlScanner(const char* data, std::size_t size) : Data_(data), Size_(size) {
  // A byte order mark, then an XML declaration, which names UTF-8 or nothing.
  if (Size_ >= 3 && std::memcmp(Data_, "\xEF\xBB\xBF", 3) == 0) At_ = 3;
}

// Counts only the newlines passed since the last call, so asking for the line often does not
// rescan the whole input.
int TXmlScanner::Line() {
  const std::size_t to = At_ < Size_ ? At_ : Size_;
  // A failure can move the position back, for example to the start of a declaration already
  // skipped; the count then begins again from the first line.
  if (to < LineCountedTo_) {
    LineCountedTo_ = 0;
    Line_ = 1;
  }
  for (const char* at = Data_ + LineCountedTo_;;) {
    const void* newline = std::memchr(at, '\n', static_cast<std::size_t>(Data_ + to - at));
    if (newline == nullptr) break;
    ++Line_;
    at = static_cast<const char*>(newline) + 1;
  }
  LineCountedTo_ = to;
  return Line_;
}

TXmlScanner::TToken TXmlScanner::Fail(std::string reason) {
  // The first reason is kept. A non-empty Error_ is also what stops Next, so reason must not be
  // empty.
  if (Error_.empty()) Error_ = std::move(reason);
  At_ = At_ < Size_ ? At_ : Size_;
  return Invalid;
}

// Text from..to holds only characters XML allows, in valid UTF-8.
bool TXmlScanner::ValidText(std::size_t from, std::size_t to) {
  const auto* data = reinterpret_cast<const unsigned char*>(Data_);
  for (std::size_t at = from; at < to;) {
    const unsigned char c = data[at];
    if (c >= 0x20 && c < 0x80) {
      ++at;
      continue;
    }
    // The length is bounded by to, so a sequence cut off by the end of the range is refused even
    // if its remaining bytes follow.
    const std::size_t length = Utf8Length(data + at, to - at);
    if (length == 0) {
      // Moves the position to the bad byte, so that Line and Offset point at it.
      At_ = at;
      Fail(c < 0x20 ? "The file holds a control character, which XML does not allow"
                    : "The file holds bytes that are not UTF-8");
      return false;
    }
    at += length;
  }
  return true;
}

// Wraps Replaced for the scanning methods: a failure becomes the scanner's error, positioned at
// the '&' of the faulty reference.
bool TXmlScanner::Decode(std::size_t from, std::size_t to, std::string& out) {
  std::size_t where = from;
  const char* reason = Replaced(from, to, out, where);
  if (reason == nullptr) return true;
  At_ = where;
  Fail(reason);
  return false;
}

// The text from..to with its references replaced, into out; the reason, and where, when a
// reference cannot be replaced.
const char* TXmlScanner::Replaced(std::size_t from, std::size_t to, std::string& out,
                                  std::size_t& where) const {
  out.clear();
  while (from < to) {
    const void* found = std::memchr(Data_ + from, '&', to - from);
    const std::size_t amp =
        found ? static_cast<std::size_t>(static_cast<const char*>(found) - Data_) : to;
    out.append(Data_ + from, amp - from);
    if (amp == to) break;
    // The search covers 12 bytes from the '&' on, so a stray '&' does not scan the rest of a long
    // text. The longest character, &#x10FFFF; takes 10.
    const void* semicolon = std::memchr(Data_ + amp, ';', std::min<std::size_t>(to - amp, 12));
    where = amp;
    if (semicolon == nullptr) return "A reference is not closed by ';'";
    const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(semicolon) - Data_);
    const std::string_view name(Data_ + amp + 1, end - amp - 1);
    if (name == "lt") {
      out += '<';
    } else if (name == "gt") {
      out += '>';
    } else if (name == "amp") {
      out += '&';
    } else if (name == "apos") {
      out += '\'';
    } else if (name == "quot") {
      out += '"';
    } else if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x';
      std::uint32_t c = 0;
      std::size_t digits = 0;
      // For &#x41; the name is #x41, so reading starts at index 2 and c goes from 4 to 0x41, the
      // letter A.
      for (std::size_t i = hex ? 2 : 1; i < name.size(); ++i, ++digits) {
        const char d = name[i];
        int value = -1;
        if (d >= '0' && d <= '9') value = d - '0';
        if (hex && d >= 'a' && d <= 'f') value = d - 'a' + 10;
        if (hex && d >= 'A' && d <= 'F') value = d - 'A' + 10;
        // Tested before the next digit is added, so c is at most 0x10FFFF when multiplied and
        // cannot overflow 32 bits. Clearing digits leads to the invalid reference error below.
        if (value < 0 || c > 0x10FFFF) {
          c = 0;
          digits = 0;
          break;
        }
        c = c * (hex ? 16 : 10) + static_cast<std::uint32_t>(value);
      }
      if (digits == 0 || !IsXmlCharacter(c))
        return c < 0x20 && digits > 0
                   ? "The file holds a control character, which XML does not allow"
                   : "Invalid character reference";
      AppendUtf8(out, c);
    } else {
      return "The file refers to an entity";
    }
    from = end + 1;
  }
  return nullptr;
}

// Expects At_ to be past the opening mark already, so that the dashes of "<!-->" do not count as
// its end too. On success the position is just after end, and the text skipped has been validated.
bool TXmlScanner::SkipPast(std::string_view end, const char* unclosed) {
  const std::string_view rest(Data_ + At_, Size_ - At_);
  const std::size_t found = rest.find(end);
  if (found == std::string_view::npos) {
    At_ = Size_;
    Fail(unclosed);
    return false;
  }
  const std::size_t stop = At_ + found;
  if (!ValidText(At_, stop)) return false;
  At_ = stop + end.size();
  return true;
}

TXmlScanner::TToken TXmlScanner::Next() {
  // An error is final: the position is not advanced again, so Line keeps telling where it
  // happened.
  if (!Error_.empty()) return Invalid;
  // An element closed by "/>" gives its end here, one call after its start. Name_ still holds its
  // name, as no markup was read between.
  if (PendingEnd_) {
    PendingEnd_ = false;
    Open_.pop_back();
    return EndElement;
  }
  while (At_ < Size_) {
    if (Data_[At_] == '<') {
      // Comments, processing instructions and empty CDATA sections give no text.
      const TToken token = Markup();
      // Markup returns an empty text for what the caller need not see, and the loop goes on to the
      // next token.
      if (token == Characters && Text_.empty()) continue;
      return token;
    }
    const void* found = std::memchr(Data_ + At_, '<', Size_ - At_);
    const std::size_t end =
        found ? static_cast<std::size_t>(static_cast<const char*>(found) - Data_) : Size_;
    const std::size_t start = At_;
    if (!ValidText(start, end)) return Invalid;
    // Outside the root element only white space may stand, and it is dropped without a token.
    if (Open_.empty()) {
      for (std::size_t at = start; at < end; ++at)
        if (!IsSpace(Data_[at])) {
          At_ = at;
          return Fail(SeenRoot_ ? "Extra content at the end of the document"
                                : "Start tag expected");
        }
      At_ = end;
      continue;
    }
    // Without a reference the text needs no copy and stays a view into the input.
    if (std::memchr(Data_ + start, '&', end - start) == nullptr) {
      Text_ = std::string_view(Data_ + start, end - start);
    } else {
      if (!Decode(start, end, TextBuffer_)) return Invalid;
      Text_ = TextBuffer_;
    }
    At_ = end;
    return Characters;
  }
  if (!Open_.empty()) return Fail("Premature end of document");
  if (!SeenRoot_) return Fail("Premature end of document: there is no element");
  // Nothing changes here, so further calls give EndDocument again.
  return EndDocument;
}

// What follows a '<': a tag, a comment, a processing instruction, a CDATA section or a
// document type; an empty text for markup that gives nothing to the reader.
TXmlScanner::TToken TXmlScanner::Markup() {
  const std::string_view rest(Data_ + At_, Size_ - At_);
  if (rest.substr(0, 4) == "<!--") {
    At_ += 4;
    Text_ = {};
    return SkipPast("-->", "A comment is not closed") ? Characters : Invalid;
  }
  if (rest.substr(0, 2) == "<?") {
    // A declaration counts only at the start of the input: At_ is 0 there, or 3 after a byte order
    // mark.
    const bool declaration = rest.substr(0, 6) == "<?xml " && At_ <= 3;
    const std::size_t start = At_;
    At_ += 2;
    if (!SkipPast("?>", "A processing instruction is not closed")) return Invalid;
    if (declaration) {
      const std::string_view head(Data_ + start, At_ - start);
      const std::size_t encoding = head.find("encoding");
      if (encoding != std::string_view::npos) {
        // "encoding" is 8 characters long, and the 12 after it have room for the equals sign, the
        // quotes and either accepted name, in any letter case.
        std::string named(head.substr(encoding + 8, 12));
        for (char& c : named) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (named.find("utf-8") == std::string::npos &&
            named.find("us-ascii") == std::string::npos) {
          At_ = start;
          return Fail("The file is not in UTF-8, the one encoding read");
        }
      }
    }
    Text_ = {};
    return Characters;
  }
  if (rest.substr(0, 9) == "<![CDATA[") {
    // A CDATA section is text, which cannot stand outside the root element.
    if (Open_.empty()) return Fail("Start tag expected");
    At_ += 9;
    const std::size_t start = At_;
    if (!SkipPast("]]>", "A CDATA section is not closed")) return Invalid;
    // Leaves out the three characters of "]]>". References are not replaced, so an '&' in the
    // section stays as it is.
    Text_ = std::string_view(Data_ + start, At_ - 3 - start);
    return Characters;
  }
  if (rest.substr(0, 2) == "<!")
    return Fail(rest.substr(0, 9) == "<!DOCTYPE"
                    ? "The file declares a document type, which a device description has none of"
                    : "Markup that XML does not know");
  if (rest.substr(0, 2) == "</") return EndTag();
  return StartTag();
}

// Works on a local position, at, and sets At_ from it before reporting most errors, so that they
// point at the place reached in the tag.
TXmlScanner::TToken TXmlScanner::StartTag() {
  if (Open_.empty() && SeenRoot_) return Fail("Extra content at the end of the document");
  std::size_t at = At_ + 1;
  const std::size_t nameStart = at;
  if (at >= Size_ || !IsNameStart(static_cast<unsigned char>(Data_[at])))
    return Fail("A tag has no name");
  while (at < Size_ && IsNameChar(static_cast<unsigned char>(Data_[at]))) ++at;
  Name_ = std::string_view(Data_ + nameStart, at - nameStart);
  if (!ValidText(nameStart, at)) return Invalid;
  // The attributes stay readable through Attribute until the next start tag clears them.
  Attributes_.clear();
  while (true) {
    const std::size_t before = at;
    while (at < Size_ && IsSpace(Data_[at])) ++at;
    if (at >= Size_) {
      At_ = at;
      return Fail("Premature end of document");
    }
    if (Data_[at] == '>' || (Data_[at] == '/' && at + 1 < Size_ && Data_[at + 1] == '>')) {
      PendingEnd_ = Data_[at] == '/';
      At_ = at + (PendingEnd_ ? 2 : 1);
      break;
    }
    // When at has not moved since before, no white space preceded this attribute, so a="1"b="2" is
    // refused.
    if (at == before || !IsNameStart(static_cast<unsigned char>(Data_[at]))) {
      At_ = at;
      return Fail("A tag's attribute is not well-formed");
    }
    const std::size_t attributeStart = at;
    while (at < Size_ && IsNameChar(static_cast<unsigned char>(Data_[at]))) ++at;
    const std::string_view attribute(Data_ + attributeStart, at - attributeStart);
    while (at < Size_ && IsSpace(Data_[at])) ++at;
    if (at >= Size_ || Data_[at] != '=') {
      At_ = at;
      return Fail("An attribute has no value");
    }
    ++at;
    while (at < Size_ && IsSpace(Data_[at])) ++at;
    if (at >= Size_ || (Data_[at] != '"' && Data_[at] != '\'')) {
      At_ = at;
      return Fail("An attribute's value is not quoted");
    }
    const char quote = Data_[at++];
    // Looks for the same quote that opened the value, so the other kind may appear inside it.
    const void* close = std::memchr(Data_ + at, quote, Size_ - at);
    if (close == nullptr) {
      At_ = at;
      return Fail("Premature end of document");
    }
    const std::size_t valueEnd = static_cast<std::size_t>(static_cast<const char*>(close) - Data_);
    if (std::memchr(Data_ + at, '<', valueEnd - at) != nullptr) {
      At_ = at;
      return Fail("An attribute's value holds '<'");
    }
    if (!ValidText(at, valueEnd)) return Invalid;
    // A value's references are checked here, so that Attribute can replace them.
    if (std::memchr(Data_ + at, '&', valueEnd - at) != nullptr &&
        !Decode(at, valueEnd, TextBuffer_))
      return Invalid;
    for (const auto& [name, value] : Attributes_)
      if (name == attribute) {
        At_ = attributeStart;
        return Fail("An attribute is given twice");
      }
    Attributes_.emplace_back(attribute, std::string_view(Data_ + at, valueEnd - at));
    at = valueEnd + 1;
  }
  // Pushed for a "/>" element as well, because Next pops it when it gives the pending end.
  Open_.push_back(Name_);
  SeenRoot_ = true;
  return StartElement;
}

std::string TXmlScanner::Attribute(std::string_view name) const {
  for (const auto& [own, value] : Attributes_)
    if (own == name) {
      if (value.find('&') == std::string_view::npos) return std::string(value);
      std::string decoded;
      std::size_t where = 0;
      // Replaced works with offsets into Data_, which the value's view yields because it points
      // into the same bytes.
      const std::size_t from = static_cast<std::size_t>(value.data() - Data_);
      // The result needs no check: StartTag has already decoded this value once and would have
      // refused the tag.
      Replaced(from, from + value.size(), decoded, where);
      return decoded;
    }
  return {};
}

TXmlScanner::TToken TXmlScanner::EndTag() {
  std::size_t at = At_ + 2;
  const std::size_t nameStart = at;
  while (at < Size_ && IsNameChar(static_cast<unsigned char>(Data_[at]))) ++at;
  const std::string_view name(Data_ + nameStart, at - nameStart);
  while (at < Size_ && IsSpace(Data_[at])) ++at;
  if (at >= Size_) {
    At_ = at;
    return Fail("Premature end of document");
  }
  if (Data_[at] != '>') {
    At_ = at;
    return Fail("An end tag is not well-formed");
  }
  // Only the innermost open element may close, so in <a><b></a> the end tag a meets b and fails.
  // An empty name fails too, as no open element has one.
  if (Open_.empty() || Open_.back() != name) {
    At_ = nameStart;
    return Fail("Opening and ending tag mismatch");
  }
  Open_.pop_back();
  Name_ = name;
  At_ = at + 1;
  return EndElement;
}
