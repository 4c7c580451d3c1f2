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

  // Lists the stored layouts in the chooser, with the restored one active.
  void Start();
  // The layout that was active when the program last closed, made active again before Start
  // without a word: one deleted or damaged meanwhile leaves none active.
  void Restore(const QString& name);

  const TFieldLayout& Layout() const { return Layout_; }
  // Empty when none is active.
  const QString& ActiveName() const { return Active_; }
  // The folder of the last device description imported, where the next import starts; kept
  // in the settings.
  const QString& ImportFolder() const { return ImportFolder_; }
  void SetImportFolder(const QString& folder) { ImportFolder_ = folder; }

  // Makes the stored layout of that name the active one; an empty name makes none active. A
  // layout that cannot be read is reported, and none is active then.
  void Choose(const QString& name);
  // Stores an empty layout by that name, makes it active and opens its text for editing.
  void NewLayout(const QString& name);
  void RenameLayout(const QString& name);
  void DeleteLayout();
  // Stores a layout made elsewhere (an imported register) under that name and makes it
  // active; a layout of that name is replaced. False, with a warning, when it cannot be
  // stored.
  bool StoreLayout(const QString& name, const TFieldLayout& layout);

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

  // File > Import Registers: a device description file, then one of its registers, becomes
  // the active layout, named PERIPHERAL.REGISTER, and the page shows it. A file that cannot
  // be read is reported with the reason.
  void ImportRegisters();

  // The active layout as C preprocessor lines, to the clipboard.
  void CopyHeader();

 private:
  void Publish();
  void Warn(const std::string& message);
  bool Shown() const;

  TObjectGraph& App;
  TLayoutFolder Folder_;
  TFieldLayout Layout_;
  QString Active_;
  QString ImportFolder_;
  // The status pane names fields for the cell under the pointer.
  bool Naming_ = false;
};
