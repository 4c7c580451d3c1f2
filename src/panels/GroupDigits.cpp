#include "panels/GroupDigits.h"

#include <vector>

#include "number/HexDigits.h"
#include "panels/BitDigits.h"
#include "panels/LogMark.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {
// The bit cells a digit cell covers, most significant first; the top octal cell has only one.
std::vector<TMaStaticText*> LinkedBits(const TMaStaticText& cell) {
  std::vector<TMaStaticText*> bits;
  for (auto link = cell.HexBit.rbegin(); link != cell.HexBit.rend(); ++link)
    if (*link != nullptr) bits.push_back(*link);
  for (auto link = cell.OctBit.rbegin(); link != cell.OctBit.rend(); ++link)
    if (*link != nullptr) bits.push_back(*link);
  return bits;
}

// MaxVal is all ones over the bits the cell covers within the width.
int CoveredBitCount(int maxVal) {
  int count = 0;
  for (; maxVal > 0; maxVal >>= 1) ++count;
  return count;
}
}  // namespace

TMaStaticText* TGroupDigits::CellAt(int index) const {
  if (index < 1 || index > Kind.CellCount) return nullptr;
  return &(App.FormMain->*Kind.Cell)(Kind.CellCount - index);
}

int TGroupDigits::EnabledCount() const {
  int count = 0;
  for (int index = 1; index <= Kind.CellCount; ++index)
    if (CellAt(index)->Enabled()) ++count;
  return count;
}

std::string TGroupDigits::Digits(bool enabledOnly) const {
  std::string digits;
  for (int index = 1; index <= Kind.CellCount; ++index) {
    const TMaStaticText& cell = *CellAt(index);
    if (!enabledOnly || cell.Enabled()) digits += cell.Caption();
  }
  return digits;
}

void TGroupDigits::Enter(TMaStaticText& cell) {
  TFormMain& form = *App.FormMain;
  // A box the user is typing into keeps its text as typed, even empty.
  if (form.EditDec.Text().empty() && !form.EditDec.KeyboardFocus) form.EditDec.SetText("0");

  cell.SetFontColor(clRed);
  // An enabled hexadecimal cell always has its four bits enabled; only a cut octal cell has
  // bits above the width, and those stay as they are.
  std::string bits;
  for (TMaStaticText* bit : LinkedBits(cell)) {
    if (!bit->Enabled()) continue;
    bit->SetFontColor(clRed);
    bits += bit->Caption();
  }

  const std::string& caption = cell.Caption();
  const int number = caption.size() == 1 ? DigitValue(caption[0]) : -1;
  const bool letter = number >= 10;
  const std::string value = letter ? std::to_string(number) : caption;
  Kind.ReadOutPanel.SetCaption(letter ? caption + " = " + value : value);
  form.PanelBitValue.SetCaption(bits + " = " + value);

  ToggleMark(cell);
  if (form.mmAutoScroll.Checked()) form.MemoOut.ScrollCaretIntoView();
}

void TGroupDigits::Leave(TMaStaticText& cell) {
  TFormMain& form = *App.FormMain;
  cell.SetFontColor(clBlack);
  for (TMaStaticText* bit : LinkedBits(cell)) bit->SetFontColor(clBlack);
  Kind.ReadOutPanel.SetCaption("");
  form.PanelBitValue.SetCaption("");
  ToggleMark(cell);
  if (Kind.ScrollOnLeave && form.mmAutoScroll.Checked()) form.MemoOut.ScrollCaretIntoView();
}

void TGroupDigits::Step(TMaStaticText& cell) { StepDigit(cell, App.Platform.IsShiftDown()); }

void TGroupDigits::StepDigit(TMaStaticText& cell, bool down) {
  const int maxVal = cell.MaxVal;
  int value = cell.CurrentVal;
  if (down)
    value = value <= 0 || value > maxVal ? maxVal : value - 1;
  else
    value = value >= maxVal ? 0 : value + 1;
  cell.SetCaption(std::string(1, HexDigitChars[value]));
  cell.CurrentVal = value;

  (App.Values.get()->*Kind.SetFromDigits)(Digits(true));
  // Entering again takes the mark off the old log; after the rewrite it goes back on.
  Enter(cell);
  App.Actions->RefreshOutput();
  ToggleMark(cell);
}

void TGroupDigits::OpenMenu(TMaStaticText& cell, TCommon& otherPanel) {
  otherPanel.PopupCell = nullptr;
  PopupCell = &cell;
  const std::vector<TMenuItem*>& items = Kind.Menu.Items;
  for (int digit = 0; digit < static_cast<int>(items.size()); ++digit)
    items[static_cast<size_t>(digit)]->SetEnabled(digit <= 1 || digit <= cell.MaxVal);
}

void TGroupDigits::ChooseDigit(const TMenuItem& item) {
  if (PopupCell != nullptr) {
    PopupCell->SetCaption(item.Caption());
    PopupCell->CurrentVal = item.Tag;
  }
  (App.Values.get()->*Kind.SetFromDigits)(Digits(false));
  App.Actions->RefreshOutput();
  if (PopupCell != nullptr) ToggleMark(*PopupCell);
}

void TGroupDigits::ToggleMark(const TMaStaticText& cell) {
  TFormMain& form = *App.FormMain;
  if (form.mmOutputDec.Checked()) {
    // One decimal line per bit the cell covers within the width, lowest bit first.
    std::vector<int> lines;
    for (int bit = 0; bit < CoveredBitCount(cell.MaxVal); ++bit)
      lines.push_back(cell.Tag + 1 + bit);
    TLogMark::Toggle(form.MemoOut, lines, TLogMark::DecimalLabelWidth(App.BitDigits->Width));
  } else if (Kind.OwnOutputItem.Checked()) {
    TLogMark::Toggle(form.MemoOut, {cell.Tag / Kind.BitsPerDigit + 1}, Kind.OwnOutputLabelWidth);
  }
}
