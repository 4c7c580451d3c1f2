#include "output/MemoOutput.h"

#include <algorithm>
#include <vector>

#include "number/UnitUtils.h"
#include "panels/UnitDigits.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {
// "  Bits " with the high bit right-aligned in two characters and the low bit left-aligned in
// three, so that every digit line puts its bits in the same column.
std::string BitsLabel(int high, int low) {
  std::string highText = std::to_string(high);
  std::string lowText = std::to_string(low);
  return "  Bits " + std::string(2 - std::min<size_t>(2, highText.size()), ' ') + highText + ".." +
         lowText + std::string(3 - std::min<size_t>(3, lowText.size()), ' ');
}

std::string SingleBitLabel(int bit) {
  const std::string bitText = std::to_string(bit);
  return "  Bit      " + bitText + std::string(5 - std::min<size_t>(5, bitText.size()), ' ');
}

// The digit writers' lines, shown at once when the writer is done. Set one by one, each line
// was scrolled into view in turn, downwards and each time only as far as it needed; scrolling
// to the first line written and then to the last leaves the view where that walk left it.
class TWrittenLines {
 public:
  explicit TWrittenLines(TMemo& memo) : Memo_(memo) { Memo_.BeginUpdate(); }
  TWrittenLines(const TWrittenLines&) = delete;
  TWrittenLines& operator=(const TWrittenLines&) = delete;
  ~TWrittenLines() {
    Memo_.EndUpdate();
    if (First_ < 0) return;
    ScrollTo(First_);
    ScrollTo(Last_);
  }

  // A line the memo does not have is ignored, by the memo and by the scrolling.
  void Set(int line, const std::string& text) {
    if (line >= Memo_.LineCount()) return;
    Memo_.SetLine(line, text);
    if (First_ < 0) First_ = line;
    Last_ = line;
  }

 private:
  void ScrollTo(int line) {
    Memo_.SetCaret(line, static_cast<int>(Memo_.GetLine(line).size()));
    Memo_.ScrollCaretIntoView();
  }

  TMemo& Memo_;
  int First_ = -1;
  int Last_ = -1;
};
}  // namespace

void TMemoOutput::Rebuild() {
  TFormMain& form = *App.FormMain;
  int count = 0;
  if (form.mmOutputDec.Checked())
    count = App.BitDigits->Width;
  else if (form.mmOutputHex.Checked())
    count = App.HexDigits->EnabledCount();
  else if (form.mmOutputOct.Checked())
    count = App.OctDigits->EnabledCount();
  else
    return;

  TMemo& memo = form.MemoOut;
  memo.BeginUpdate();
  memo.Clear();
  memo.SetLine(0, " ");
  for (int line = 0; line < count + 2; ++line) memo.AppendLine(" ");
  memo.EndUpdate();

  if (form.mmOutputDec.Checked())
    WriteDecimal();
  else if (form.mmOutputHex.Checked())
    WriteHexadecimal();
  else
    WriteOctal();
}

std::string TMemoOutput::DecimalBitLine(int bit, bool isSignBit, bool negative) const {
  TFormMain& form = *App.FormMain;
  const bool wide = App.BitDigits->Width > 8;
  // Built in one buffer, long enough for the longest line, without temporaries.
  std::string line;
  line.reserve(40);
  line += bit <= 9 && wide ? "  Bit  " : "  Bit ";
  line += std::to_string(bit);
  const bool set = form.Bit(bit).Caption() == "1";
  const bool isSigned = form.mmSignedNumber.Checked();
  // Below the sign bit of a negative value the 0 bits count, each minus its weight.
  const bool countsNegative = isSigned && negative;
  if (isSigned && isSignBit)
    line += set ? " = -1 Sign bit" : " = 0 Sign bit";
  else if (set == countsNegative)
    line += " = 0";
  else
    line.append(" = ").append(countsNegative ? TConversion::NegPowerOfTwo(bit)
                                             : TConversion::PowerOfTwo(bit));
  return line;
}

void TMemoOutput::WriteDecimal() {
  TFormMain& form = *App.FormMain;
  TMemo& memo = form.MemoOut;
  const TMaStaticText* signCell = App.BitDigits->CellAt(App.BitDigits->SignBitIndex);
  const bool negative = signCell != nullptr && signCell->Caption() == "1";

  memo.BeginUpdate();
  int bit = 0;
  for (int n = 0; n < TFormMain::BitCount; ++n) {
    const TMaStaticText& cell = form.Bit(n);
    if (!cell.Enabled()) continue;
    memo.SetLine(bit + 1, DecimalBitLine(bit, &cell == signCell, negative));
    ++bit;
  }

  const int count = memo.LineCount();
  memo.SetLine(count - 3, "+" + TUtils::DropLeading(memo.GetLine(count - 3), 1));
  size_t longest = 0;
  for (int line = 0; line <= count - 3; ++line)
    longest = std::max(longest, memo.GetLine(line).size());
  memo.SetLine(count - 2, "  " + TUtils::RepeatText("-", static_cast<int>(longest) - 1));
  memo.SetLine(count - 1, "  " + form.EditDec.Text());
  memo.EndUpdate();
}

std::string TMemoOutput::HexadecimalDigitLine(int digit) const {
  TFormMain& form = *App.FormMain;
  const int low = 4 * digit;
  std::string line = BitsLabel(low + 3, low);
  for (int bit = low + 3; bit >= low; --bit) line += form.Bit(bit).Caption();
  return line + " = " + form.Hex(digit).Caption();
}

void TMemoOutput::WriteHexadecimal() {
  TFormMain& form = *App.FormMain;
  TWrittenLines written(form.MemoOut);
  written.Set(1, HexadecimalDigitLine(0));
  for (int digit = 1; digit < TFormMain::HexCount; ++digit)
    if (form.Hex(digit).Enabled()) written.Set(digit + 1, HexadecimalDigitLine(digit));
}

std::string TMemoOutput::OctalDigitLine(int digit) const {
  TFormMain& form = *App.FormMain;
  const TMaStaticText& cell = form.Oct(digit);
  const int low = 3 * digit;
  // The cells that the width can cut show only the bits they cover.
  const bool mayBeCut = digit == 1 || digit == 2 || digit == 5 || digit == 10;
  std::string line;
  std::vector<int> bits = {low + 2, low + 1, low};
  if (digit == TFormMain::OctCount - 1) {
    line = SingleBitLabel(63);
    bits = {63};
  } else if (mayBeCut && cell.MaxVal == 1) {
    line = SingleBitLabel(low);
    bits = {low};
  } else if (mayBeCut && cell.MaxVal == 3) {
    line = BitsLabel(low + 1, low) + " ";
    bits = {low + 1, low};
  } else {
    line = BitsLabel(low + 2, low);
  }
  for (int bit : bits) line += form.Bit(bit).Caption();
  return line + " = " + cell.Caption();
}

void TMemoOutput::WriteOctal() {
  TFormMain& form = *App.FormMain;
  TWrittenLines written(form.MemoOut);
  written.Set(1, OctalDigitLine(0));
  for (int digit = 1; digit < TFormMain::OctCount; ++digit)
    if (form.Oct(digit).Enabled()) written.Set(digit + 1, OctalDigitLine(digit));
}
