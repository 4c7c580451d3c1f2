#pragma once

#include <string>
#include <vector>

#include "shell/PeripheralTree.h"

// Narrows the peripherals tree to what a search names. Every word of the search must be found
// in a row, in any letter case: in its name ("GPIOA.MODER" too), its address or its
// description; a word that is a hexadecimal address ("0x40020014") finds the register that
// holds that byte, and the peripheral or cluster that starts there. A row found brings its
// parents along, so that it is seen in its place, and a peripheral or cluster found brings
// everything it holds.
class TPeripheralSearch {
 public:
  TPeripheralSearch() = default;
  // Prepares the rows' texts once, so that each keystroke only compares.
  explicit TPeripheralSearch(const std::vector<TPeripheralRow>& rows);

  // The rows that the search leaves, in order; every row for an empty search.
  std::vector<int> Shown(const std::vector<TPeripheralRow>& rows, const std::string& search) const;

 private:
  // Each row's name, address and description in lower case, one text a row.
  std::vector<std::string> Texts_;
};
