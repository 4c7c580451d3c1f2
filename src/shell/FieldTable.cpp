/*
 * Stores what the fields page shows, comparing first so that a repeated value raises no change,
 * and decides which rows accept typing.
 */
#include "shell/FieldTable.h"

#include <utility>

void TFieldTable::SetLayouts(QStringList names, QString active, bool activeFromDevice) {
  if (names == Layouts_ && active == Active_ && activeFromDevice == ActiveFromDevice_) return;
  Layouts_ = std::move(names);
  Active_ = std::move(active);
  ActiveFromDevice_ = activeFromDevice;
  // One notice after all three are stored, so the observer does not see new names beside the old
  // active layout.
  Changed();
}

void TFieldTable::SetRows(std::vector<TFieldRow> rows) { Assign(Rows_, std::move(rows)); }

void TFieldTable::SetProblems(std::vector<TLayoutProblem> problems) {
  Assign(Problems_, std::move(problems));
}

void TFieldTable::SetEditing(bool editing, std::string text) {
  if (editing == Editing_ && text == EditText_) return;
  Editing_ = editing;
  EditText_ = std::move(text);
  Changed();
}

void TFieldTable::ClearEvents() {
  OnChoose = nullptr;
  OnNew = OnRename = OnDelete = OnEdit = OnCancelEdit = OnExport = nullptr;
  OnEditChanged = OnApplyEdit = nullptr;
  OnSetField = nullptr;
}

bool TFieldTable::TakesValue(int row) const {
  if (row < 0 || row >= static_cast<int>(Rows_.size())) return false;
  const TFieldRow& shown = Rows_[static_cast<std::size_t>(row)];
  // A gap has Field -1 and fails the first test.
  return shown.Field >= 0 && !shown.AboveWidth;
}
