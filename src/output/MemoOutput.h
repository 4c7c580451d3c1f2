#pragma once

#include <string>

struct TObjectGraph;

// Writes the output log: the current value explained line by line in the chosen output base.
// Rebuild lays the lines out for the width and base; the writers overwrite that layout in place
// and never add or remove a line, so the digit panels can mark lines by number.
class TMemoOutput {
 public:
  explicit TMemoOutput(TObjectGraph& app) : App(app) {}

  void Rebuild();
  void WriteDecimal();
  void WriteHexadecimal();
  void WriteOctal();

 private:
  TObjectGraph& App;
};
