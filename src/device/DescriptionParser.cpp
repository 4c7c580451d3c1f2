#include "device/DescriptionParser.h"

#include <QHash>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

// How often, in tokens, the reader reports its progress.
constexpr int TokensPerProgress = 1 << 14;

// What an element is to the reader: a node of the model, a simple text of the node it is in,
// or a wrapper whose children belong to the node it is in.
struct TElement {
  enum TRole { Node, Text, Wrapper } Role;
  TNodeKind Kind = TNodeKind::Device;
  TTag Tag = TTag::Name;
};

const QHash<QStringView, TElement>& Elements() {
  static const QHash<QStringView, TElement> elements = [] {
    QHash<QStringView, TElement> all;
    const auto node = [&all](QStringView name, TNodeKind kind) {
      all.insert(name, {TElement::Node, kind, TTag::Name});
    };
    const auto text = [&all](QStringView name, TTag tag) {
      all.insert(name, {TElement::Text, TNodeKind::Device, tag});
    };
    node(u"peripheral", TNodeKind::Peripheral);
    node(u"cluster", TNodeKind::Cluster);
    node(u"register", TNodeKind::Register);
    node(u"field", TNodeKind::Field);
    node(u"enumeratedValues", TNodeKind::Enumeration);
    node(u"enumeratedValue", TNodeKind::EnumeratedValue);
    node(u"addressBlock", TNodeKind::AddressBlock);
    node(u"interrupt", TNodeKind::Interrupt);
    const QStringView wrappers[] = {u"peripherals", u"registers", u"fields", u"cpu"};
    for (const QStringView wrapper : wrappers)
      all.insert(wrapper, {TElement::Wrapper, TNodeKind::Device, TTag::Name});
    text(u"name", TTag::Name);
    text(u"description", TTag::Description);
    text(u"displayName", TTag::DisplayName);
    text(u"version", TTag::Version);
    text(u"vendor", TTag::Vendor);
    text(u"series", TTag::Series);
    text(u"width", TTag::Width);
    text(u"addressUnitBits", TTag::AddressUnitBits);
    text(u"endian", TTag::Endian);
    text(u"size", TTag::Size);
    text(u"access", TTag::Access);
    text(u"protection", TTag::Protection);
    text(u"resetValue", TTag::ResetValue);
    text(u"resetMask", TTag::ResetMask);
    text(u"dim", TTag::Dim);
    text(u"dimIncrement", TTag::DimIncrement);
    text(u"dimIndex", TTag::DimIndex);
    text(u"addressOffset", TTag::AddressOffset);
    text(u"baseAddress", TTag::BaseAddress);
    text(u"alternatePeripheral", TTag::AlternatePeripheral);
    text(u"alternateCluster", TTag::AlternateCluster);
    text(u"alternateGroup", TTag::AlternateGroup);
    text(u"alternateRegister", TTag::AlternateRegister);
    text(u"groupName", TTag::GroupName);
    text(u"prependToName", TTag::PrependToName);
    text(u"appendToName", TTag::AppendToName);
    text(u"headerStructName", TTag::HeaderStructName);
    text(u"dataType", TTag::DataType);
    text(u"modifiedWriteValues", TTag::ModifiedWriteValues);
    text(u"readAction", TTag::ReadAction);
    text(u"bitOffset", TTag::BitOffset);
    text(u"bitWidth", TTag::BitWidth);
    text(u"lsb", TTag::Lsb);
    text(u"msb", TTag::Msb);
    text(u"bitRange", TTag::BitRange);
    text(u"usage", TTag::Usage);
    text(u"value", TTag::Value);
    text(u"isDefault", TTag::IsDefault);
    text(u"offset", TTag::Offset);
    return all;
  }();
  return elements;
}

// Which nodes an element may appear in; anything else is passed over.
bool Belongs(TNodeKind child, TNodeKind parent) {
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

bool Forbidden(QChar c) {
  return c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
         c != QLatin1Char('\r');
}

class TParser {
 public:
  TParser(QIODevice* device, const std::string* text, qint64 size,
          const TDeviceReader::TProgress& progress)
      : Size_(size), Progress_(progress) {
    if (device != nullptr)
      Xml_.setDevice(device);
    else
      Xml_.addData(QByteArray::fromRawData(text->data(), static_cast<qsizetype>(text->size())));
  }

  TParsedDescription Parse() {
    bool sawDevice = false;
    while (Next()) {
      if (!Xml_.isStartElement()) continue;
      if (sawDevice || Xml_.name() != QLatin1String("device")) {
        Fail(sawDevice ? "The file holds more than one <device>"
                       : "The file is not a device description: it starts with <" +
                             Xml_.name().toString().toStdString() + ">");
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
  void Fail(const std::string& reason) {
    if (!Result_.Error.empty()) return;
    Result_.Error = reason;
    if (Xml_.lineNumber() > 0) Result_.Error += " (line " + std::to_string(Xml_.lineNumber()) + ")";
    Result_.Error += ".";
  }

  void FailOnXml() {
    const QString message = Xml_.errorString();
    // The reader's message would carry the character itself to a terminal.
    if (std::any_of(message.begin(), message.end(), Forbidden))
      Fail("The file holds a control character, which XML does not allow");
    else
      Fail(message.toStdString());
  }

  // The next token, keeping count of the depth; false at the end and on any error.
  bool Next() {
    if (!Result_.Error.empty()) return false;
    const QXmlStreamReader::TokenType token = Xml_.readNext();
    if (token == QXmlStreamReader::StartElement && ++Depth_ > TDeviceReader::MaximumDepth)
      Fail("Elements are nested more than " + std::to_string(TDeviceReader::MaximumDepth) +
           " deep");
    if (token == QXmlStreamReader::EndElement) --Depth_;
    // Entities are declared in a document type; refusing it refuses any entity expansion.
    if (token == QXmlStreamReader::DTD)
      Fail("The file declares a document type, which a device description has none of");
    if (token == QXmlStreamReader::EntityReference) Fail("The file refers to an entity");
    if (Xml_.hasError()) FailOnXml();
    if (Progress_ && ++Tokens_ % TokensPerProgress == 0 && Size_ > 0) {
      const qint64 read = Xml_.device() != nullptr ? Xml_.device()->pos() : Xml_.characterOffset();
      if (!Progress_(static_cast<int>(std::min<qint64>(100, read * 100 / Size_))))
        Fail("Reading stopped");
    }
    return Result_.Error.empty() && token != QXmlStreamReader::EndDocument;
  }

  // Reads the children of the element just started, into node, up to the element's end.
  void ReadChildren(int node) {
    const int depth = Depth_;
    while (Next()) {
      if (Xml_.isEndElement() && Depth_ < depth) return;
      if (!Xml_.isStartElement()) continue;
      const auto element = Elements().constFind(Xml_.name());
      const TNodeKind kind = Result_.Nodes[node].Kind;
      if (element == Elements().cend()) {
        Skip();
      } else if (element->Role == TElement::Wrapper) {
        ReadChildren(node);
      } else if (element->Role == TElement::Text) {
        // A cpu's name, a level below the device's own, is not the device's.
        const bool cpuName = kind == TNodeKind::Device && element->Tag == TTag::Name && Depth_ > 2;
        SetText(node, cpuName ? TTag::CpuName : element->Tag, Text());
      } else if (Belongs(element->Kind, kind)) {
        ReadNode(node, element->Kind);
      } else {
        Skip();
      }
    }
  }

  TNode NodeHere(TNodeKind kind, int parent) const {
    TNode node;
    node.Kind = kind;
    node.Parent = parent;
    node.Line = static_cast<int>(Xml_.lineNumber());
    return node;
  }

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
    const int node = static_cast<int>(Result_.Nodes.size());
    TNode created = NodeHere(kind, parent);
    created.DerivedFrom =
        Cut(Xml_.attributes().value(QLatin1String("derivedFrom")).toString()).toStdString();
    Result_.Nodes.push_back(std::move(created));
    Result_.Nodes[parent].Children.push_back(node);
    ReadChildren(node);
  }

  void Skip() {
    const int depth = Depth_;
    while (Next())
      if (Xml_.isEndElement() && Depth_ < depth) return;
  }

  static QString Cut(QString text) {
    if (text.size() > TDeviceReader::LongestText) text.truncate(TDeviceReader::LongestText);
    return text;
  }

  // The text of the element just started, up to its end, its white space simplified and
  // kept to about its first LongestText bytes (never cutting a character).
  std::string Text() {
    std::string text;
    const int depth = Depth_;
    while (Next()) {
      if (Xml_.isEndElement() && Depth_ < depth) break;
      if (Xml_.isCharacters() && text.size() < static_cast<std::size_t>(TDeviceReader::LongestText))
        Append(text, Xml_.text().left(TDeviceReader::LongestText));
    }
    return Simplified(text);
  }

  static void Append(std::string& text, QStringView chunk) {
    const bool ascii =
        std::all_of(chunk.begin(), chunk.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
      text += chunk.toUtf8().toStdString();
      return;
    }
    const std::size_t at = text.size();
    text.resize(at + static_cast<std::size_t>(chunk.size()));
    for (qsizetype i = 0; i < chunk.size(); ++i)
      text[at + static_cast<std::size_t>(i)] = static_cast<char>(chunk[i].unicode());
  }

  // White space runs as one space, none at either end; cut to LongestText bytes at the start
  // of a character.
  static std::string Simplified(const std::string& text) {
    std::string simple;
    simple.reserve(text.size());
    bool space = false;
    for (const char c : text) {
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        space = !simple.empty();
        continue;
      }
      if (space) simple += ' ';
      space = false;
      simple += c;
    }
    std::size_t cut = static_cast<std::size_t>(TDeviceReader::LongestText);
    if (simple.size() > cut) {
      while (cut > 0 && (static_cast<unsigned char>(simple[cut]) & 0xC0) == 0x80) --cut;
      simple.resize(cut);
    }
    return simple;
  }

  QXmlStreamReader Xml_;
  int Depth_ = 0;
  long long Tokens_ = 0;
  qint64 Size_;
  const TDeviceReader::TProgress& Progress_;
  TParsedDescription Result_;
};
}  // namespace

TParsedDescription ParseDescription(QIODevice* device, const std::string* text, qint64 size,
                                    const TDeviceReader::TProgress& progress) {
  return TParser(device, text, size, progress).Parse();
}
