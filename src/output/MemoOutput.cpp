#include "output/MemoOutput.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

#include "panels/UnitDigits.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {
// A log line put together on the stack: the writers build every line at each change of the
// value, and most lines come out as they were.
class TLineText {
 public:
  TLineText& operator<<(std::string_view text) {
    const size_t taken = std::min(text.size(), sizeof Chars_ - Length_);
    std::memcpy(Chars_ + Length_, text.data(), taken);
    Length_ += taken;
    return *this;
  }
  TLineText& operator<<(int number) {
    Length_ =
        static_cast<size_t>(std::to_chars(Chars_ + Length_, std::end(Chars_), number).ptr - Chars_);
    return *this;
  }
  TLineText& Spaces(size_t count) {
    return *this << std::string_view("    ", std::min<size_t>(count, 4));
  }
  std::string_view Text() const { return {Chars_, Length_}; }

 private:
  // Twice the longest line, "  Bit 63 = -9223372036854775808"; a longer text is cut.
  char Chars_[64];
  size_t Length_ = 0;
};

// "  Bits " with the high bit right-aligned in two characters and the low bit left-aligned in
// three, so that every digit line puts its bits in the same column.
void AppendBitsLabel(TLineText& line, int high, int low) {
  line << "  Bits ";
  if (high < 10) line << " ";
  line << high << ".." << low;
  line.Spaces(low < 10 ? 2 : 1);
}

void AppendSingleBitLabel(TLineText& line, int bit) {
  line << "  Bit      " << bit;
  line.Spaces(bit < 10 ? 4 : 3);
}

bool IsSet(const TMaStaticText& bit) {
  const std::string& caption = bit.Caption();
  return caption.size() == 1 && caption[0] == '1';
}

// Setting a line to the text it has changes nothing but the caret while none of its characters
// is marked, so that write is spared; a marked line is set again, which takes its marks off.
void SetChangedLine(TMemo& memo, int index, std::string_view text, std::string& buffer) {
  if (memo.GetLine(index) == text && !memo.LineHasHighlight(index)) return;
  buffer.assign(text);
  memo.SetLine(index, buffer);
}

// What every bit line of one write of the decimal log shares.
struct TDecimalLog {
  bool Wide;  // above 8 bits, one-digit bit numbers are padded to line up
  bool Signed;
  bool Negative;  // signed, and the sign bit is set
};

TLineText DecimalBitLine(const TDecimalLog& log, const TMaStaticText& cell, int bit,
                         bool isSignBit) {
  TLineText line;
  line << (bit <= 9 && log.Wide ? "  Bit  " : "  Bit ") << bit;
  const bool set = IsSet(cell);
  // Below the sign bit of a negative value the 0 bits count, each minus its weight.
  if (log.Signed && isSignBit)
    line << (set ? " = -1 Sign bit" : " = 0 Sign bit");
  else if (set == log.Negative)
    line << " = 0";
  else
    line << " = "
         << (log.Negative ? TConversion::NegPowerOfTwo(bit) : TConversion::PowerOfTwo(bit));
  return line;
}

TLineText HexadecimalDigitLine(TFormMain& form, int digit) {
  const int low = 4 * digit;
  TLineText line;
  AppendBitsLabel(line, low + 3, low);
  for (int bit = low + 3; bit >= low; --bit) line << form.Bit(bit).Caption();
  line << " = " << form.Hex(digit).Caption();
  return line;
}

TLineText OctalDigitLine(TFormMain& form, int digit) {
  const TMaStaticText& cell = form.Oct(digit);
  const int low = 3 * digit;
  // The cells that the width can cut show only the bits they cover.
  const bool mayBeCut = digit == 1 || digit == 2 || digit == 5 || digit == 10;
  int high = low + 2;
  int lowest = low;
  TLineText line;
  if (digit == TFormMain::OctCount - 1) {
    AppendSingleBitLabel(line, 63);
    high = lowest = 63;
  } else if (mayBeCut && cell.MaxVal == 1) {
    AppendSingleBitLabel(line, low);
    high = low;
  } else if (mayBeCut && cell.MaxVal == 3) {
    AppendBitsLabel(line, low + 1, low);
    line << " ";
    high = low + 1;
  } else {
    AppendBitsLabel(line, low + 2, low);
  }
  for (int bit = high; bit >= lowest; --bit) line << form.Bit(bit).Caption();
  line << " = " << cell.Caption();
  return line;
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

  // A line the memo does not have is ignored, by the memo and by the scrolling. The caret is
  // placed by the scrolling, so after the first line, which is always set and so makes the
  // write one repaint, a line that keeps its text is spared.
  void Set(int line, std::string_view text) {
    if (line >= Memo_.LineCount()) return;
    if (First_ < 0)
      Memo_.SetLine(line, Buffer_.assign(text));
    else
      SetChangedLine(Memo_, line, text, Buffer_);
    if (First_ < 0) First_ = line;
    Last_ = line;
  }

 private:
  void ScrollTo(int line) {
    Memo_.SetCaret(line, static_cast<int>(Memo_.GetLine(line).size()));
    Memo_.ScrollCaretIntoView();
  }

  TMemo& Memo_;
  std::string Buffer_;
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

void TMemoOutput::WriteDecimal() {
  TFormMain& form = *App.FormMain;
  TMemo& memo = form.MemoOut;
  const TMaStaticText* signCell = App.BitDigits->CellAt(App.BitDigits->SignBitIndex);
  const bool isSigned = form.mmSignedNumber.Checked();
  const TDecimalLog log{App.BitDigits->Width > 8, isSigned,
                        isSigned && signCell != nullptr && signCell->Caption() == "1"};

  memo.BeginUpdate();
  // Bit lines that keep their text are spared; the last three lines are always set, which
  // leaves the caret on the total.
  std::string buffer;
  int bit = 0;
  for (int n = 0; n < TFormMain::BitCount; ++n) {
    const TMaStaticText& cell = form.Bit(n);
    if (!cell.Enabled()) continue;
    SetChangedLine(memo, bit + 1, DecimalBitLine(log, cell, bit, &cell == signCell).Text(), buffer);
    ++bit;
  }

  const int count = memo.LineCount();
  // The last bit line starts with a "+" in place of its first character.
  const std::string& lastBit = memo.GetLine(count - 3);
  buffer.assign("+");
  if (lastBit.size() > 1) buffer.append(lastBit, 1);
  memo.SetLine(count - 3, buffer);
  size_t longest = 0;
  for (int line = 0; line <= count - 3; ++line)
    longest = std::max(longest, memo.GetLine(line).size());
  buffer.assign("  ");
  if (longest > 1) buffer.append(longest - 1, '-');
  memo.SetLine(count - 2, buffer);
  buffer.assign("  ");
  buffer += form.EditDec.Text();
  memo.SetLine(count - 1, buffer);
  memo.EndUpdate();
}

void TMemoOutput::WriteHexadecimal() {
  TFormMain& form = *App.FormMain;
  TWrittenLines written(form.MemoOut);
  for (int digit = 0; digit < TFormMain::HexCount; ++digit)
    if (digit == 0 || form.Hex(digit).Enabled())
      written.Set(digit + 1, HexadecimalDigitLine(form, digit).Text());
}

void TMemoOutput::WriteOctal() {
  TFormMain& form = *App.FormMain;
  TWrittenLines written(form.MemoOut);
  for (int digit = 0; digit < TFormMain::OctCount; ++digit)
    if (digit == 0 || form.Oct(digit).Enabled())
      written.Set(digit + 1, OctalDigitLine(form, digit).Text());
}
