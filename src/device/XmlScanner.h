#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The XML of a device description as a stream of start tags, end tags and texts, read from
// bytes in memory: the reader's own scanner, which keeps no more than the open elements' names
// and the text at hand. It checks well-formedness (matching tags, quoted attributes, one root
// element, valid UTF-8, only the characters XML allows, the five predefined entities and
// character references) and refuses a document type declaration, and with it any entity.
class TXmlScanner {
 public:
  enum TToken { StartElement, EndElement, Characters, EndDocument, Invalid };

  TXmlScanner(const char* data, std::size_t size);

  TToken Next();
  // The element's name, of the start or end tag just read.
  std::string_view Name() const { return Name_; }
  // The value of the start tag's attribute of that name; empty when it has none.
  std::string Attribute(std::string_view name) const;
  // The text just read, its references replaced.
  std::string_view Text() const { return Text_; }
  // Why the XML is not well-formed, once Next gave Invalid.
  const std::string& Error() const { return Error_; }
  // The line of the scanner's position, counted from 1.
  int Line();
  std::size_t Offset() const { return At_; }

 private:
  TToken Fail(std::string reason);
  bool ValidText(std::size_t from, std::size_t to);
  bool Decode(std::size_t from, std::size_t to, std::string& out);
  const char* Replaced(std::size_t from, std::size_t to, std::string& out,
                       std::size_t& where) const;
  TToken Markup();
  TToken StartTag();
  TToken EndTag();
  bool SkipPast(std::string_view end, const char* unclosed);

  const char* Data_;
  std::size_t Size_;
  std::size_t At_ = 0;
  std::size_t LineCountedTo_ = 0;
  int Line_ = 1;
  std::string_view Name_;
  std::string_view Text_;
  std::string TextBuffer_;
  std::vector<std::pair<std::string_view, std::string_view>> Attributes_;
  std::vector<std::string_view> Open_;
  bool PendingEnd_ = false;
  bool SeenRoot_ = false;
  std::string Error_;
};
