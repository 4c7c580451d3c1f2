/*
 * Collects the fields that share a bit with a run, sorts them by high bit and joins their names.
 */
#include "fields/FieldNaming.h"

#include <algorithm>
#include <vector>

std::string TFieldNaming::Of(const TFieldLayout& layout, int high, int low) {
  std::vector<const TField*> touched;
  for (const TField& field : layout.Fields)
    if (field.High >= low && field.Low <= high) touched.push_back(&field);
  std::stable_sort(touched.begin(), touched.end(), [](const TField* first, const TField* second) {
    return first->High > second->High;
  });
  std::string text;
  for (const TField* field : touched) {
    if (!text.empty()) text += ", ";
    text += field->Name;
    // Clip the run to the field and count from the field's own lowest bit. For a field 6..4 and
    // the run 5..0, top is 5-4=1 and bottom 4-4=0: two of three bits, so "[1..0]" is added.
    const int top = std::min(high, field->High) - field->Low;
    const int bottom = std::max(low, field->Low) - field->Low;
    if (top - bottom + 1 < field->Width())
      text += "[" +
              (top == bottom ? std::to_string(top)
                             : std::to_string(top) + ".." + std::to_string(bottom)) +
              "]";
    if (!field->Description.empty()) text += " (" + field->Description + ")";
  }
  return text;
}
