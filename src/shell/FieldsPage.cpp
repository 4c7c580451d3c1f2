/*
 * Keeps the active register layout and shows the current value split into its fields. Choosing a
 * layout reads its text from the folder, parses it and publishes the names, problems and rows to
 * the form's table. Creating, editing and storing a layout write the folder first and then go
 * through Choose, so what is shown is what was saved. Active_ and Layout_ change together, and an
 * empty Active_ means that no layout is in use. A typed field value goes to the actions, which set
 * the whole value or refuse it.
 */
#include "shell/FieldsPage.h"

#include <QFileInfo>
#include <algorithm>

#include "fields/CHeader.h"
#include "fields/DeviceDescription.h"
#include "fields/FieldNaming.h"
#include "fields/FieldValue.h"
#include "fields/LayoutText.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {

// What a new layout starts with: the form of a line, as a comment.
constexpr const char* NewLayoutText =
    "# One field a line: NAME  hi..lo or one bit  description | VALUE=NAME ...\n"
    "# EN    0     Enable\n"
    "# MODE  6..4  Mode select | 0=off 1=slow 2=fast\n";

std::string Quoted(const QString& name) { return "\"" + name.toStdString() + "\""; }

// The rows of the table from the highest bit of the word down: the fields, and a gap for each
// run of bits within the width that no field holds.
std::vector<TFieldRow> RowsOf(const TFieldLayout& layout, const std::string& bits) {
  // The bit string holds one character for each bit of the current width, so its length is the
  // width.
  const int width = static_cast<int>(bits.size());
  std::vector<int> order(layout.Fields.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Sorts places in the layout, not the fields themselves, because each row must remember its
  // field's place. Fields with the same high bit keep the order of the layout.
  std::stable_sort(order.begin(), order.end(), [&layout](int first, int second) {
    return layout.Fields[static_cast<std::size_t>(first)].High >
           layout.Fields[static_cast<std::size_t>(second)].High;
  });
  std::vector<TFieldRow> rows;
  auto addGap = [&rows](int high, int low) {
    TField span;
    span.High = high;
    span.Low = low;
    TFieldRow gap;
    gap.Bits = span.BitsText();
    rows.push_back(gap);
  };
  // The highest bit within the width that no row has shown yet.
  int next = width - 1;
  for (const int index : order) {
    const TField& field = layout.Fields[static_cast<std::size_t>(index)];
    // At width 8 with fields 6..4 and 0, next starts at 7: a gap for bit 7, the field 6..4, a gap
    // for 3..1, then the field at bit 0. That leaves next at -1, so no gap follows.
    if (field.High < next) addGap(next, field.High + 1);
    const std::uint64_t value = TFieldValue::Of(bits, field);
    TFieldRow row;
    row.Name = field.Name;
    row.Bits = field.BitsText();
    row.Hex = TFieldValue::HexText(value, field);
    row.Decimal = std::to_string(value);
    row.Meaning = field.NameOf(value);
    row.Description = field.Description;
    row.Field = index;
    row.AboveWidth = !TFieldValue::WithinWidth(field, width);
    rows.push_back(row);
    // The minimum keeps next from rising again. A field 12..10 at width 8 leaves it at 7, and a
    // field inside one already shown does not reopen its bits as a gap.
    next = std::min(next, field.Low - 1);
  }
  if (next >= 0) addGap(next, 0);
  return rows;
}

}  // namespace

TFieldsPage::TFieldsPage(TObjectGraph& app) : App(app), Folder_(app.DataPath->Path()) {}

void TFieldsPage::Start() { Publish(); }

// Sets the state without touching the form; Start publishes it. A layout that cannot be read
// leaves none active and, unlike in Choose, gives no warning.
void TFieldsPage::Restore(const QString& name) {
  Layout_ = {};
  Active_.clear();
  std::string text;
  if (name.isEmpty() || !Folder_.Read(name, text)) return;
  Layout_ = TLayoutText::Parse(text);
  Active_ = name;
}

bool TFieldsPage::Shown() const {
  return App.FormMain->PageControlMemo.ActivePageIndex() == TFormMain::FieldsPage;
}

void TFieldsPage::Warn(const std::string& message) { App.Platform.ShowWarning(message); }

void TFieldsPage::Publish() {
  TFieldTable& table = App.FormMain->TableFields;
  table.SetLayouts(Folder_.Names(), Active_);
  // While a text is being edited, the problems shown belong to that text and must not be replaced
  // by those of the saved layout.
  if (!table.Editing()) table.SetProblems(Layout_.Problems);
  App.FormMain->mmCopyFieldsHeader.SetEnabled(!Active_.isEmpty());
  // Refresh returns early when no layout is active, so the old rows have to be cleared here.
  if (Active_.isEmpty()) table.SetRows({});
  Refresh();
}

void TFieldsPage::Choose(const QString& name) {
  // A copy: the name may be the active one, which is cleared first.
  const QString wanted = name;
  Layout_ = {};
  Active_.clear();
  // Editing ends before Publish, which would otherwise hold back the new layout's problems. If the
  // read fails, the page is left with no active layout.
  App.FormMain->TableFields.SetEditing(false);
  std::string text;
  if (!wanted.isEmpty()) {
    if (Folder_.Read(wanted, text)) {
      Layout_ = TLayoutText::Parse(text);
      Active_ = wanted;
    } else {
      Warn("The layout " + Quoted(wanted) + " could not be read.");
    }
  }
  Publish();
}

void TFieldsPage::NewLayout(const QString& name) {
  if (const QString problem = TLayoutFolder::NameProblem(name); !problem.isEmpty())
    return Warn(problem.toStdString() + ".");
  if (Folder_.Contains(name)) return Warn("A layout named " + Quoted(name) + " exists already.");
  // Must be written before Choose, which reads the layout back from the folder. BeginEdit then
  // opens the text just stored.
  if (!Folder_.Write(name, NewLayoutText))
    return Warn("The layout " + Quoted(name) + " could not be saved in " +
                Folder_.Path().toStdString() + ".");
  Choose(name);
  BeginEdit();
}

void TFieldsPage::RenameLayout(const QString& name) {
  if (Active_.isEmpty() || name == Active_) return;
  if (const QString problem = TLayoutFolder::NameProblem(name); !problem.isEmpty())
    return Warn(problem.toStdString() + ".");
  // A name that differs from the active one only in case passes even if the folder finds it, so
  // "ctrl" can become "CTRL".
  if (Folder_.Contains(name) && name.compare(Active_, Qt::CaseInsensitive) != 0)
    return Warn("A layout named " + Quoted(name) + " exists already.");
  if (!Folder_.Rename(Active_, name))
    return Warn("The layout " + Quoted(Active_) + " could not be renamed.");
  // Only the name has changed, so the parsed layout stays and is not read again.
  Active_ = name;
  Publish();
}

void TFieldsPage::DeleteLayout() {
  if (Active_.isEmpty()) return;
  if (!Folder_.Remove(Active_))
    return Warn("The layout " + Quoted(Active_) + " could not be deleted.");
  Choose(QString());
}

// Returns true once the text is written. After a refusal the user has already been warned, so the
// caller only has to stop.
bool TFieldsPage::StoreLayout(const QString& name, const TFieldLayout& layout) {
  if (const QString problem = TLayoutFolder::NameProblem(name); !problem.isEmpty()) {
    Warn(problem.toStdString() + ".");
    return false;
  }
  if (!Folder_.Write(name, TLayoutText::Write(layout))) {
    Warn("The layout " + Quoted(name) + " could not be saved in " + Folder_.Path().toStdString() +
         ".");
    return false;
  }
  Choose(name);
  return true;
}

void TFieldsPage::BeginEdit() {
  std::string text;
  // The text is read afresh because Layout_ holds the parsed fields, not the text as it was typed.
  if (Active_.isEmpty() || !Folder_.Read(Active_, text)) return;
  TFieldTable& table = App.FormMain->TableFields;
  table.SetEditing(true, text);
  table.SetProblems(TLayoutText::Parse(text).Problems);
}

void TFieldsPage::EditChanged(const std::string& text) {
  // The parsed result is used for its problems alone. Layout_ stays as saved, which lets
  // CancelEdit bring back its problems.
  App.FormMain->TableFields.SetProblems(TLayoutText::Parse(text).Problems);
}

void TFieldsPage::ApplyEdit(const std::string& text) {
  if (Active_.isEmpty()) return;
  // Text with problems is saved as well. If the write fails, editing stays on, so the typed text
  // is not lost.
  if (!Folder_.Write(Active_, text))
    return Warn("The layout " + Quoted(Active_) + " could not be saved in " +
                Folder_.Path().toStdString() + ".");
  Choose(Active_);
}

void TFieldsPage::CancelEdit() {
  App.FormMain->TableFields.SetEditing(false);
  App.FormMain->TableFields.SetProblems(Layout_.Problems);
}

void TFieldsPage::SetField(int row, const std::string& text) {
  const std::vector<TFieldRow>& rows = App.FormMain->TableFields.Rows();
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return;
  // Rows run from the highest bit down and include gaps, so a row number is no index into the
  // layout. With EN at bit 0 listed first and MODE at 6..4 second, width 8 puts MODE in row 1 with
  // Field 1 and EN in row 3 with Field 0.
  const int index = rows[static_cast<std::size_t>(row)].Field;
  if (index < 0) return;
  const TFieldSetting setting = TFieldValue::Set(
      App.Values->GetBitString(), Layout_.Fields[static_cast<std::size_t>(index)], text);
  if (setting.Fits)
    App.Actions->SetValueBits(setting.Bits);
  else
    App.Actions->RefuseValue(setting.Reason);
}

// Only a shown page is written, so a click pays nothing for a table nobody sees.
void TFieldsPage::Refresh() {
  if (Active_.isEmpty() || !Shown()) return;
  App.FormMain->TableFields.SetRows(RowsOf(Layout_, App.Values->GetBitString()));
}

void TFieldsPage::CellEntered(TMaStaticText& cell) {
  if (Active_.isEmpty()) return;
  // Both start outside the bit range 0 to 63, so the first enabled bit replaces them.
  int high = -1;
  int low = 64;
  auto visit = [&](const TMaStaticText* bit) {
    // Digit cells may have unused places and disabled bits. An octal digit over bits 8..6 with bit
    // 8 disabled names the fields of 7..6 only.
    if (bit == nullptr || !bit->Enabled()) return;
    high = std::max(high, bit->Tag);
    low = std::min(low, bit->Tag);
  };
  // A cell with neither hexadecimal nor octal bits stands for a single bit itself.
  if (cell.HexBit[0] == nullptr && cell.OctBit[0] == nullptr) visit(&cell);
  for (const TMaStaticText* bit : cell.HexBit) visit(bit);
  for (const TMaStaticText* bit : cell.OctBit) visit(bit);
  if (high < 0) return;
  const std::string fields = TFieldNaming::Of(Layout_, high, low);
  App.FormMain->StatusPaneMain.SetCaption("  " + cell.Hint() + ": " +
                                          (fields.empty() ? "no field" : fields));
  Naming_ = true;
}

void TFieldsPage::CellLeft(TMaStaticText&) {
  // Restores the range text only if CellEntered wrote a caption, so leaving a disabled cell does
  // not wipe another message.
  if (!Naming_) return;
  Naming_ = false;
  App.Actions->ShowRangeText();
}

void TFieldsPage::ImportRegisters() {
  const QString path = App.Platform.AskOpenFileName(
      "Import Registers", "Device descriptions (*.svd *.xml);;All files (*)", ImportFolder_);
  if (path.isEmpty()) return;
  ImportFolder_ = QFileInfo(path).absolutePath();
  TPlatform& platform = App.Platform;
  const std::string caption = "Reading " + path.toStdString();
  const TDeviceDescription device = TDeviceDescriptionReader::ReadFile(
      path, [&platform, &caption](int percent) { return platform.ShowProgress(caption, percent); });
  // Ends the progress display before any warning or the chooser opens, whether the reading
  // succeeded or not.
  platform.EndProgress();
  if (!device.Ok) return Warn("The registers could not be imported. " + device.Error);
  // Checked first so that the chooser is not opened with nothing to choose from.
  const bool anyRegister = std::any_of(
      device.Peripherals.begin(), device.Peripherals.end(),
      [](const TDevicePeripheral& peripheral) { return !peripheral.Registers.empty(); });
  if (!anyRegister) return Warn("The file describes no registers.");
  std::string choice;
  if (!platform.ChooseRegister(device, choice)) return;
  const TDeviceRegister* chosen = device.Find(choice);
  if (chosen == nullptr) return;
  // The choice also becomes the layout's name. The page is brought forward only when the layout
  // was stored.
  if (StoreLayout(QString::fromStdString(choice), chosen->Layout))
    App.FormMain->PageControlMemo.SetActivePageIndex(TFormMain::FieldsPage);
}

void TFieldsPage::CopyHeader() {
  if (Active_.isEmpty()) return;
  // Built from the saved layout, so text still being edited has no part in the header.
  App.Platform.SetClipboardText(TCHeader::Of(Layout_, Active_.toStdString()));
}
