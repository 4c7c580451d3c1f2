/*
 * Builds a flat list of nodes from the scanner's tokens in one forward pass. Parse finds the root
 * and hands it to ReadChildren, which looks each element up in a table and then stores a text,
 * opens a child node through ReadNode, goes on inside a wrapper with the same node, or skips the
 * element with all it holds. The reading methods share one current token and one depth count, both
 * moved only by Next, and each must consume its element up to the matching end. The first error
 * makes Next return false from then on, which unwinds every loop and recursion.
 */
#include "device/DescriptionParser.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "device/XmlScanner.h"

namespace {

// How often, in tokens, the reader reports its progress.
constexpr int TokensPerProgress = 1 << 14;

// What an element is to the reader: a node of the model, a simple text of the node it is in,
// or a wrapper whose children belong to the node it is in.
struct TElement {
  // Decides which of the other members counts: Kind for a Node, Tag for a Text, neither for a
  // Wrapper, where both are mere fillers.
  enum TRole { Node, Text, Wrapper } Role;
  TNodeKind Kind = TNodeKind::Device;
  TTag Tag = TTag::Name;
};

// Built on the first call and shared afterwards. The string_view keys may outlive the building
// because they point at string literals.
const std::unordered_map<std::string_view, TElement>& Elements() {
  static const std::unordered_map<std::string_view, TElement> elements = [] {
    std::unordered_map<std::string_view, TElement> all;
    const auto node = [&all](std::string_view name, TNodeKind kind) {
      all.emplace(name, TElement{TElement::Node, kind, TTag::Name});
    };
    const auto text = [&all](std::string_view name, TTag tag) {
      all.emplace(name, TElement{TElement::Text, TNodeKind::Device, tag});
    };
    node("peripheral", TNodeKind::Peripheral);
    node("cluster", TNodeKind::Cluster);
    node("register", TNodeKind::Register);
    node("field", TNodeKind::Field);
    node("enumeratedValues", TNodeKind::Enumeration);
    node("enumeratedValue", TNodeKind::EnumeratedValue);
    node("addressBlock", TNodeKind::AddressBlock);
    node("interrupt", TNodeKind::Interrupt);
    // These get no node of their own, so a register inside "registers" becomes a child of the
    // peripheral itself, and the endian of a "cpu" becomes a text of the device.
    for (const std::string_view wrapper : {"peripherals", "registers", "fields", "cpu"})
      all.emplace(wrapper, TElement{TElement::Wrapper, TNodeKind::Device, TTag::Name});
    text("name", TTag::Name);
    text("description", TTag::Description);
    text("displayName", TTag::DisplayName);
    text("version", TTag::Version);
    text("vendor", TTag::Vendor);
    text("series", TTag::Series);
    text("width", TTag::Width);
    text("addressUnitBits", TTag::AddressUnitBits);
    text("endian", TTag::Endian);
    text("size", TTag::Size);
    text("access", TTag::Access);
    text("protection", TTag::Protection);
    text("resetValue", TTag::ResetValue);
    text("resetMask", TTag::ResetMask);
    text("dim", TTag::Dim);
    text("dimIncrement", TTag::DimIncrement);
    text("dimIndex", TTag::DimIndex);
    text("addressOffset", TTag::AddressOffset);
    text("baseAddress", TTag::BaseAddress);
    text("alternatePeripheral", TTag::AlternatePeripheral);
    text("alternateCluster", TTag::AlternateCluster);
    text("alternateGroup", TTag::AlternateGroup);
    text("alternateRegister", TTag::AlternateRegister);
    text("groupName", TTag::GroupName);
    text("prependToName", TTag::PrependToName);
    text("appendToName", TTag::AppendToName);
    text("headerStructName", TTag::HeaderStructName);
    text("dataType", TTag::DataType);
    text("modifiedWriteValues", TTag::ModifiedWriteValues);
    text("readAction", TTag::ReadAction);
    text("bitOffset", TTag::BitOffset);
    text("bitWidth", TTag::BitWidth);
    text("lsb", TTag::Lsb);
    text("msb", TTag::Msb);
    text("bitRange", TTag::BitRange);
    text("usage", TTag::Usage);
    text("value", TTag::Value);
    text("isDefault", TTag::IsDefault);
    text("offset", TTag::Offset);
    return all;
  }();
  return elements;
}

// Which nodes an element may appear in; anything else is passed over.
bool Belongs(TNodeKind child, TNodeKind parent) {
  // Parent is the nearest node, not the nearest element, since wrappers leave the current node
  // unchanged. Clusters may hold clusters, which is the one way a kind nests in itself.
  switch (child) {
    case TNodeKind::Peripheral:
      return parent == TNodeKind::Device;
    case TNodeKind::Cluster:
    case TNodeKind::Register:
      return parent == TNodeKind::Peripheral || parent == TNodeKind::Cluster;
    case TNodeKind::Field:
      return parent == TNodeKind::Register;
    case TNodeKind::Enumeration:
      return parent == TNodeKind::Field;
    case TNodeKind::EnumeratedValue:
      return parent == TNodeKind::Enumeration;
    case TNodeKind::AddressBlock:
    case TNodeKind::Interrupt:
      return parent == TNodeKind::Peripheral;
    case TNodeKind::Device:
      return false;
  }
  return false;
}

class TParser {
 public:
  TParser(const char* data, std::size_t size, const TDeviceReader::TProgress& progress,
          const TPeripheralRead& onPeripheral)
      : Xml_(data, size), Size_(size), Progress_(progress), OnPeripheral_(onPeripheral) {}

  // Runs once per parser, as the result is moved out at the end. Reading goes on after the first
  // device closes, so a second root or broken XML behind it still fails the whole description. On
  // failure the nodes are dropped and only Error is left.
  TParsedDescription Parse() {
    bool sawDevice = false;
    while (Next()) {
      if (Token_ != TXmlScanner::StartElement) continue;
      if (sawDevice || Xml_.Name() != "device") {
        Fail(sawDevice ? "The file holds more than one <device>"
                       : "The file is not a device description: it starts with <" +
                             std::string(Xml_.Name().substr(0, 64)) + ">");
        break;
      }
      sawDevice = true;
      Result_.Nodes.push_back(NodeHere(TNodeKind::Device, -1));
      ReadChildren(0);
    }
    if (Result_.Error.empty() && !sawDevice) Fail("The file holds no <device>");
    if (!Result_.Error.empty()) Result_.Nodes.clear();
    return std::move(Result_);
  }

 private:
  // The first reason stands; later calls while the reading unwinds cannot replace it.
  void Fail(const std::string& reason) {
    if (!Result_.Error.empty()) return;
    Result_.Error = reason + " (line " + std::to_string(Xml_.Line()) + ").";
  }

  // The next token, keeping count of the depth; false at the end and on any error.
  bool Next() {
    if (!Result_.Error.empty()) return false;
    Token_ = Xml_.Next();
    // The depth counts the element just started, so the root is at 1. The limit also bounds the
    // recursion of ReadChildren and ReadNode, and so the stack a deeply nested file can use.
    if (Token_ == TXmlScanner::StartElement && ++Depth_ > TDeviceReader::MaximumDepth)
      Fail("Elements are nested more than " + std::to_string(TDeviceReader::MaximumDepth) +
           " deep");
    if (Token_ == TXmlScanner::EndElement) --Depth_;
    if (Token_ == TXmlScanner::Invalid) Fail(Xml_.Error());
    // Tokens are counted only when someone listens. The callback gets a percentage from 0 to 100,
    // and its returning false ends the reading as an error.
    if (Progress_ && ++Tokens_ % TokensPerProgress == 0 && Size_ > 0) {
      const std::size_t read = Xml_.Offset();
      if (!Progress_(static_cast<int>(std::min<std::size_t>(100, read * 100 / Size_))))
        Fail("Reading stopped");
    }
    return Result_.Error.empty() && Token_ != TXmlScanner::EndDocument;
  }

  // Reads the children of the element just started, into node, up to the element's end.
  void ReadChildren(int node) {
    // The depth of the started element itself. Its own end tag brings Depth_ one below this, while
    // the ends of elements inside it do not.
    const int depth = Depth_;
    while (Next()) {
      if (Token_ == TXmlScanner::EndElement && Depth_ < depth) return;
      if (Token_ != TXmlScanner::StartElement) continue;
      const auto element = Elements().find(Xml_.Name());
      // Copied rather than held by reference: reading a child appends to Nodes, which may move
      // every node.
      const TNodeKind kind = Result_.Nodes[node].Kind;
      if (element == Elements().end()) {
        Skip();
      } else if (element->second.Role == TElement::Wrapper) {
        ReadChildren(node);
      } else if (element->second.Role == TElement::Text) {
        // A cpu's name, a level below the device's own, is not the device's.
        const bool cpuName =
            kind == TNodeKind::Device && element->second.Tag == TTag::Name && Depth_ > 2;
        // With the device at depth 1, its own name is at 2 and the name inside "cpu" at 3. Without
        // the distinction the later of the two would overwrite the other, as SetText keeps one
        // text per tag.
        SetText(node, cpuName ? TTag::CpuName : element->second.Tag, Text());
      } else if (Belongs(element->second.Kind, kind)) {
        ReadNode(node, element->second.Kind);
      } else {
        Skip();
      }
    }
  }

  TNode NodeHere(TNodeKind kind, int parent) {
    TNode node;
    node.Kind = kind;
    node.Parent = parent;
    node.Line = Xml_.Line();
    return node;
  }

  // A repeated element replaces the earlier text, so a tag occurs at most once in a node.
  void SetText(int node, TTag tag, std::string text) {
    auto& texts = Result_.Nodes[node].Texts;
    for (auto& [own, value] : texts)
      if (own == tag) {
        value = std::move(text);
        return;
      }
    texts.emplace_back(tag, std::move(text));
  }

  void ReadNode(int parent, TNodeKind kind) {
    // The node is appended before its children are read, so a parent's index is lower than its
    // children's and a whole subtree fills the end of the list. An index is kept instead of a
    // reference because the list may move as it grows.
    const int node = static_cast<int>(Result_.Nodes.size());
    TNode created = NodeHere(kind, parent);
    // Taken while the start tag is still the current token; ReadChildren moves past it.
    created.DerivedFrom = Simplified(Xml_.Attribute("derivedFrom"));
    Result_.Nodes.push_back(std::move(created));
    Result_.Nodes[parent].Children.push_back(node);
    ReadChildren(node);
    // Not reached after an error, so the listener never hears a peripheral that was cut short.
    if (kind == TNodeKind::Peripheral && OnPeripheral_ && Result_.Error.empty() &&
        OnPeripheral_(Result_.Nodes, node, Xml_.Offset())) {
      // Everything from this index on belongs to the peripheral, so shortening the list removes it
      // with all its descendants. The parent's last child is this same peripheral and must go too,
      // or its index would point at the next one read.
      Result_.Nodes.resize(static_cast<std::size_t>(node));
      Result_.Nodes[parent].Children.pop_back();
    }
  }

  void Skip() {
    const int depth = Depth_;
    while (Next())
      if (Token_ == TXmlScanner::EndElement && Depth_ < depth) return;
  }

  // The text of the element just started, up to its end, its white space simplified and
  // kept to about its first LongestText bytes (never cutting a character).
  std::string Text() {
    // Characters of elements nested inside count as well: "a<b>x</b>c" gives "axc". Once enough is
    // kept, the rest is still read, because the tokens must be consumed up to the end tag.
    std::string text;
    const int depth = Depth_;
    while (Next()) {
      if (Token_ == TXmlScanner::EndElement && Depth_ < depth) break;
      if (Token_ == TXmlScanner::Characters && text.size() <= LongestKept)
        text.append(Xml_.Text().substr(0, LongestKept + 1 - text.size()));
    }
    return Simplified(text);
  }

  // White space runs as one space, none at either end; cut to LongestText bytes at the start
  // of a character.
  static std::string Simplified(const std::string& text) {
    std::string simple;
    simple.reserve(text.size());
    bool space = false;
    for (const char c : text) {
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        // A space is only noted here and written before the next other character, so one at the
        // end is never written and one at the start is never noted.
        space = !simple.empty();
        continue;
      }
      if (space) simple += ' ';
      space = false;
      simple += c;
    }
    std::size_t cut = static_cast<std::size_t>(TDeviceReader::LongestText);
    // The byte at cut is the first one dropped. While it is a UTF-8 continuation byte (10xxxxxx)
    // the cut moves back, so a character straddling the limit goes as a whole.
    if (simple.size() > cut) {
      while (cut > 0 && (static_cast<unsigned char>(simple[cut]) & 0xC0) == 0x80) --cut;
      simple.resize(cut);
    }
    return simple;
  }

  // Enough of a text to give LongestText bytes once its white space is simplified... mostly:
  // a text of more spaces than that is cut shorter, which no real description has.
  static constexpr std::size_t LongestKept = 2 * TDeviceReader::LongestText;

  TXmlScanner Xml_;
  TXmlScanner::TToken Token_ = TXmlScanner::EndDocument;
  int Depth_ = 0;
  long long Tokens_ = 0;
  std::size_t Size_;
  // Both callbacks are held by reference and must outlive the parser; ParseDescription ensures it
  // by using the parser up within its own call.
  const TDeviceReader::TProgress& Progress_;
  const TPeripheralRead& OnPeripheral_;
  TParsedDescription Result_;
};
}  // namespace

TParsedDescription ParseDescription(const char* data, std::size_t size,
                                    const TDeviceReader::TProgress& progress,
                                    const TPeripheralRead& onPeripheral) {
  return TParser(data, size, progress, onPeripheral).Parse();
}
