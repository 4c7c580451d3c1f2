/*
 * Writes out a description's nodes as the device's peripherals, clusters, registers and fields,
 * with one entry per array element and addresses made absolute. The walk starts at node 0, the
 * device, and goes down through the child indices; each level merges its own size, access,
 * protection and reset values into a copy of what it was handed and passes the result on. Input
 * that cannot be used is noted in the device's problems, then replaced by a default or left out,
 * and the walk goes on. The register count lives as long as the expansion object, so its limit
 * holds over several calls. The nodes are only read, since one node may be the child of several
 * parents after derivation.
 */
#include "device/DescriptionExpansion.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "device/DescriptionNumber.h"
#include "device/DeviceReader.h"

namespace {
// What a level passes down to the levels it holds, each of which may give its own.
struct TInherited {
  int Size = 32;
  std::string Access;
  std::string Protection;
  std::uint64_t ResetValue = 0;
  // All bits, until a level gives a mask; ExpandRegister cuts it, like the reset value, to the
  // register's size.
  std::uint64_t ResetMask = ~std::uint64_t{0};
};

// An element given once or as an array: its element names and how far apart they lie.
struct TArray {
  // A single element is an array of one with an empty index, so the same loops serve both.
  std::vector<std::string> Indices{std::string()};
  std::uint64_t Increment = 0;
  // Set for names written with "[%s]". Only these record an array name, index, length and stride;
  // the elements of a plain "%s" name stand on their own.
  bool Bracketed = false;
  std::string BaseName;

  // With the index 2, "CH[%s]" becomes "CH[2]" and "CH%s_CR" becomes "CH2_CR". Descriptions go
  // through here too, so a text without a mark comes back unchanged.
  std::string Named(const std::string& text, std::size_t element) const {
    std::string named = text;
    const std::string& index = Indices[element];
    const std::size_t bracket = named.find("[%s]");
    if (bracket != std::string::npos) named.replace(bracket, 4, "[" + index + "]");
    // The search goes on behind the index just put in; otherwise an index that itself holds "%s"
    // would be replaced without end.
    for (std::size_t mark = named.find("%s"); mark != std::string::npos;
         mark = named.find("%s", mark + index.size()))
      named.replace(mark, 2, index);
    return named;
  }
};

// The format's own spelling of an access, which vendors also write in other letter cases
// ("read-writeonce"); empty for a word it does not know.
std::string AccessWord(const std::string& word) {
  // The lengths are compared first because std::equal reads as many characters of known as word
  // has.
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
  // The comparison lets the piece after the last comma through; the step past the end then stops
  // the loop. "A, B,,C" gives A, B and C, and ArrayOf compares that count with the dim.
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
}  // namespace

// The state of one expansion: the nodes being read, the device being filled and the registers
// counted so far. Peripheral and Expand set Nodes_ first, since the methods below follow child
// indices through it.
class TDescriptionExpansion::TWork {
 public:
  explicit TWork(TDevice& device) : Device_(device) {}

  // Expands one peripheral with the defaults of the device node, which must be nodes[0]. The
  // device's own name, width and the like are left as they are, and AfterEach is not called.
  void Peripheral(const std::vector<TNode>& nodes, int peripheral) {
    Nodes_ = &nodes;
    ExpandPeripheral(nodes[static_cast<std::size_t>(peripheral)], Inherit(TInherited{}, nodes[0]));
  }

  void Expand(const std::vector<TNode>& nodes) {
    Nodes_ = &nodes;
    const TNode& root = nodes[0];
    Device_.Name = root.TextOr(TTag::Name);
    Device_.Vendor = root.TextOr(TTag::Vendor);
    Device_.Version = root.TextOr(TTag::Version);
    Device_.Description = root.TextOr(TTag::Description);
    Device_.Series = root.TextOr(TTag::Series);
    Device_.CpuName = root.TextOr(TTag::CpuName);
    // Only the exact word "big" gives big-endian; a missing or other word gives little.
    Device_.Endian = root.TextOr(TTag::Endian) == "big" ? TByteOrder::Big : TByteOrder::Little;
    // The limit of 64 also keeps the casts to int from losing anything.
    Device_.AddressUnitBits = static_cast<int>(Number(root, TTag::AddressUnitBits, 8, 64));
    Device_.Width = static_cast<int>(Number(root, TTag::Width, 32, 64));
    const TInherited inherited = Inherit(TInherited{}, root);
    // Each child of the device node is taken for a peripheral without a look at its kind.
    // AfterEach runs after a peripheral that was left out as well.
    for (const int child : root.Children) {
      ExpandPeripheral(nodes[static_cast<std::size_t>(child)], inherited);
      if (AfterEach) AfterEach();
    }
  }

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
    // largest itself is allowed: a device width of 64 is kept, while 65 is noted as a problem and
    // 32 is used.
    if (!number || *number > largest) {
      Problem(node, NameOf(node) + ": \"" + *text + "\" is not a number the format allows here");
      return otherwise;
    }
    return *number;
  }

  // Works on its own copy, so what one node gives does not reach its siblings. With 32 bits at the
  // device, 16 at the peripheral and nothing at the register, the register has 16.
  TInherited Inherit(TInherited inherited, const TNode& node) {
    // The range is checked here and not through Number's largest, because 0 has to be refused too.
    // A refused size leaves the outer level's in force.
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

  // Also used for fields, whose fallback is the access of their register.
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
    // Without a dim the element stays single, with its one empty index. A name like "CH%s" is
    // noted as a problem but kept, and comes out as "CH".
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
    // Checked before any index is made, so that a mistyped dim does not fill the memory. Exactly
    // LargestArray elements are still accepted.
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
    // What stands before the mark: "CH[%s]" gives "CH".
    array.BaseName = array.Bracketed ? name.substr(0, name.find("[%s]")) : std::string();
    array.Indices.clear();
    const std::string index = node.TextOr(TTag::DimIndex);
    const std::size_t dash = index.find('-');
    // A dash makes a range only when there is no comma, so "A-1,B-2" is read as a list of two
    // names. "3-6" with a dim of 4 gives 3, 4, 5 and 6; with a dim of 5 it gives nothing here and
    // the fallback below counts from 0.
    if (!index.empty() && index.find(',') == std::string::npos && dash != std::string::npos) {
      const std::optional<std::uint64_t> first = DescriptionNumber(index.substr(0, dash));
      const std::optional<std::uint64_t> last = DescriptionNumber(index.substr(dash + 1));
      if (first && last && *last >= *first && *last - *first + 1 == *count)
        for (std::uint64_t i = *first; i <= *last; ++i) array.Indices.push_back(std::to_string(i));
    } else if (!index.empty()) {
      array.Indices = IndexList(index);
    }
    // From here on there are exactly as many indices as the dim says, which the loops over the
    // elements rely on. A missing dimIndex gets the same numbering from 0, but is no problem to
    // report.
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

  // Adds one peripheral per element. A node without a name or with a refused array returns before
  // its other values are read, so it adds nothing but that problem.
  void ExpandPeripheral(const TNode& node, const TInherited& outer) {
    TArray array;
    if (!Named(node, "peripheral") || !ArrayOf(node, array)) return;
    const std::uint64_t base = Number(node, TTag::BaseAddress, 0);
    // Number gives 0 both for a missing address and for a written 0, so the text itself is asked
    // for.
    if (node.Text(TTag::BaseAddress) == nullptr)
      Problem(node, NameOf(node) + " gives no base address; 0 is taken");
    // Merged once before the loop, so that a bad value of this node is reported once and not per
    // element.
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
      // With a base of 0x40000000 and an increment of 0x400, element 2 lies at 0x40000800.
      peripheral.BaseAddress = base + element * array.Increment;
      peripheral.Line = node.Line;
      // The children are expanded anew for each element, because registers and clusters store
      // absolute addresses. Members start at offset 0 with -1 for "in no cluster".
      for (const int child : node.Children) {
        const TNode& part = (*Nodes_)[child];
        // A block's size is its own and 0 when missing; the register size passed down in inherited
        // has no part in it.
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

  // Clusters come back here for their own children, which is how nesting of any depth is followed.
  // Nodes of other kinds are passed over without a problem.
  void ExpandMember(TDevicePeripheral& peripheral, const TNode& node, int cluster,
                    std::uint64_t offset, const TInherited& outer) {
    if (node.Kind == TNodeKind::Cluster)
      ExpandCluster(peripheral, node, cluster, offset, outer);
    else if (node.Kind == TNodeKind::Register)
      ExpandRegister(peripheral, node, cluster, offset, outer);
  }

  // The path starts inside the peripheral and leaves out its name: a register CR in the cluster
  // CH[2] gets "CH[2].CR", one in no cluster just "CR".
  std::string PathIn(const TDevicePeripheral& peripheral, int cluster) const {
    return cluster < 0 ? std::string() : peripheral.Clusters[cluster].Path + ".";
  }

  void ExpandCluster(TDevicePeripheral& peripheral, const TNode& node, int parent,
                     std::uint64_t outerOffset, const TInherited& outer) {
    TArray array;
    if (!Named(node, "cluster") || !ArrayOf(node, array)) return;
    const TInherited inherited = Inherit(outer, node);
    const std::uint64_t offset = outerOffset + Number(node, TTag::AddressOffset, 0);
    // Stops once the register limit is reached; clusters added after that would stay empty.
    for (std::size_t element = 0; element < array.Indices.size() && !Full_; ++element) {
      TDeviceCluster cluster;
      cluster.Name = array.Named(node.TextOr(TTag::Name), element);
      cluster.Path = PathIn(peripheral, parent) + cluster.Name;
      cluster.Description = array.Named(node.TextOr(TTag::Description), element);
      cluster.AlternateCluster = node.TextOr(TTag::AlternateCluster);
      // Counted from the peripheral's base, so nested offsets add up: a cluster at 0x100 with an
      // increment of 0x20 puts element 2 at 0x140, and its register at 0x4 ends up at 0x144.
      const std::uint64_t at = offset + element * array.Increment;
      cluster.Address = peripheral.BaseAddress + at;
      cluster.Parent = parent;
      if (array.Bracketed) {
        cluster.ArrayName = array.BaseName;
        // The position in the array, not the written index: with a dimIndex of "3-6" the element
        // named [3] has ArrayIndex 0.
        cluster.ArrayIndex = static_cast<int>(element);
        cluster.ArrayLength = static_cast<int>(array.Indices.size());
        cluster.ArrayStride = array.Increment;
      }
      cluster.Line = node.Line;
      // An index and not a reference, because clusters nested in this one grow the same vector and
      // may move it. It is taken before the push, so a parent stands ahead of its children in the
      // list.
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
    // What all elements share is gathered here once; the loop below copies it and adds name, path,
    // description and place. Size, access, write and read behaviour must be set before the fields
    // are expanded, since ExpandField reads them from reg.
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
      // Counted before the test, so exactly MostRegisters are kept. Full_ is still false the first
      // time only, which keeps the problem to a single entry however many registers follow.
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
      // In the last round reg has been moved from, so what follows reads node and array only.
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
    // The first form present decides, and one that cannot be read does not fall back to the next.
    // An offset of 4 with a width of 3 gives the bits 4 to 6; without a width the field is one bit
    // wide.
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
    // "[7:4]" is the shortest form there is, five characters, and gives msb 7 and lsb 4. The
    // bracket in front keeps the colon from being at 0, so colon - 1 does not wrap.
    if (range.size() < 5 || range.front() != '[' || range.back() != ']' ||
        colon == std::string::npos)
      return false;
    const std::optional<std::uint64_t> high = DescriptionNumber(range.substr(1, colon - 1));
    const std::optional<std::uint64_t> low =
        DescriptionNumber(range.substr(colon + 1, range.size() - colon - 2));
    // Compared before the cut to 2^32, which would make two large bits in the wrong order look
    // equal.
    if (!high || !low || *high < *low) return false;
    // A range wholly above 2^32 shrinks to that one bit, still far past a register of at most 64
    // bits, so ExpandField leaves a single field like this out.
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
    // What the field does not give for itself comes from the register, which must be filled in by
    // now.
    field.Access = Access(node, reg.Access);
    field.ModifiedWriteValues = node.TextOr(TTag::ModifiedWriteValues, reg.ModifiedWriteValues);
    field.ReadAction = node.TextOr(TTag::ReadAction, reg.ReadAction);
    field.Line = node.Line;
    // Both ends count: bits 4 to 7 are 4 bits wide. BitsOf has made sure that msb is not below
    // lsb, so this is at least 1.
    const std::uint64_t width = msb - lsb + 1;
    // Elements of a field array that share bits name no bits of their own.
    if (array.Indices.size() > 1 && array.Increment < width) {
      Problem(node, "The field array " + NameOf(node) + ": its elements overlap (dimIncrement " +
                        std::to_string(array.Increment) + ", less than the width " +
                        std::to_string(width) + "); it is left out");
      return;
    }
    // Read once with the field's width and then copied to each element, so a bad value is reported
    // once for the whole array.
    for (const int child : node.Children)
      if ((*Nodes_)[child].Kind == TNodeKind::Enumeration)
        field.Enumerations.push_back(EnumerationOf((*Nodes_)[child], width));
    for (std::size_t element = 0; element < array.Indices.size(); ++element) {
      const std::uint64_t low = lsb + element * array.Increment;
      const std::uint64_t high = low + width - 1;
      const std::string name = array.Named(node.TextOr(TTag::Name), element);
      // Tested per element, so the ones that fit stay. Eight elements of 4 bits from bit 0 in a
      // 16-bit register keep the first four: element 3 ends at bit 15, element 4 at bit 19.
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
    // Without a usage of its own the list keeps the one TEnumeration starts with, which is also
    // what an unknown word falls back to.
    const std::string usage = node.TextOr(TTag::Usage, enumeration.Usage);
    if (usage == "read" || usage == "write" || usage == "read-write")
      enumeration.Usage = usage;
    else
      Problem(node, "\"" + usage + "\" is not a usage the format knows; read-write is taken");
    // The bits a value may use: a width of 3 gives 0b111. Shifting a 64-bit number by 64 is
    // undefined, so the full width is a case of its own.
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
      // A default entry stands for no number of its own, so its value is neither read nor checked.
      if (!named.IsDefault) {
        const std::optional<TMaskedNumber> value =
            DescriptionMaskedNumber(part.TextOr(TTag::Value));
        // In a field of 3 bits 7 is accepted and 8 is not. Only this entry is dropped; the rest of
        // the list stays.
        if (!value || (value->Value & ~fits) != 0) {
          Problem(part, "The value " + NameOf(part) + " (\"" + part.TextOr(TTag::Value) +
                            "\") is no value the field holds");
          continue;
        }
        named.Value = value->Value;
        // The bits above the field are set in the mask as well, where Value is 0 after the check
        // above. In a field of 3 bits a mask of 0b110 ends up with every bit set but bit 0.
        named.CareMask = value->CareMask | ~fits;
      }
      enumeration.Values.push_back(std::move(named));
    }
    return enumeration;
  }

  // Borrowed from the caller and replaced at the start of each call, so it is good only while that
  // call runs.
  const std::vector<TNode>* Nodes_ = nullptr;
  TDevice& Device_;
  // Counts over all peripherals and calls of this object, and runs on past the limit for each
  // register turned away.
  long long Registers_ = 0;
  // Stays set once the limit is passed: later peripherals are still listed, but without clusters
  // or registers.
  bool Full_ = false;
};

TDescriptionExpansion::TDescriptionExpansion(TDevice& device)
    : Work_(std::make_unique<TWork>(device)) {}

// Defined here, where TWork is complete, because the unique_ptr needs its full type to delete it.
TDescriptionExpansion::~TDescriptionExpansion() = default;

void TDescriptionExpansion::Peripheral(const std::vector<TNode>& nodes, int peripheral) {
  Work_->Peripheral(nodes, peripheral);
}

void TDescriptionExpansion::Expand(const std::vector<TNode>& nodes,
                                   const std::function<void()>& afterEach) {
  // Must be set before the walk starts; an empty function is allowed and is simply not called.
  Work_->AfterEach = afterEach;
  Work_->Expand(nodes);
}
