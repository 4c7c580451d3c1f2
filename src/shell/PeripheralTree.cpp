/*
 * Stores new rows or a new search result, raising the matching version before Changed() is called,
 * and drops the callbacks for the user's requests.
 */
#include "shell/PeripheralTree.h"

#include <utility>

void TPeripheralTree::SetRows(std::vector<TPeripheralRow> rows) {
  Rows_ = std::move(rows);
  ++RowsVersion_;
  Changed();
}

void TPeripheralTree::SetShown(std::string search, std::vector<int> shown) {
  Search_ = std::move(search);
  Shown_ = std::move(shown);
  ++ShownVersion_;
  Changed();
}

void TPeripheralTree::ClearEvents() {
  OnOpenDevice = OnOpenDump = OnPasteDump = nullptr;
  OnSearch = nullptr;
  OnChoose = nullptr;
  OnByteOrder = nullptr;
}
