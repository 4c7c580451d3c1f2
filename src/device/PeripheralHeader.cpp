/*
 * Writes a C header for chosen peripherals of a device: a struct of registers, a base address and
 * a pointer for each, with macros for the fields and their values. Registers and clusters are
 * first gathered into members, recursively for nested clusters, and then laid out by offset, with
 * padding, unions, and notes for what cannot be placed. All the structs are laid out before any
 * macro is written, because the names of their members decide which pointers may be defined. The
 * names already used are shared by the whole header.
 */
#include "device/PeripheralHeader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

namespace {

// Different names may come out the same: "A-B" and "A B" both give "A_B". Define and Layout
// therefore check for repeats. "2nd" becomes "_2nd", and an empty name "_".
std::string Identifier(const std::string& name) {
  std::string id;
  for (const char c : name) id += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  if (id.empty() || std::isdigit(static_cast<unsigned char>(id[0]))) id.insert(id.begin(), '_');
  return id;
}

std::string Hex(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
  return text;
}

// A constant of the width it needs: UL up to 32 bits, ULL above.
std::string Constant(std::uint64_t value) {
  return Hex(value) + (value > 0xFFFFFFFFull ? "ULL" : "UL");
}

// A comment's text: nothing in it may end the comment.
std::string CommentText(std::string text) {
  for (std::size_t at = text.find("*/"); at != std::string::npos; at = text.find("*/", at))
    text.replace(at, 2, "* /");
  return text;
}

// One member of a struct: its place, extent and alignment in bytes, and its declaration.
struct TMember {
  std::uint64_t Offset = 0;
  std::uint64_t Size = 0;
  std::uint64_t Align = 1;
  // One line for a register, several for a cluster, whose struct is nested; Layout adds the
  // indentation of the scope around it.
  std::vector<std::string> Lines;
  std::string Name;
};

// Makes one header: the text and the sets of names grow as it is written and are never reset.
class THeader {
 public:
  explicit THeader(const TDevice& device) : Device_(device) {}

  std::string Of(const std::vector<const TDevicePeripheral*>& list) {
    std::string guard = "QUORVEL_" + Identifier(Device_.Name);
    for (const TDevicePeripheral* peripheral : list) guard += "_" + Identifier(peripheral->Name);
    guard += "_H";
    std::transform(guard.begin(), guard.end(), guard.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    Text_ = "/* " + CommentText(Device_.Name) +
            " peripherals, from its device description. */\n"
            "#ifndef " +
            guard + "\n#define " + guard + "\n\n#include <stdint.h>\n";
    // Every struct first: a pointer macro named as some member would break that member.
    std::vector<std::vector<std::string>> bodies;
    for (const TDevicePeripheral* peripheral : list) {
      // Padding names need to differ only within one peripheral's struct, so their numbers start
      // again for each. Nested clusters go on with the same count.
      Reserved_ = 0;
      bodies.push_back(Layout(Members(*peripheral, -1, 0), "  "));
    }
    for (std::size_t p = 0; p < list.size(); ++p) Peripheral(*list[p], bodies[p]);
    return Text_ + "\n#endif /* " + guard + " */\n";
  }

 private:
  // A name defined once: a second definition of it would not compile.
  bool Define(const std::string& name, const std::string& value, const std::string& comment = {}) {
    if (!Defined_.insert(name).second) {
      Text_ += "/* " + name + " is defined above. */\n";
      return false;
    }
    Text_ += "#define " + name + " " + value;
    if (!comment.empty()) Text_ += " /* " + CommentText(comment) + " */";
    Text_ += "\n";
    return true;
  }

  void Peripheral(const TDevicePeripheral& peripheral, const std::vector<std::string>& body) {
    const std::string name = Identifier(peripheral.Name);
    Text_ += "\n/* " + CommentText(peripheral.Name) +
             (peripheral.Description.empty() ? "" : ": " + CommentText(peripheral.Description)) +
             " */\n";
    // Without members there is no struct, as standard C has no empty one. Without a struct of its
    // own, a peripheral gets no pointer either, but its base address and field macros are still
    // written.
    const bool typed = !body.empty() && Defined_.insert(name + "_Type").second;
    if (typed) {
      Text_ += "typedef struct {\n";
      for (const std::string& line : body) Text_ += line + "\n";
      Text_ += "} " + name + "_Type;\n";
    }
    Define(name + "_BASE", Constant(peripheral.BaseAddress));
    // MemberNames_ holds the members of every listed peripheral, nested ones too, as the macro
    // would replace the name in any of them.
    if (typed && MemberNames_.count(name) != 0)
      Text_ += "/* " + name + " names a member too; a pointer of that name would break it. */\n";
    else if (typed)
      Define(name, "((" + name + "_Type *)" + name + "_BASE)");
    // The elements of an array share one macro name, so their fields are written for the first
    // element only: CR in CH[0] and in CH[1] are both CH_CR.
    std::set<std::string> seen;
    for (const TDeviceRegister& reg : peripheral.Registers) {
      const std::string prefix = name + "_" + RegisterName(peripheral, reg);
      if (!seen.insert(prefix).second) continue;
      for (const TDeviceField& field : reg.Fields)
        Field(prefix + "_" + Identifier(field.Name), field);
    }
  }

  void Field(const std::string& name, const TDeviceField& field) {
    // A width of 64 is a case apart because that shift is undefined. A field 3 bits wide gives
    // 0x7; with Lsb 4, the mask macro comes to 0x70.
    const std::uint64_t ones =
        field.Width() >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << field.Width()) - 1;
    Define(name + "_Pos", std::to_string(field.Lsb) + "U", field.Description);
    // The suffix follows the highest bit and not the width of ones: a field of one bit at 32 needs
    // ULL, since UL may have only 32 bits on the target.
    Define(name + "_Msk",
           "(" + Hex(ones) + (field.Msb >= 32 ? "ULL" : "UL") + " << " + name + "_Pos)");
    // A value with bits that do not matter stands for several numbers, and a default for whatever
    // is left, so neither has one constant to define. The constants are not shifted by _Pos.
    for (const TEnumeration& enumeration : field.Enumerations)
      for (const TEnumeratedValue& value : enumeration.Values)
        if (!value.IsDefault && value.CareMask == ~std::uint64_t{0})
          Define(name + "_" + Identifier(value.Name), Constant(value.Value), value.Description);
  }

  // The register's name in macros: the clusters' and its own, arrays by their name alone.
  static std::string RegisterName(const TDevicePeripheral& peripheral, const TDeviceRegister& reg) {
    std::string name = Identifier(reg.ArrayIndex >= 0 ? reg.ArrayName : reg.Name);
    // Goes from the innermost cluster outwards, putting each name in front: CR in B, itself in A,
    // gives A_B_CR.
    for (int c = reg.Cluster; c >= 0; c = peripheral.Clusters[c].Parent) {
      const TDeviceCluster& cluster = peripheral.Clusters[c];
      name = Identifier(cluster.ArrayIndex >= 0 ? cluster.ArrayName : cluster.Name) + "_" + name;
    }
    return name;
  }

  // Members rounds widths to 1, 2, 4 or 8 first, so the default case stands for 8.
  static std::string TypeOf(int bytes) {
    switch (bytes) {
      case 1:
        return "uint8_t";
      case 2:
        return "uint16_t";
      case 4:
        return "uint32_t";
      default:
        return "uint64_t";
    }
  }

  // The members of a scope (the peripheral, or an element of a cluster at offset from the
  // peripheral's base), each array once.
  std::vector<TMember> Members(const TDevicePeripheral& peripheral, int cluster,
                               std::uint64_t offset) {
    std::vector<TMember> members;
    for (const TDeviceRegister& reg : peripheral.Registers) {
      // Element 0 stands for its whole array, so later elements are passed over. Both offsets
      // count from the peripheral's base; one below the scope's start would wrap when subtracted.
      if (reg.Cluster != cluster || reg.ArrayIndex > 0 || reg.Offset < offset) continue;
      TMember member;
      member.Offset = reg.Offset - offset;
      int bytes = reg.Bytes();
      // Rounded up to a width that C has a type for: a register of 3 bytes becomes a uint32_t.
      bytes = bytes <= 1 ? 1 : bytes <= 2 ? 2 : bytes <= 4 ? 4 : 8;
      member.Align = static_cast<std::uint64_t>(bytes);
      member.Name = Identifier(reg.ArrayIndex == 0 ? reg.ArrayName : reg.Name);
      std::string declaration = "volatile " + TypeOf(bytes) + " " + member.Name;
      member.Size = member.Align;
      if (reg.ArrayIndex == 0) {
        const std::uint64_t length = static_cast<std::uint64_t>(reg.ArrayLength);
        // For a uint32_t, a stride of 4 gives a plain array and one of 16 a struct with
        // RESERVED[12]; a stride of 6 cannot be kept by an aligned type, so the array is left out.
        if (reg.ArrayStride == member.Align) {
          declaration += "[" + std::to_string(length) + "]";
        } else if (reg.ArrayStride > member.Align && reg.ArrayStride % member.Align == 0) {
          // Elements further apart than their size: each in a struct padded to the stride.
          declaration = "struct { volatile " + TypeOf(bytes) + " VALUE; uint8_t RESERVED[" +
                        std::to_string(reg.ArrayStride - member.Align) + "]; } " + member.Name +
                        "[" + std::to_string(length) + "]";
        } else {
          Skipped(members, reg.Path, "its elements overlap or are not aligned");
          continue;
        }
        member.Size = reg.ArrayStride * length;
      }
      member.Lines.push_back(declaration + "; /* " + Hex(member.Offset) +
                             (reg.Description.empty() ? "" : ": " + CommentText(reg.Description)) +
                             " */");
      members.push_back(std::move(member));
    }
    for (std::size_t c = 0; c < peripheral.Clusters.size(); ++c) {
      const TDeviceCluster& inner = peripheral.Clusters[c];
      const std::uint64_t at = inner.Address - peripheral.BaseAddress;
      if (inner.Parent != cluster || inner.ArrayIndex > 0 || at < offset) continue;
      // The offsets of the children count from this element's start, so the struct made from
      // element 0 fits every element of the array.
      std::vector<TMember> children = Members(peripheral, static_cast<int>(c), at);
      TMember member;
      member.Offset = at - offset;
      member.Name = Identifier(inner.ArrayIndex == 0 ? inner.ArrayName : inner.Name);
      std::uint64_t extent = 0;
      for (const TMember& child : children) {
        extent = std::max(extent, child.Offset + child.Size);
        member.Align = std::max(member.Align, child.Align);
      }
      if (children.empty()) continue;
      // A C struct's size is a multiple of its alignment: an extent of 10 with an alignment of 4
      // takes 12 bytes.
      std::uint64_t size = (extent + member.Align - 1) / member.Align * member.Align;
      std::string count;
      if (inner.ArrayIndex == 0) {
        // A stride shorter than an element, or off its alignment, is one that a C array cannot
        // reproduce.
        if (inner.ArrayStride < extent || inner.ArrayStride % member.Align != 0) {
          Skipped(members, inner.Path, "its elements overlap or are not aligned");
          continue;
        }
        // Layout pads the element up to the stride, so that indexing the array lands on each
        // element's address.
        size = inner.ArrayStride;
        count = "[" + std::to_string(inner.ArrayLength) + "]";
      }
      std::vector<std::string> body = Layout(std::move(children), "", size);
      member.Lines.push_back(
          "struct { /* " + Hex(member.Offset) +
          (inner.Description.empty() ? "" : ": " + CommentText(inner.Description)) + " */");
      for (std::string& line : body) member.Lines.push_back("  " + line);
      member.Lines.push_back("} " + member.Name + count + ";");
      member.Size = size * (count.empty() ? 1 : static_cast<std::uint64_t>(inner.ArrayLength));
      members.push_back(std::move(member));
    }
    return members;
  }

  void Skipped(std::vector<TMember>& members, const std::string& path, const std::string& why) {
    TMember note;
    note.Lines.push_back("/* " + CommentText(path) + " is not a member: " + why + ". */");
    // The highest offset marks a note and no member: it sorts behind the members, and Layout
    // writes it as a comment.
    note.Offset = ~std::uint64_t{0};
    members.push_back(std::move(note));
  }

  std::string Padding(std::uint64_t bytes) {
    return "uint8_t RESERVED" + std::to_string(Reserved_++) + "[" + std::to_string(bytes) + "];";
  }

  // The members in offset order with padding between; members at one offset share a union;
  // a member that starts inside another, or out of its alignment, is left out with a note.
  std::vector<std::string> Layout(std::vector<TMember> members, const std::string& indent,
                                  std::uint64_t size = 0) {
    std::vector<std::string> lines, notes;
    // Stable, so that at one offset the members stay in the order Members gave them, registers
    // before clusters, and the first keeps a repeated name.
    std::stable_sort(members.begin(), members.end(),
                     [](const TMember& a, const TMember& b) { return a.Offset < b.Offset; });
    std::uint64_t cursor = 0;
    std::set<std::string> names;
    for (std::size_t m = 0; m < members.size();) {
      if (members[m].Offset == ~std::uint64_t{0}) {
        notes.push_back(indent + members[m++].Lines.front());
        continue;
      }
      std::size_t end = m;
      std::vector<const TMember*> group;
      for (; end < members.size() && members[end].Offset == members[m].Offset; ++end) {
        const TMember& member = members[end];
        // The cursor is the end of what is already placed: after a uint32_t at 0 it is 4, so a
        // uint16_t at 2 is left out. It does not move within a group, which lets members at one
        // offset share a union. The name is taken only once the place fits.
        if (member.Offset < cursor || member.Offset % member.Align != 0 ||
            !names.insert(member.Name).second)
          notes.push_back(indent + "/* " + member.Name + " at " + Hex(member.Offset) +
                          " is not a member: it overlaps another, is out of its alignment or "
                          "repeats a name. */");
        else
          group.push_back(&member);
      }
      m = end;
      if (group.empty()) continue;
      const std::uint64_t offset = group.front()->Offset;
      // With the cursor at 0x8 and the next member at 0x10, 8 bytes of padding keep the member at
      // its offset.
      if (offset > cursor) lines.push_back(indent + Padding(offset - cursor));
      std::uint64_t extent = 0;
      const bool shared = group.size() > 1;
      // The union has no name, so its members are reached as members of the struct itself; their
      // names must therefore differ from all others in it.
      if (shared) lines.push_back(indent + "union {");
      for (const TMember* member : group) {
        MemberNames_.insert(member->Name);
        for (const std::string& line : member->Lines)
          lines.push_back(indent + (shared ? "  " : "") + line);
        extent = std::max(extent, member->Size);
      }
      if (shared) lines.push_back(indent + "};");
      // A union takes the room of its longest member.
      cursor = offset + extent;
    }
    // Only clusters pass a size; with the default of 0 a peripheral's struct ends at its last
    // member.
    if (size > cursor) lines.push_back(indent + Padding(size - cursor));
    lines.insert(lines.end(), notes.begin(), notes.end());
    return lines;
  }

  const TDevice& Device_;
  std::string Text_;
  // Macro and type names written so far, over all the peripherals.
  std::set<std::string> Defined_;
  std::set<std::string> MemberNames_;
  int Reserved_ = 0;
};
}  // namespace

std::string TPeripheralHeader::Of(const TDevice& device,
                                  const std::vector<const TDevicePeripheral*>& list) {
  // A new THeader for each call, so no names carry over between headers. The pointers in list are
  // followed without a check and must not be null.
  return THeader(device).Of(list);
}
