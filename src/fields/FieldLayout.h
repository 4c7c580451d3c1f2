#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "number/FixedWidth.h"

// A register layout: the names a datasheet gives to the bits of a value.

// One of the values a field may hold, with the name the datasheet gives it ("2=fast").
struct TNamedValue {
  std::uint64_t Value = 0;
  std::string Name;

  bool operator==(const TNamedValue& other) const {
    return Value == other.Value && Name == other.Name;
  }
};

// A named run of bits, High down to Low, both within 0..63.
struct TField {
  std::string Name;
  int High = 0;
  int Low = 0;
  std::string Description;
  std::vector<TNamedValue> Values;
  // The line of the layout text that gave the field, counted from 1; 0 for a field that came
  // from elsewhere.
  int Line = 0;

  int Width() const { return High - Low + 1; }
  bool Covers(int bit) const { return bit >= Low && bit <= High; }
  // The field's bits set within a 64-bit word.
  std::uint64_t Mask() const { return TFixedWidth::LowOnes(Width()) << Low; }
  // "6..4", or "5" for a field of one bit.
  std::string BitsText() const;
  // The name of the value, or empty when none is named so.
  std::string NameOf(std::uint64_t value) const;

  bool operator==(const TField& other) const {
    return Name == other.Name && High == other.High && Low == other.Low &&
           Description == other.Description && Values == other.Values;
  }
};

// Why a line of a layout text was not taken as it stands, at its line counted from 1.
struct TLayoutProblem {
  int Line = 0;
  std::string Reason;

  bool operator==(const TLayoutProblem& other) const {
    return Line == other.Line && Reason == other.Reason;
  }
};

struct TFieldLayout {
  std::vector<TField> Fields;
  std::vector<TLayoutProblem> Problems;

  // The fields that hold the bit, in the layout's order; more than one where fields overlap.
  std::vector<const TField*> FieldsAt(int bit) const;
  // The bits that some field holds, as a 64-bit mask.
  std::uint64_t CoveredMask() const;
};
