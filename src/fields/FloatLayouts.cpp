/*
 * Builds the field layouts of the three IEEE-754 formats anew on each call from their format
 * descriptions. The display name doubles as the key: Names and FormatNamed both go through NameOf,
 * so a listed name leads back to its format.
 */
#include "fields/FloatLayouts.h"

namespace {
const TFloatFormat* const Formats[] = {&HalfFloat, &SingleFloat, &DoubleFloat};

QString NameOf(const TFloatFormat& format) {
  return QStringLiteral("IEEE-754 ") + QString::fromLatin1(format.Name);
}
}  // namespace

QStringList TFloatLayouts::Names() {
  QStringList names;
  for (const TFloatFormat* format : Formats) names << NameOf(*format);
  return names;
}

const TFloatFormat* TFloatLayouts::FormatNamed(const QString& name) {
  for (const TFloatFormat* format : Formats)
    if (name == NameOf(*format)) return format;
  return nullptr;
}

TFieldLayout TFloatLayouts::Of(const TFloatFormat& format) {
  const int top = format.Width() - 1;
  TField sign{"SIGN", top, top, "Sign", {{0, "+"}, {1, "-"}}};
  // The fields run from the top bit down without a gap; a half gives SIGN 15, EXPONENT 14..10 and
  // FRACTION 9..0.
  TField exponent{"EXPONENT",
                  top - 1,
                  format.FractionBits,
                  "Exponent, biased by " + std::to_string(format.Bias()),
                  {}};
  const int allOnes = format.MaximumExponentField();
  exponent.Values.push_back(
      {0, "subnormal or zero, unbiased " + std::to_string(format.MinimumExponent())});
  // Both ends are left out because they have names of their own. For a half, with bias 15, this
  // names 1 "unbiased -14" up to 30 "unbiased 15".
  for (int biased = 1; biased < allOnes; ++biased)
    exponent.Values.push_back(
        {static_cast<std::uint64_t>(biased), "unbiased " + std::to_string(biased - format.Bias())});
  exponent.Values.push_back({static_cast<std::uint64_t>(allOnes), "infinity or NaN"});
  TField fraction{
      "FRACTION", format.FractionBits - 1, 0, "Fraction, the bits after the binary point", {}};
  TFieldLayout layout;
  layout.Fields = {sign, exponent, fraction};
  return layout;
}
