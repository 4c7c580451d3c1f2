#include "device/DeviceReader.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string_view>

#include "device/DescriptionNodes.h"
#include "device/DescriptionNumber.h"
#include "device/DescriptionParser.h"

namespace {

// What a level passes down to the levels it holds, each of which may give its own.
struct TInherited {
  int Size = 32;
  std::string Access;
  std::string Protection;
  std::uint64_t ResetValue = 0;
  std::uint64_t ResetMask = ~std::uint64_t{0};
};

// An element given once or as an array: its element names and how far apart they lie.
struct TArray {
  std::vector<std::string> Indices{std::string()};
  std::uint64_t Increment = 0;
  bool Bracketed = false;
  std::string BaseName;

  std::string Named(const std::string& text, std::size_t element) const {
    std::string named = text;
    const std::string& index = Indices[element];
    const std::size_t bracket = named.find("[%s]");
    if (bracket != std::string::npos) named.replace(bracket, 4, "[" + index + "]");
    for (std::size_t mark = named.find("%s"); mark != std::string::npos;
         mark = named.find("%s", mark + index.size()))
      named.replace(mark, 2, index);
    return named;
  }
};

// The format's own spelling of an access, which vendors also write in other letter cases
// ("read-writeonce"); empty for a word it does not know.
std::string AccessWord(const std::string& word) {
  for (const char* known : {"read-only", "write-only", "read-write", "writeOnce", "read-writeOnce"})
    if (word.size() == std::char_traits<char>::length(known) &&
        std::equal(word.begin(), word.end(), known, [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) ==
                 std::tolower(static_cast<unsigned char>(b));
        }))
      return known;
  return {};
}

std::vector<std::string> IndexList(const std::string& text) {
  std::vector<std::string> indices;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    std::string index = text.substr(start, comma - start);
    while (!index.empty() && index.front() == ' ') index.erase(index.begin());
    while (!index.empty() && index.back() == ' ') index.pop_back();
    // An empty index would name an element as its array's bare name, or nothing.
    if (!index.empty()) indices.push_back(index);
    start = comma + 1;
  }
  return indices;
}

class TExpansion {
 public:
  explicit TExpansion(TDevice& device) : Device_(device) {}

  // One peripheral (an element of each, for an array) at the end of the device's list.
  void Peripheral(const std::vector<TNode>& nodes, int peripheral) {
    Nodes_ = &nodes;
    ExpandPeripheral(nodes[static_cast<std::size_t>(peripheral)], Inherit(TInherited{}, nodes[0]));
  }

  // The device's own texts, and the peripherals still among the nodes.
  void Expand(const std::vector<TNode>& nodes) {
    Nodes_ = &nodes;
    const TNode& root = nodes[0];
    Device_.Name = root.TextOr(TTag::Name);
    Device_.Vendor = root.TextOr(TTag::Vendor);
    Device_.Version = root.TextOr(TTag::Version);
    Device_.Description = root.TextOr(TTag::Description);
    Device_.Series = root.TextOr(TTag::Series);
    Device_.CpuName = root.TextOr(TTag::CpuName);
    Device_.Endian = root.TextOr(TTag::Endian) == "big" ? TByteOrder::Big : TByteOrder::Little;
    Device_.AddressUnitBits = static_cast<int>(Number(root, TTag::AddressUnitBits, 8, 64));
    Device_.Width = static_cast<int>(Number(root, TTag::Width, 32, 64));
    const TInherited inherited = Inherit(TInherited{}, root);
    for (const int child : root.Children) {
      ExpandPeripheral(nodes[static_cast<std::size_t>(child)], inherited);
      if (AfterEach) AfterEach();
    }
  }

  // Heard after each peripheral of Expand.
  std::function<void()> AfterEach;

 private:
  void Problem(const TNode& node, std::string reason) {
    Device_.Problems.push_back({node.Line, std::move(reason)});
  }

  std::string NameOf(const TNode& node) const {
    const std::string name = node.TextOr(TTag::Name);
    return name.empty() ? "an element without a name" : name;
  }

  // A number of the node's; otherwise when it gives none, or one that is no number or larger
  // than largest, which is a problem.
  std::uint64_t Number(const TNode& node, TTag tag, std::uint64_t otherwise,
                       std::uint64_t largest = ~std::uint64_t{0}) {
    const std::string* text = node.Text(tag);
    if (text == nullptr) return otherwise;
    const std::optional<std::uint64_t> number = DescriptionNumber(*text);
    if (!number || *number > largest) {
      Problem(node, NameOf(node) + ": \"" + *text + "\" is not a number the format allows here");
      return otherwise;
    }
    return *number;
  }

  TInherited Inherit(TInherited inherited, const TNode& node) {
    const std::uint64_t size = Number(node, TTag::Size, static_cast<std::uint64_t>(inherited.Size));
    if (size >= 1 && size <= 64)
      inherited.Size = static_cast<int>(size);
    else
      Problem(node, NameOf(node) + ": a size of " + std::to_string(size) +
                        " bits is none that a value of 1 to 64 bits has");
    inherited.Access = Access(node, inherited.Access);
    inherited.Protection = node.TextOr(TTag::Protection, inherited.Protection);
    inherited.ResetValue = Number(node, TTag::ResetValue, inherited.ResetValue);
    inherited.ResetMask = Number(node, TTag::ResetMask, inherited.ResetMask);
    return inherited;
  }

  std::string Access(const TNode& node, const std::string& otherwise) {
    const std::string* access = node.Text(TTag::Access);
    if (access == nullptr) return otherwise;
    const std::string word = AccessWord(*access);
    if (!word.empty()) return word;
    Problem(node, NameOf(node) + ": \"" + *access + "\" is not an access the format knows");
    return otherwise;
  }

  // False when the array is refused, which is a problem.
  bool ArrayOf(const TNode& node, TArray& array) {
    const std::string* dim = node.Text(TTag::Dim);
    const std::string name = node.TextOr(TTag::Name);
    array.Bracketed = name.find("[%s]") != std::string::npos;
    if (dim == nullptr) {
      if (name.find("%s") != std::string::npos)
        Problem(node, name + " is named as an array but has no dim");
      return true;
    }
    const std::optional<std::uint64_t> count = DescriptionNumber(*dim);
    if (!count || *count == 0) {
      Problem(node, name + ": the dim \"" + *dim + "\" is not a count of elements");
      return false;
    }
    if (*count > static_cast<std::uint64_t>(TDeviceReader::LargestArray)) {
      Problem(node, name + ": an array of " + std::to_string(*count) + " elements, more than " +
                        std::to_string(TDeviceReader::LargestArray) + ", is left out");
      return false;
    }
    if (name.find("%s") == std::string::npos) {
      Problem(node, name + " is an array but its name has no %s");
      return false;
    }
    array.Increment = Number(node, TTag::DimIncrement, 0);
    array.BaseName = array.Bracketed ? name.substr(0, name.find("[%s]")) : std::string();
    array.Indices.clear();
    const std::string index = node.TextOr(TTag::DimIndex);
    const std::size_t dash = index.find('-');
    if (!index.empty() && index.find(',') == std::string::npos && dash != std::string::npos) {
      const std::optional<std::uint64_t> first = DescriptionNumber(index.substr(0, dash));
      const std::optional<std::uint64_t> last = DescriptionNumber(index.substr(dash + 1));
      if (first && last && *last >= *first && *last - *first + 1 == *count)
        for (std::uint64_t i = *first; i <= *last; ++i) array.Indices.push_back(std::to_string(i));
    } else if (!index.empty()) {
      array.Indices = IndexList(index);
    }
    if (array.Indices.size() != *count) {
      if (!index.empty())
        Problem(node, name + ": the dimIndex \"" + index + "\" does not give " +
                          std::to_string(*count) + " indices; they are counted from 0");
      array.Indices.clear();
      for (std::uint64_t i = 0; i < *count; ++i) array.Indices.push_back(std::to_string(i));
    }
    return true;
  }

  // A peripheral, cluster, register or field without a name cannot be named by anyone.
  bool Named(const TNode& node, const char* what) {
    if (!node.TextOr(TTag::Name).empty()) return true;
    Problem(node, std::string("A ") + what + " without a name is left out");
    return false;
  }

  void ExpandPeripheral(const TNode& node, const TInherited& outer) {
    TArray array;
    if (!Named(node, "peripheral") || !ArrayOf(node, array)) return;
    const std::uint64_t base = Number(node, TTag::BaseAddress, 0);
    if (node.Text(TTag::BaseAddress) == nullptr)
      Problem(node, NameOf(node) + " gives no base address; 0 is taken");
    const TInherited inherited = Inherit(outer, node);
    for (std::size_t element = 0; element < array.Indices.size(); ++element) {
      TDevicePeripheral peripheral;
      peripheral.Name = array.Named(node.TextOr(TTag::Name), element);
      peripheral.Description = array.Named(node.TextOr(TTag::Description), element);
      peripheral.GroupName = node.TextOr(TTag::GroupName);
      peripheral.Version = node.TextOr(TTag::Version);
      peripheral.PrependToName = node.TextOr(TTag::PrependToName);
      peripheral.AppendToName = node.TextOr(TTag::AppendToName);
      peripheral.HeaderStructName = node.TextOr(TTag::HeaderStructName);
      peripheral.DerivedFrom = node.DerivedFrom;
      peripheral.AlternatePeripheral = node.TextOr(TTag::AlternatePeripheral);
      peripheral.BaseAddress = base + element * array.Increment;
      peripheral.Line = node.Line;
      for (const int child : node.Children) {
        const TNode& part = (*Nodes_)[child];
        if (part.Kind == TNodeKind::AddressBlock)
          peripheral.AddressBlocks.push_back({Number(part, TTag::Offset, 0),
                                              Number(part, TTag::Size, 0), part.TextOr(TTag::Usage),
                                              part.TextOr(TTag::Protection, inherited.Protection)});
        else if (part.Kind == TNodeKind::Interrupt)
          peripheral.Interrupts.push_back(
              {part.TextOr(TTag::Name), part.TextOr(TTag::Description),
               static_cast<std::int64_t>(Number(part, TTag::Value, 0))});
        else
          ExpandMember(peripheral, part, -1, 0, inherited);
      }
      Device_.Peripherals.push_back(std::move(peripheral));
    }
  }

  void ExpandMember(TDevicePeripheral& peripheral, const TNode& node, int cluster,
                    std::uint64_t offset, const TInherited& outer) {
    if (node.Kind == TNodeKind::Cluster)
      ExpandCluster(peripheral, node, cluster, offset, outer);
    else if (node.Kind == TNodeKind::Register)
      ExpandRegister(peripheral, node, cluster, offset, outer);
  }

  std::string PathIn(const TDevicePeripheral& peripheral, int cluster) const {
    return cluster < 0 ? std::string() : peripheral.Clusters[cluster].Path + ".";
  }

  void ExpandCluster(TDevicePeripheral& peripheral, const TNode& node, int parent,
                     std::uint64_t outerOffset, const TInherited& outer) {
    TArray array;
    if (!Named(node, "cluster") || !ArrayOf(node, array)) return;
    const TInherited inherited = Inherit(outer, node);
    const std::uint64_t offset = outerOffset + Number(node, TTag::AddressOffset, 0);
    for (std::size_t element = 0; element < array.Indices.size() && !Full_; ++element) {
      TDeviceCluster cluster;
      cluster.Name = array.Named(node.TextOr(TTag::Name), element);
      cluster.Path = PathIn(peripheral, parent) + cluster.Name;
      cluster.Description = array.Named(node.TextOr(TTag::Description), element);
      cluster.AlternateCluster = node.TextOr(TTag::AlternateCluster);
      const std::uint64_t at = offset + element * array.Increment;
      cluster.Address = peripheral.BaseAddress + at;
      cluster.Parent = parent;
      if (array.Bracketed) {
        cluster.ArrayName = array.BaseName;
        cluster.ArrayIndex = static_cast<int>(element);
        cluster.ArrayLength = static_cast<int>(array.Indices.size());
        cluster.ArrayStride = array.Increment;
      }
      cluster.Line = node.Line;
      const int index = static_cast<int>(peripheral.Clusters.size());
      peripheral.Clusters.push_back(std::move(cluster));
      for (const int child : node.Children)
        ExpandMember(peripheral, (*Nodes_)[child], index, at, inherited);
    }
  }

  void ExpandRegister(TDevicePeripheral& peripheral, const TNode& node, int cluster,
                      std::uint64_t outerOffset, const TInherited& outer) {
    TArray array;
    if (!Named(node, "register") || !ArrayOf(node, array)) return;
    const TInherited inherited = Inherit(outer, node);
    TDeviceRegister reg;
    reg.DisplayName = node.TextOr(TTag::DisplayName);
    reg.Size = inherited.Size;
    reg.Access = inherited.Access;
    reg.ResetMask = inherited.ResetMask & reg.SizeMask();
    reg.ResetValue = inherited.ResetValue & reg.SizeMask();
    reg.Protection = inherited.Protection;
    reg.DataType = node.TextOr(TTag::DataType);
    reg.ModifiedWriteValues = node.TextOr(TTag::ModifiedWriteValues);
    reg.ReadAction = node.TextOr(TTag::ReadAction);
    reg.AlternateRegister = node.TextOr(TTag::AlternateRegister);
    reg.AlternateGroup = node.TextOr(TTag::AlternateGroup);
    reg.Cluster = cluster;
    reg.Line = node.Line;
    if (node.Text(TTag::AddressOffset) == nullptr)
      Problem(node, NameOf(node) + " gives no address offset; 0 is taken");
    const std::uint64_t offset = outerOffset + Number(node, TTag::AddressOffset, 0);
    for (const int child : node.Children)
      if ((*Nodes_)[child].Kind == TNodeKind::Field) ExpandField(reg, (*Nodes_)[child]);
    for (std::size_t element = 0; element < array.Indices.size(); ++element) {
      if (++Registers_ > TDeviceReader::MostRegisters) {
        if (!Full_)
          Problem(node, "The device expands to more than " +
                            std::to_string(TDeviceReader::MostRegisters) +
                            " registers; the rest are left out");
        Full_ = true;
        return;
      }
      // The last element takes the fields themselves, a single register too.
      TDeviceRegister placed =
          element + 1 == array.Indices.size() ? std::move(reg) : TDeviceRegister(reg);
      placed.Name = array.Named(node.TextOr(TTag::Name), element);
      placed.Path = PathIn(peripheral, cluster) + placed.Name;
      placed.Description = array.Named(node.TextOr(TTag::Description), element);
      placed.Offset = offset + element * array.Increment;
      placed.Address = peripheral.BaseAddress + placed.Offset;
      if (array.Bracketed) {
        placed.ArrayName = array.BaseName;
        placed.ArrayIndex = static_cast<int>(element);
        placed.ArrayLength = static_cast<int>(array.Indices.size());
        placed.ArrayStride = array.Increment;
      }
      peripheral.Registers.push_back(std::move(placed));
    }
  }

  // The field's lowest and highest bits as written, each at most 2^32 so that no sum
  // overflows; false when the field gives no bits.
  bool BitsOf(const TNode& node, std::uint64_t& lsb, std::uint64_t& msb) {
    const auto read = [&node](TTag tag, std::uint64_t& bit) {
      const std::optional<std::uint64_t> number = DescriptionNumber(node.TextOr(tag));
      bit = number ? std::min<std::uint64_t>(*number, std::uint64_t{1} << 32) : 0;
      return number.has_value();
    };
    if (node.Text(TTag::BitOffset) != nullptr) {
      std::uint64_t width = 1;
      if (!read(TTag::BitOffset, lsb) ||
          (node.Text(TTag::BitWidth) != nullptr && !read(TTag::BitWidth, width)) || width == 0)
        return false;
      msb = lsb + width - 1;
      return true;
    }
    if (node.Text(TTag::Lsb) != nullptr || node.Text(TTag::Msb) != nullptr)
      return read(TTag::Lsb, lsb) && read(TTag::Msb, msb) && msb >= lsb;
    const std::string range = node.TextOr(TTag::BitRange);
    const std::size_t colon = range.find(':');
    if (range.size() < 5 || range.front() != '[' || range.back() != ']' ||
        colon == std::string::npos)
      return false;
    const std::optional<std::uint64_t> high = DescriptionNumber(range.substr(1, colon - 1));
    const std::optional<std::uint64_t> low =
        DescriptionNumber(range.substr(colon + 1, range.size() - colon - 2));
    if (!high || !low || *high < *low) return false;
    msb = std::min<std::uint64_t>(*high, std::uint64_t{1} << 32);
    lsb = std::min<std::uint64_t>(*low, std::uint64_t{1} << 32);
    return true;
  }

  void ExpandField(TDeviceRegister& reg, const TNode& node) {
    TArray array;
    if (!Named(node, "field") || !ArrayOf(node, array)) return;
    std::uint64_t lsb = 0, msb = 0;
    if (!BitsOf(node, lsb, msb)) {
      Problem(node, "The field " + NameOf(node) + " gives no bits that can be read");
      return;
    }
    TDeviceField field;
    field.Access = Access(node, reg.Access);
    field.ModifiedWriteValues = node.TextOr(TTag::ModifiedWriteValues, reg.ModifiedWriteValues);
    field.ReadAction = node.TextOr(TTag::ReadAction, reg.ReadAction);
    field.Line = node.Line;
    const std::uint64_t width = msb - lsb + 1;
    // Elements of a field array that share bits name no bits of their own.
    if (array.Indices.size() > 1 && array.Increment < width) {
      Problem(node, "The field array " + NameOf(node) + ": its elements overlap (dimIncrement " +
                        std::to_string(array.Increment) + ", less than the width " +
                        std::to_string(width) + "); it is left out");
      return;
    }
    for (const int child : node.Children)
      if ((*Nodes_)[child].Kind == TNodeKind::Enumeration)
        field.Enumerations.push_back(EnumerationOf((*Nodes_)[child], width));
    for (std::size_t element = 0; element < array.Indices.size(); ++element) {
      const std::uint64_t low = lsb + element * array.Increment;
      const std::uint64_t high = low + width - 1;
      const std::string name = array.Named(node.TextOr(TTag::Name), element);
      if (high >= static_cast<std::uint64_t>(reg.Size)) {
        Problem(node, "The field " + name + " reaches bit " + std::to_string(high) +
                          ", past the register's " + std::to_string(reg.Size) +
                          " bits; it is left out");
        continue;
      }
      TDeviceField placed =
          element + 1 == array.Indices.size() ? std::move(field) : TDeviceField(field);
      placed.Name = name;
      placed.Description = array.Named(node.TextOr(TTag::Description), element);
      placed.Lsb = static_cast<int>(low);
      placed.Msb = static_cast<int>(high);
      reg.Fields.push_back(std::move(placed));
    }
  }

  TEnumeration EnumerationOf(const TNode& node, std::uint64_t width) {
    TEnumeration enumeration;
    enumeration.Name = node.TextOr(TTag::Name);
    const std::string usage = node.TextOr(TTag::Usage, enumeration.Usage);
    if (usage == "read" || usage == "write" || usage == "read-write")
      enumeration.Usage = usage;
    else
      Problem(node, "\"" + usage + "\" is not a usage the format knows; read-write is taken");
    const std::uint64_t fits = width >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
    for (const int child : node.Children) {
      const TNode& part = (*Nodes_)[child];
      if (part.Kind != TNodeKind::EnumeratedValue) continue;
      TEnumeratedValue named;
      named.Name = part.TextOr(TTag::Name);
      named.Description = part.TextOr(TTag::Description);
      named.Line = part.Line;
      const std::string isDefault = part.TextOr(TTag::IsDefault);
      named.IsDefault = isDefault == "true" || isDefault == "1";
      if (!named.IsDefault) {
        const std::optional<TMaskedNumber> value =
            DescriptionMaskedNumber(part.TextOr(TTag::Value));
        if (!value || (value->Value & ~fits) != 0) {
          Problem(part, "The value " + NameOf(part) + " (\"" + part.TextOr(TTag::Value) +
                            "\") is no value the field holds");
          continue;
        }
        named.Value = value->Value;
        named.CareMask = value->CareMask | ~fits;
      }
      enumeration.Values.push_back(std::move(named));
    }
    return enumeration;
  }

  const std::vector<TNode>* Nodes_ = nullptr;
  TDevice& Device_;
  long long Registers_ = 0;
  bool Full_ = false;
};

// Every name that a derivedFrom in the text gives, whole and each dotted part, in upper
// case: a rough look at the bytes, which may find more than the elements give, never less.
std::set<std::string> DerivationNames(const char* data, std::size_t size) {
  std::set<std::string> names;
  const std::string_view text(data, size);
  for (std::size_t at = text.find("derivedFrom"); at != std::string_view::npos;
       at = text.find("derivedFrom", at + 1)) {
    const std::size_t quote = text.find_first_of("\"'", at);
    if (quote == std::string_view::npos) break;
    const std::size_t end = text.find(text[quote], quote + 1);
    if (end == std::string_view::npos) break;
    std::string value(text.substr(quote + 1, std::min<std::size_t>(end - quote - 1, 4096)));
    for (char& c : value) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::size_t start = 0;
    for (std::size_t dot = value.find('.'); dot != std::string::npos;
         dot = value.find('.', start)) {
      names.insert(value.substr(start, dot - start));
      start = dot + 1;
    }
    names.insert(value.substr(start));
    names.insert(value);
  }
  return names;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// What the device gives its peripherals to inherit, as written.
std::string InheritedTexts(const TNode& device) {
  std::string texts;
  for (const TTag tag :
       {TTag::Size, TTag::Access, TTag::Protection, TTag::ResetValue, TTag::ResetMask})
    texts += device.TextOr(tag) + '\n';
  return texts;
}

// Reads the description at data. A peripheral that derives nothing and that nothing may derive
// from is expanded as soon as it has been read and its nodes let go, so that the nodes of a
// large file are never all held at once; the bytes read so far are given back to the system
// when they are mapped from a file. The rest are expanded at the end, derivations resolved.
TDevice Read(const char* data, std::size_t size, const TDeviceReader::TProgress& progress,
             bool mapped, bool streaming = true) {
  TDevice device;
  TExpansion expansion(device);
  const std::set<std::string> bases =
      streaming ? DerivationNames(data, size) : std::set<std::string>();
  // Each of the device's peripherals with its place in the file, which the expanded ones
  // take up again at the end.
  std::vector<int> places;
  std::vector<int> keptPlaces;
  int place = 0;
  std::string inheritedWhenStreamed;
  bool streamed = false;
  const long page = sysconf(_SC_PAGESIZE);
  const TPeripheralRead onPeripheral = [&](const std::vector<TNode>& nodes, int peripheral,
                                           std::size_t offset) {
    const int mine = place++;
    const bool standalone =
        streaming &&
        std::none_of(nodes.begin() + peripheral, nodes.end(),
                     [](const TNode& node) { return !node.DerivedFrom.empty(); }) &&
        bases.count(Upper(nodes[static_cast<std::size_t>(peripheral)].TextOr(TTag::Name))) == 0;
    if (!standalone) {
      keptPlaces.push_back(mine);
      return false;
    }
    if (!streamed) inheritedWhenStreamed = InheritedTexts(nodes[0]);
    streamed = true;
    expansion.Peripheral(nodes, peripheral);
    places.resize(device.Peripherals.size(), mine);
    if (mapped && page > 0 && offset > static_cast<std::size_t>(page)) {
      const std::size_t done =
          offset / static_cast<std::size_t>(page) * static_cast<std::size_t>(page);
      madvise(const_cast<char*>(data), done, MADV_DONTNEED);
    }
    return true;
  };
  TParsedDescription parsed = ParseDescription(data, size, progress, onPeripheral);
  if (!parsed.Error.empty()) {
    TDevice failed;
    failed.Error = parsed.Error;
    return failed;
  }
  // A device property given after its peripherals reaches the peripherals already expanded
  // too: read again, all at the end.
  if (streamed && InheritedTexts(parsed.Nodes[0]) != inheritedWhenStreamed)
    return Read(data, size, progress, mapped, false);
  ResolveDerivations(parsed.Nodes, device.Problems);
  std::size_t kept = 0;
  expansion.AfterEach = [&] { places.resize(device.Peripherals.size(), keptPlaces[kept++]); };
  expansion.Expand(parsed.Nodes);
  std::vector<std::size_t> order(device.Peripherals.size());
  for (std::size_t p = 0; p < order.size(); ++p) order[p] = p;
  std::stable_sort(order.begin(), order.end(),
                   [&places](std::size_t a, std::size_t b) { return places[a] < places[b]; });
  std::vector<TDevicePeripheral> inFileOrder;
  inFileOrder.reserve(order.size());
  for (const std::size_t p : order) inFileOrder.push_back(std::move(device.Peripherals[p]));
  device.Peripherals = std::move(inFileOrder);
  // An element that arrays or derivations place many times has its problem told once; all in
  // the order of their lines.
  std::set<std::pair<int, std::string>> told;
  device.Problems.erase(std::remove_if(device.Problems.begin(), device.Problems.end(),
                                       [&told](const TDeviceProblem& problem) {
                                         return !told.emplace(problem.Line, problem.Reason).second;
                                       }),
                        device.Problems.end());
  std::stable_sort(
      device.Problems.begin(), device.Problems.end(),
      [](const TDeviceProblem& a, const TDeviceProblem& b) { return a.Line < b.Line; });
  device.Ok = true;
  return device;
}

TDevice Failed(std::string error) {
  TDevice device;
  device.Error = std::move(error);
  return device;
}
}  // namespace

TDevice TDeviceReader::ReadFile(const QString& path, const TProgress& progress) {
  const QFileInfo info(path);
  if (!info.isFile()) return Failed("There is no file " + path.toStdString() + ".");
  if (info.size() > LargestFile)
    return Failed("The file is larger than " + std::to_string(LargestFile >> 20) +
                  " MB, more than any device description.");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return Failed("The file " + path.toStdString() + " cannot be read.");
  // Mapped, the file's pages are read as the scanner comes to them and given back after.
  const qint64 size = file.size();
  if (size == 0) return Read("", 0, progress, false);
  const uchar* mapped = file.map(0, size);
  if (mapped != nullptr)
    return Read(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(size), progress,
                true);
  const QByteArray bytes = file.readAll();
  return Read(bytes.constData(), static_cast<std::size_t>(bytes.size()), progress, false);
}

TDevice TDeviceReader::ReadText(const std::string& text) {
  if (static_cast<long long>(text.size()) > LargestFile)
    return Failed("The text is larger than " + std::to_string(LargestFile >> 20) + " MB.");
  return Read(text.data(), text.size(), {}, false);
}
