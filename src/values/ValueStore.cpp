/*
 * Converts a value between bases and writes it into the cells, panels and edit box of the main
 * form, which hold the value themselves. Each setter writes the bit cells, derives the other views
 * from them or from the same digits, and ends in ValueSet, directly or through SetAllBits. Once
 * StartTracking has run, ValueSet records the 64 bits for undo, announces to the observers, and
 * lets TellChange decide whether the width or the visible bits differ from what was last told. The
 * width and sign are read from the menu items on each call, so they must be set before a value is
 * written.
 */
#include "values/ValueStore.h"

#include <algorithm>

#include "number/HexDigits.h"
#include "number/UnitUtils.h"
#include "panels/UnitDigits.h"
#include "shell/FormMain.h"
#include "shell/ObjectGraph.h"
#include "shell/Platform.h"
#include "values/UnitValues.h"

namespace {
struct TRange {
  int Width;
  const char* UnsignedMax;
  const char* SignedMin;
  const char* SignedMax;
};

// Kept as text because 18446744073709551615 does not fit a signed 64 bit integer, and the callers
// want decimal text anyway.
constexpr TRange Ranges[] = {
    {4, "15", "-8", "7"},
    {8, "255", "-128", "127"},
    {16, "65535", "-32768", "32767"},
    {32, "4294967295", "-2147483648", "2147483647"},
    {64, "18446744073709551615", "-9223372036854775808", "9223372036854775807"},
};

const TRange& RangeOf(int width) {
  for (const TRange& range : Ranges)
    if (range.Width == width) return range;
  // The 64 bit row, the same fallback that WidthFromItems uses when no narrower item is checked.
  return Ranges[4];
}

// How long typing in the decimal box rests before the typed number counts as one step.
constexpr int TypingPauseMilliseconds = 1000;
}  // namespace

int TValues::WidthFromItems() const {
  const TFormMain& form = *App.FormMain;
  if (form.mm32BitWidth.Checked()) return 32;
  if (form.mm16BitWidth.Checked()) return 16;
  if (form.mm8BitWidth.Checked()) return 8;
  if (form.mm4BitWidth.Checked()) return 4;
  return 64;
}

bool TValues::Signed() const { return App.FormMain->mmSignedNumber.Checked(); }

std::string TValues::GetBitString() const {
  std::string bits;
  bits.reserve(TFormMain::BitCount);
  for (int n = TFormMain::BitCount - 1; n >= 0; --n) {
    const TMaStaticText& cell = App.FormMain->Bit(n);
    // Only enabled cells count, so hidden bits stay in their captions without reaching the result.
    if (!cell.Enabled()) continue;
    const std::string& caption = cell.Caption();
    if (caption.size() == 1)
      bits.push_back(caption[0]);
    else
      bits += caption;
  }
  return bits;
}

std::string TValues::GetMaxText() const {
  const TRange& range = RangeOf(WidthFromItems());
  return Signed() ? range.SignedMax : range.UnsignedMax;
}

std::string TValues::GetMinText() const {
  return Signed() ? RangeOf(WidthFromItems()).SignedMin : "0";
}

// The characters go from the last to the first into consecutive cells from the lowest up;
// the cells above the text keep what they show.
void TValues::WriteBitCells(const std::string& bits) {
  // "101" puts 1 in Bit(0), 0 in Bit(1) and 1 in Bit(2). A text longer than 64 characters loses
  // its leading ones.
  const int count = std::min<int>(static_cast<int>(bits.size()), TFormMain::BitCount);
  for (int i = 0; i < count; ++i)
    App.FormMain->Bit(i).SetDigitCaption(bits[bits.size() - 1 - static_cast<size_t>(i)]);
}

void TValues::WriteHexCells(const std::string& digits) {
  WriteDigitCells(digits, &TFormMain::Hex, TFormMain::HexCount);
}

void TValues::WriteOctCells(const std::string& digits) {
  WriteDigitCells(digits, &TFormMain::Oct, TFormMain::OctCount);
}

// A digit cell shows the digit and carries its value, which the panels step from.
void TValues::WriteDigitCells(const std::string& digits, TDigitCell cellOf, int cellCount) {
  const int count = std::min<int>(static_cast<int>(digits.size()), cellCount);
  for (int i = 0; i < count; ++i) {
    // A negative result of DigitValue becomes 0, because the value is also the index into
    // HexDigitChars.
    const int value = std::max(0, DigitValue(digits[digits.size() - 1 - static_cast<size_t>(i)]));
    TMaStaticText& cell = (App.FormMain->*cellOf)(i);
    cell.SetDigitCaption(HexDigitChars[value]);
    cell.CurrentVal = value;
  }
}

void TValues::RefreshDecimalView(const std::string& bits) {
  TFormMain& form = *App.FormMain;
  const std::string text =
      Signed() ? TConversion::BinToSignedDec(bits) : TConversion::BinToUnsignedDec(bits);
  // The guard is raised only for a write that changes the text: an unchanged text raises no
  // change event, and a guard left standing would swallow the user's next edit.
  if (text != form.EditDec.Text()) {
    App.DecDigits->IgnoreNextChange = true;
    form.EditDec.SetText(text);
  }
  form.PanelDecValue.SetCaption(TConversion::GroupThousands(form.EditDec.Text()));
  // Set even when the box was not written, so that LastText always matches the box after a
  // refresh.
  App.DecDigits->LastText = form.EditDec.Text();
}

void TValues::SetBitString(const std::string& bits) {
  // The length must equal the width exactly: at width 8, "101" is taken as eight zeros, not as 5.
  const int width = WidthFromItems();
  const bool valid =
      static_cast<int>(bits.size()) == width &&
      std::all_of(bits.begin(), bits.end(), [](char c) { return c == '0' || c == '1'; });
  // Only a text taken as zero is copied.
  const std::string zero = valid ? std::string() : std::string(static_cast<size_t>(width), '0');
  const std::string& normalised = valid ? bits : zero;

  WriteBitCells(normalised);
  WriteHexCells(TConversion::BinToHex(normalised));
  WriteOctCells(TConversion::BinToOct(normalised));
  RefreshDecimalView(normalised);
  ValueSet(false);
}

void TValues::SetFromDecimal(const std::string& text) {
  // One hexadecimal digit stands for four bits, so width 16 asks the conversion for 4 digits.
  const int digitCount = App.BitDigits->Width / 4;
  // Converting first means a bad digit fails before any cell is written.
  const std::string hex = !text.empty() && text[0] == '-'
                              ? TConversion::NegDecToHex(text, digitCount)
                              : TConversion::DecToHex(text, digitCount);
  WriteHexCells(hex);
  const std::string bits = TConversion::HexToBin(hex);
  WriteBitCells(bits);
  WriteOctCells(TConversion::BinToOct(bits));

  TFormMain& form = *App.FormMain;
  form.PanelBitValue.SetCaption(TUtils::DefaultIfBlank(form.EditDec.Text(), "0"));
  form.PanelDecValue.SetCaption(TConversion::GroupThousands(form.EditDec.Text()));
  // Passing true lets the history merge numbers typed in a row into one undo step; the other
  // setters pass false.
  ValueSet(true);
}

void TValues::SetFromOctal(const std::string& digits) {
  std::string bits = TConversion::OctToBin(digits);
  // 22 octal digits make 66 bits, so the two leading ones are dropped to fit the 64 cells.
  if (bits.size() > static_cast<size_t>(TFormMain::BitCount))
    bits = TUtils::DropLeading(bits, static_cast<int>(bits.size()) - TFormMain::BitCount);
  WriteBitCells(bits);
  // Read back from the enabled cells, so the hexadecimal and decimal views follow the current
  // width even when the digits covered more or fewer bits. The octal cells are not written here.
  const std::string value = GetBitString();
  WriteHexCells(TConversion::BinToHex(value));
  RefreshDecimalView(value);
  ValueSet(false);
}

void TValues::SetFromHex(const std::string& digits) {
  // 16 digits give exactly 64 bits, so nothing needs cutting as it does for octal. The hexadecimal
  // cells are left as they are.
  WriteBitCells(TConversion::HexToBin(digits));
  const std::string value = GetBitString();
  WriteOctCells(TConversion::BinToOct(value));
  RefreshDecimalView(value);
  ValueSet(false);
}

void TValues::SetWholeValue(const std::string& bits) {
  const auto width = static_cast<size_t>(WidthFromItems());
  const bool valid = bits.size() == width && std::all_of(bits.begin(), bits.end(), [](char c) {
                       return c == '0' || c == '1';
                     });
  if (!valid) {
    SetAllBits(std::string(static_cast<size_t>(TFormMain::BitCount), '0'));
    return;
  }
  // At width 8, "11110000" gets 56 ones in front when signed and stays -16 at width 16; unsigned,
  // it gets 56 zeros and stays 240.
  const char extension = Signed() ? bits.front() : '0';
  SetAllBits(std::string(static_cast<size_t>(TFormMain::BitCount) - width, extension) + bits);
}

std::string TValues::GetAllBits() const {
  std::string bits(static_cast<size_t>(TFormMain::BitCount), '0');
  for (int n = 0; n < TFormMain::BitCount; ++n) {
    const std::string& caption = App.FormMain->Bit(n).Caption();
    // Bit(0) lands in the last character and Bit(63) in the first. A caption that does not start
    // with 1 reads as 0, so the result has 64 binary digits whatever the cells show.
    if (!caption.empty() && caption[0] == '1')
      bits[static_cast<size_t>(TFormMain::BitCount - 1 - n)] = '1';
  }
  return bits;
}

void TValues::SetAllBits(const std::string& allBits) {
  // A wrong length changes nothing here, whereas SetBitString and SetWholeValue turn it into zero.
  if (static_cast<int>(allBits.size()) != TFormMain::BitCount) return;
  WriteBitCells(allBits);
  WriteHexCells(TConversion::BinToHex(allBits));
  WriteOctCells(TConversion::BinToOct(allBits));
  // The cells of the width show the width's digits: a top octal digit that the width cuts
  // shows only the bits within it.
  const std::string value = GetBitString();
  WriteHexCells(TConversion::BinToHex(value));
  // With all 64 bits set at width 8, the first pass leaves 7 in the third octal cell; this pass
  // writes 377, which makes it 3.
  WriteOctCells(TConversion::BinToOct(value));
  RefreshDecimalView(value);
  ValueSet(false);
}

void TValues::StartTracking() {
  History.Reset(GetAllBits());
  Tracking_ = true;
  // Taking the shown state as already told keeps OnValueChanged quiet until something differs from
  // it.
  Told_ = ToldState();
  ValueChanged.Announce();
}

void TValues::EndTyping() { History.CloseTyping(); }

void TValues::ValueSet(bool typed) {
  if (!Tracking_) return;
  // Recorded before the announcement, so an observer that asks CanUndo or CanRedo sees the new
  // step.
  History.Record(GetAllBits(), typed);
  if (typed) {
    // The timer may fire after this store is gone, so it captures the object graph instead of this
    // and looks Values up again.
    TObjectGraph& app = App;
    App.Platform.StartTimer("TypingPause", TypingPauseMilliseconds, [&app] {
      if (app.Values) app.Values->EndTyping();
    });
  }
  // Observers hear of each value set, even an equal one or one inside a TOneChange; only
  // OnValueChanged is filtered by TellChange.
  ValueChanged.Announce();
  TellChange();
}

std::string TValues::ToldState() const {
  // Value 15 at width 8 gives "8:00001111".
  return std::to_string(WidthFromItems()) + ':' + GetBitString();
}

void TValues::TellChange() {
  if (!Tracking_ || OpenChanges_ > 0) return;
  std::string state = ToldState();
  if (state == Told_) return;
  // Stored before the callback runs, so a write made from inside it is compared with the new state
  // and does not tell the same change again.
  Told_ = std::move(state);
  if (OnValueChanged) OnValueChanged();
}

// A count rather than a flag, so that holders can be nested.
TValues::TOneChange::TOneChange(TValues& values) : Values_(values) { ++Values_.OpenChanges_; }

TValues::TOneChange::~TOneChange() {
  // The count must drop first, or TellChange would still see a change open and return.
  --Values_.OpenChanges_;
  Values_.TellChange();
}
