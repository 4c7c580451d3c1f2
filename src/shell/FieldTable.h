#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "fields/FieldLayout.h"
#include "shell/Controls.h"

// One line of the fields table: a field and its value, or a gap of bits no field holds.
struct TFieldRow {
  // Empty for a gap.
  std::string Name;
  std::string Bits;
  std::string Hex;
  std::string Decimal;
  // The name of the value the field holds, when the layout names it.
  std::string Meaning;
  std::string Description;
  // The field's place in the layout, -1 for a gap.
  int Field = -1;
  // The field reaches above the current width: shown, and not set.
  bool AboveWidth = false;
  // A gap that holds set bits: shown with its value and marked, as a set reserved bit is
  // usually a fault in the code that wrote the register.
  bool ReservedSet = false;

  bool operator==(const TFieldRow& other) const {
    return Name == other.Name && Bits == other.Bits && Hex == other.Hex &&
           Decimal == other.Decimal && Meaning == other.Meaning &&
           Description == other.Description && Field == other.Field &&
           AboveWidth == other.AboveWidth && ReservedSet == other.ReservedSet;
  }
};

// The fields page as the logic sees it: the chooser of layouts, the table of the active
// layout's fields, the problems of its text, and the text while it is edited. The observer
// hears of a change only when something shown really changed.
class TFieldTable : public TControl {
 public:
  using TControl::TControl;

  const QStringList& Layouts() const { return Layouts_; }
  // Empty when no layout is active.
  const QString& Active() const { return Active_; }
  // False for a built-in layout, which cannot be edited, renamed or deleted.
  bool ActiveIsStored() const { return ActiveIsStored_; }
  void SetActiveIsStored(bool stored) { Assign(ActiveIsStored_, stored); }
  // The active layout is a device's register: it is listed, and not edited, renamed or
  // deleted.
  bool ActiveFromDevice() const { return ActiveFromDevice_; }
  // The active layout as the settings keep it: a device's register is no stored layout to come
  // back to, so it is none.
  QString StoredActive() const { return ActiveFromDevice_ ? QString() : Active_; }
  void SetLayouts(QStringList names, QString active, bool activeFromDevice = false);

  const std::vector<TFieldRow>& Rows() const { return Rows_; }
  void SetRows(std::vector<TFieldRow> rows);

  // The problems of the active layout's text, or of the text being edited.
  const std::vector<TLayoutProblem>& Problems() const { return Problems_; }
  void SetProblems(std::vector<TLayoutProblem> problems);

  // While editing, the page shows the layout's text in place of the table; EditText is the
  // text it started from.
  bool Editing() const { return Editing_; }
  const std::string& EditText() const { return EditText_; }
  void SetEditing(bool editing, std::string text = {});

  // What the page takes now. While a layout's text is edited, only the editor's Save and
  // Cancel: no other layout is chosen or made meanwhile. Export needs an active layout;
  // renaming, deleting and editing need one that is stored, neither built in nor a device's.
  bool CanChoose() const { return !Editing_; }
  bool CanCreate() const { return !Editing_; }
  bool CanExport() const { return !Active_.isEmpty() && !Editing_; }
  bool CanChangeActive() const { return CanExport() && ActiveIsStored_ && !ActiveFromDevice_; }
  // A row's value takes a typed value: a field that lies within the current width.
  bool TakesValue(int row) const;

  // The user's requests, bound to the fields page at start-up. The page asks for the name of a
  // new layout and a renamed one, and whether to delete.
  std::function<void(const QString& name)> OnChoose;
  std::function<void()> OnNew;
  std::function<void()> OnRename;
  std::function<void()> OnDelete;
  std::function<void()> OnEdit;
  std::function<void(const std::string& text)> OnEditChanged;
  std::function<void(const std::string& text)> OnApplyEdit;
  std::function<void()> OnCancelEdit;
  std::function<void()> OnExport;
  // A value typed into a row's value cell.
  std::function<void(int row, const std::string& text)> OnSetField;
  void ClearEvents() override;

 private:
  QStringList Layouts_;
  QString Active_;
  bool ActiveIsStored_ = true;
  bool ActiveFromDevice_ = false;
  std::vector<TFieldRow> Rows_;
  std::vector<TLayoutProblem> Problems_;
  bool Editing_ = false;
  std::string EditText_;
};
