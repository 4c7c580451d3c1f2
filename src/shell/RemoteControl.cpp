/*
 * Carries out another program's requests through the value store, actions and peripherals page of
 * the window. Requests first ask whether the object graph still exists, since its members are used
 * right after. Those that change or show something return an empty string for success and a reason
 * otherwise. SetValue and ShowRegister read the value at the width it is going to have, then make
 * the width and the value one change.
 */
#include "shell/RemoteControl.h"

#include "number/MachineBits.h"
#include "number/SentValue.h"
#include "panels/UnitDigits.h"
#include "shell/PeripheralsPage.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {
TMenuItem* WidthItem(TFormMain& form, int width) {
  for (TMenuItem* item : {&form.mm4BitWidth, &form.mm8BitWidth, &form.mm16BitWidth,
                          &form.mm32BitWidth, &form.mm64BitWidth})
    if (item->Tag == width) return item;
  // Null tells SetValue that no menu item has this width, which it turns into a refusal.
  return nullptr;
}
}  // namespace

TRemoteControl::TRemoteControl(TObjectGraph& app) : App(app) {}

TRemoteControl::~TRemoteControl() = default;

std::string TRemoteControl::Closed() const {
  return App.Created() ? std::string() : "the window is closing";
}

std::string TRemoteControl::SetValue(const std::string& text, int width) {
  if (std::string closed = Closed(); !closed.empty()) return closed;
  TFormMain& form = *App.FormMain;
  TMenuItem* widthItem = width == 0 ? nullptr : WidthItem(form, width);
  if (width != 0 && widthItem == nullptr)
    return "the width must be 4, 8, 16, 32 or 64 (or 0 to keep it), not " + std::to_string(width);
  // Also sets the mask for x below: 8 gives (1 << 8) - 1, or 0xFF. 64 is handled apart because
  // shifting a 64-bit value by 64 is undefined.
  const int readWidth = width == 0 ? App.Values->WidthFromItems() : width;
  // At the new width the value x is the low bits of all 64 cells, as the width switch shows.
  const std::uint64_t x =
      ValueOfBitText(App.Values->GetAllBits()) &
      (readWidth == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << readWidth) - 1);
  // Read before anything is switched, so that a refusal leaves the window as it was.
  const TPastedValue read = ReadSentValue(text, readWidth, Signed(), x);
  if (!read.Fits) return read.Reason;
  // Lives until the method returns, and so spans both the width switch and the new value.
  const TValues::TOneChange change(*App.Values);
  // The width goes first, because read.Bits was read for it.
  if (widthItem != nullptr && readWidth != App.Values->WidthFromItems())
    App.Actions->SelectBitWidth(*widthItem);
  App.Values->SetWholeValue(read.Bits);
  App.Actions->RefreshOutput();
  return {};
}

std::string TRemoteControl::SetSigned(bool isSigned) {
  if (std::string closed = Closed(); !closed.empty()) return closed;
  TFormMain& form = *App.FormMain;
  App.Actions->SignPaneClick(isSigned ? form.BtnSigned : form.BtnUnsigned);
  return {};
}

std::string TRemoteControl::Value() const {
  if (!App.Created()) return {};
  return "0x" + DigitTextOf(ValueOfBitText(App.Values->GetBitString()), Width(), 4);
}

int TRemoteControl::Width() const { return App.Created() ? App.Values->WidthFromItems() : 0; }

bool TRemoteControl::Signed() const {
  // Created is asked first, so that the form is not touched once the window has closed; the answer
  // is then false.
  return App.Created() && App.FormMain->mmSignedNumber.Checked();
}

std::string TRemoteControl::ShowRegister(const QString& descriptionFile,
                                         const std::string& registerName,
                                         const std::string& value) {
  if (std::string closed = Closed(); !closed.empty()) return closed;
  TPeripheralsPage& peripherals = *App.Peripherals;
  // The device has to be open before the name is looked up, since RegisterRow searches the rows of
  // the tree.
  if (std::string reason = peripherals.OpenQuietly(descriptionFile); !reason.empty()) return reason;
  const int row = peripherals.RegisterRow(registerName);
  if (row < 0) return descriptionFile.toStdString() + " has no register " + registerName;
  // Read at the register's width before anything changes, so that a refusal leaves the window
  // as it was.
  const int width = peripherals.RegisterWidth(row);
  const std::uint64_t x = ValueOfBitText(App.Values->GetAllBits()) &
                          (width == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1);
  const TPastedValue read = ReadSentValue(value, width, Signed(), x);
  if (!read.Fits) return read.Reason;
  const TValues::TOneChange change(*App.Values);
  // Switches the width as well, so it precedes the value and falls within the same change.
  peripherals.ShowRegister(row);
  App.Values->SetWholeValue(read.Bits);
  App.Actions->RefreshOutput();
  App.FormMain->PageControlMemo.SetActivePageIndex(TFormMain::FieldsPage);
  return {};
}

std::string TRemoteControl::ShowDump(const QString& descriptionFile, const std::string& dumpText,
                                     const std::vector<std::string>& unreadable) {
  if (std::string closed = Closed(); !closed.empty()) return closed;
  TPeripheralsPage& peripherals = *App.Peripherals;
  if (std::string reason = peripherals.OpenQuietly(descriptionFile); !reason.empty()) return reason;
  // The device has been read by now, so what can still be refused is the dump itself.
  return peripherals.ShowDumpText(dumpText, unreadable);
}
