#pragma once

#include <QString>
#include <string>

#include "fields/FieldLayout.h"
#include "fields/LayoutFolder.h"

struct TObjectGraph;
class TMaStaticText;

// The fields page: keeps the layouts in the data folder's "fields" folder, shows the active
// one's fields with their values, sets a field from what the user types, and names the fields
// of the digit cell under the pointer in the status pane. With no layout active it changes
// nothing anywhere else.
class TFieldsPage {
 public:
  explicit TFieldsPage(TObjectGraph& app);

  // Makes the layout that the chooser names as the settings restored it active again, without
  // a word: one deleted or damaged meanwhile leaves none active. Then lists the stored layouts
  // in the chooser.
  void Start();

  const TFieldLayout& Layout() const { return Layout_; }

  // Makes the stored layout of that name the active one; an empty name makes none active. A
  // layout that cannot be read is reported, and none is active then.
  void Choose(const QString& name);
  // The user's requests from the page, each taken only when the table allows it (see
  // TFieldTable): a layout picked in the chooser; a new layout, its name asked; a new name for
  // the active one, asked starting from its name; deleting the active one, once confirmed.
  void RequestChoice(const QString& name);
  void RequestNew();
  void RequestRename();
  void RequestDelete();
  // Stores a layout made elsewhere (an imported register) under that name and makes it
  // active; a layout of that name is replaced. False, with a warning, when it cannot be
  // stored.
  bool StoreLayout(const QString& name, const TFieldLayout& layout);

  // Opens the active layout's text for editing, when the table takes that.
  void BeginEdit();
  // The text being edited changed: its problems are shown at once.
  void EditChanged(const std::string& text);
  // Stores the text and shows its fields; stays in editing when the text cannot be stored.
  void ApplyEdit(const std::string& text);
  void CancelEdit();

  // Sets the field of the row from a typed value: the value store takes the new value as one
  // step, and the log follows. A value that does not fit is refused with the reason in the
  // status pane, as a paste is.
  void SetField(int row, const std::string& text);

  // The value, the width or the sign mode changed, or the page came into view: the table
  // follows when its page is shown.
  void Refresh();

  // The pointer entered (left) a digit cell: the status pane names the fields of its bits.
  void CellEntered(TMaStaticText& cell);
  void CellLeft(TMaStaticText& cell);

  // A register chosen on the peripherals page shows in place of a stored layout, by its name
  // PERIPHERAL.PATH, until another layout is chosen; it is not stored, edited or renamed.
  void ShowDeviceRegister(const QString& name, const TFieldLayout& layout);

  // The active layout as C preprocessor lines, to the clipboard.
  void CopyHeader();

 private:
  void Restore(const QString& name);
  // Stores an empty layout by that name, makes it active and opens its text for editing.
  void NewLayout(const QString& name);
  void RenameLayout(const QString& name);
  void DeleteLayout();
  void Publish();
  void Warn(const std::string& message);
  bool Shown() const;

  TObjectGraph& App;
  TLayoutFolder Folder_;
  TFieldLayout Layout_;
  QString Active_;
  // The active layout is a device's register, not a stored one.
  bool FromDevice_ = false;
  // The status pane names fields for the cell under the pointer.
  bool Naming_ = false;
};
