#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A whole device as its description file gives it, read once into plain values: peripherals,
// their clusters and registers with absolute addresses, the registers' fields and the fields'
// named values. Arrays are expanded (each element is an entry of its own) and every property
// a level inherits is already filled in, so nothing that reads the model needs the file's rules.

// The order in which a device stores a value's bytes in memory.
enum class TByteOrder { Little, Big };

// One value a field may hold. A value written with don't-care digits ("#1x0") matches every
// value whose bits under CareMask equal Value; a default value matches what no other does.
struct TEnumeratedValue {
  std::string Name;
  std::string Description;
  std::uint64_t Value = 0;
  // The bits that decide a match; all ones for a plain number.
  std::uint64_t CareMask = ~std::uint64_t{0};
  bool IsDefault = false;
  int Line = 0;

  bool Matches(std::uint64_t value) const { return (value & CareMask) == (Value & CareMask); }
};

// A field's named values for reading, for writing or both ("read", "write", "read-write").
struct TEnumeration {
  std::string Name;
  std::string Usage = "read-write";
  std::vector<TEnumeratedValue> Values;
};

struct TDeviceField {
  std::string Name;
  std::string Description;
  // Bits Msb down to Lsb, always within the register's size.
  int Msb = 0;
  int Lsb = 0;
  // The format's own words ("read-write", "read-only", "write-only", "writeOnce",
  // "read-writeOnce"); the register's when the field gives none.
  std::string Access;
  std::string ModifiedWriteValues;
  std::string ReadAction;
  std::vector<TEnumeration> Enumerations;
  int Line = 0;

  int Width() const { return Msb - Lsb + 1; }
  std::uint64_t Mask() const;
  // The field's bits of a register value, shifted down.
  std::uint64_t ValueIn(std::uint64_t registerValue) const;
  // The named value that a read of the field gives: from the enumeration for reading (or
  // for both), a plain match before a default one; null when none matches.
  const TEnumeratedValue* Reading(std::uint64_t fieldValue) const;
};

struct TDeviceRegister {
  // Its own name, an array element's with its index ("PIN_CNF[7]", "CCR2").
  std::string Name;
  // Its name below its peripheral, the clusters' names first: "CH[2].CTRL".
  std::string Path;
  std::string DisplayName;
  std::string Description;
  std::uint64_t Address = 0;
  // From the peripheral's base address.
  std::uint64_t Offset = 0;
  // In bits.
  int Size = 32;
  std::string Access;
  std::uint64_t ResetValue = 0;
  std::uint64_t ResetMask = ~std::uint64_t{0};
  std::string Protection;
  std::string DataType;
  std::string ModifiedWriteValues;
  std::string ReadAction;
  // Another register at the same address, kept as an entry of its own.
  std::string AlternateRegister;
  std::string AlternateGroup;
  // The innermost cluster holding the register, an index into its peripheral's Clusters;
  // -1 directly in the peripheral.
  int Cluster = -1;
  // An element of an array named "NAME[%s]": the array's name ("PIN_CNF"), the element's
  // position from 0, the array's length and the distance between elements in bytes. Index
  // -1 for anything else, a "NAME%s" list's elements too, which are separate names.
  std::string ArrayName;
  int ArrayIndex = -1;
  int ArrayLength = 0;
  std::uint64_t ArrayStride = 0;
  std::vector<TDeviceField> Fields;
  int Line = 0;

  int Bytes() const { return (Size + 7) / 8; }
  // All ones in the register's size.
  std::uint64_t SizeMask() const;
};

// A group of registers, an array element with its index ("CH[2]").
struct TDeviceCluster {
  std::string Name;
  // Its name below its peripheral, the outer clusters' first: "SEQ[1].EXTRA".
  std::string Path;
  std::string Description;
  std::string AlternateCluster;
  std::uint64_t Address = 0;
  // The cluster holding it, an index into its peripheral's Clusters; -1 for none.
  int Parent = -1;
  // An element of an array named "NAME[%s]": the array's name ("PIN_CNF"), the element's
  // position from 0, the array's length and the distance between elements in bytes. Index
  // -1 for anything else, a "NAME%s" list's elements too, which are separate names.
  std::string ArrayName;
  int ArrayIndex = -1;
  int ArrayLength = 0;
  std::uint64_t ArrayStride = 0;
  int Line = 0;
};

// A range of the peripheral's address space, from its base address.
struct TAddressBlock {
  std::uint64_t Offset = 0;
  std::uint64_t Size = 0;
  std::string Usage;
  std::string Protection;
};

struct TDeviceInterrupt {
  std::string Name;
  std::string Description;
  std::int64_t Value = 0;
};

struct TDevicePeripheral {
  std::string Name;
  std::string Description;
  std::string GroupName;
  std::string Version;
  std::string PrependToName;
  std::string AppendToName;
  std::string HeaderStructName;
  // The peripheral it was derived from, by name; empty for none.
  std::string DerivedFrom;
  // Another peripheral at the same base address, kept as an entry of its own.
  std::string AlternatePeripheral;
  std::uint64_t BaseAddress = 0;
  std::vector<TAddressBlock> AddressBlocks;
  std::vector<TDeviceInterrupt> Interrupts;
  // Outer clusters before the clusters they hold.
  std::vector<TDeviceCluster> Clusters;
  // In the file's order, arrays expanded, each cluster's registers in its place.
  std::vector<TDeviceRegister> Registers;
  int Line = 0;

  // By its path ("CH[2].CTRL"), in any letter case; null when there is none.
  const TDeviceRegister* Find(const std::string& path) const;
};

// Why part of a description was left out or mended, at its line counted from 1.
struct TDeviceProblem {
  int Line = 0;
  std::string Reason;
};

struct TDevice {
  // False when the file could not be read at all; Error then says why, in one sentence.
  bool Ok = false;
  std::string Error;
  std::string Name;
  std::string Vendor;
  std::string Version;
  std::string Description;
  std::string Series;
  std::string CpuName;
  TByteOrder Endian = TByteOrder::Little;
  int AddressUnitBits = 8;
  int Width = 32;
  std::vector<TDevicePeripheral> Peripherals;
  // What was read but not taken as it stands: a field past its register, a derivation whose
  // base is missing or that loops, an array too large, a number that is no number.
  std::vector<TDeviceProblem> Problems;

  // By name, in any letter case; null when there is none.
  const TDevicePeripheral* FindPeripheral(const std::string& name) const;
  // "PERIPHERAL.PATH" ("PWM0.CH[2].CTRL", "GPIO.PIN_CNF[7]"), in any letter case; null when
  // there is no such register.
  const TDeviceRegister* Find(const std::string& peripheralDotPath) const;
  std::size_t RegisterCount() const;
};
