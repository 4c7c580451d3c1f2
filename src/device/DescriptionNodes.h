#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The elements of a device description as the file wrote them, before derivations are taken
// over and arrays expanded: the reader's working form, not seen outside the device model.

enum class TNodeKind : std::uint8_t {
  Device,
  Peripheral,
  Cluster,
  Register,
  Field,
  Enumeration,
  EnumeratedValue,
  AddressBlock,
  Interrupt,
};

// The simple elements an element may hold, each a text.
enum class TTag : std::uint8_t {
  Name,
  Description,
  DisplayName,
  Version,
  Vendor,
  Series,
  Width,
  AddressUnitBits,
  Endian,
  CpuName,
  Size,
  Access,
  Protection,
  ResetValue,
  ResetMask,
  Dim,
  DimIncrement,
  DimIndex,
  AddressOffset,
  BaseAddress,
  AlternatePeripheral,
  AlternateCluster,
  AlternateGroup,
  AlternateRegister,
  GroupName,
  PrependToName,
  AppendToName,
  HeaderStructName,
  DataType,
  ModifiedWriteValues,
  ReadAction,
  BitOffset,
  BitWidth,
  Lsb,
  Msb,
  BitRange,
  Usage,
  Value,
  IsDefault,
  Offset,
};

struct TNode {
  TNodeKind Kind = TNodeKind::Device;
  int Parent = -1;
  int Line = 0;
  std::string DerivedFrom;
  // After a derivation: the base's texts with the node's own in their place.
  std::vector<std::pair<TTag, std::string>> Texts;
  // After a derivation: the base's children with the node's own in their place.
  std::vector<int> Children;

  const std::string* Text(TTag tag) const {
    for (const auto& [own, text] : Texts)
      if (own == tag) return &text;
    return nullptr;
  }
  std::string TextOr(TTag tag, const std::string& otherwise = {}) const {
    const std::string* text = Text(tag);
    return text ? *text : otherwise;
  }
};

struct TDeviceProblem;

// Takes over each derived node's base, in place, in time linear in the nodes: a long chain is
// walked with a stack of its own, and each node is resolved once. A missing base or a cycle is
// a problem at the derived node's line; the node then stands as written.
void ResolveDerivations(std::vector<TNode>& nodes, std::vector<TDeviceProblem>& problems);
