/*
 * Each step picks an action at random, performs it on the form and works out its effect on
 * TReference with machine integers; then the whole form is compared with the model. The model
 * keeps 64 bits whatever the width, because narrowing hides cells without clearing them and
 * widening shows them again. Actions change the model's bits first and then call SyncCells, so
 * that the digit cells of the width follow. Afterwards the test records the new value for undo,
 * except after undo and redo themselves, which only move within the recorded values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "EditTyping.h"
#include "Harness.h"
#include "MachineValue.h"
#include "output/LogLines.h"

// Long random sequences of what a user does, each step checked against a plain 64-bit model
// of the program: every view, the log, the mode indicators, the status text and the steps
// that undo and redo can take.

namespace {

// Text already as wide as asked comes back unchanged; without that test the unsigned subtraction
// would wrap to a huge count. With right set, the blanks go in front.
std::string Padded(std::string text, size_t width, bool right) {
  if (text.size() >= width) return text;
  return right ? std::string(width - text.size(), ' ') + text
               : text + std::string(width - text.size(), ' ');
}

constexpr char DigitChars[] = "0123456789ABCDEF";

// What the program should show, computed with machine integers.
struct TReference {
  std::uint64_t AllBits = 0xFF;  // all 64 bit cells, the hidden ones too
  // These starting values must equal the state in which the harness opens the form, since the
  // first comparison comes before the first step.
  int Width = 8;
  bool Signed = false;
  char Base = 'D';
  // Every hexadecimal and octal cell's digit, least significant first: the disabled ones keep
  // what they showed when they were last enabled, and a menu choice writes them into the bits.
  std::vector<int> HexCells = DigitsOf(0xFF, 4, 16);
  // 22 octal digits cover 64 bits: the last one starts at bit 63 and holds that bit alone.
  std::vector<int> OctCells = DigitsOf(0xFF, 3, 22);

  // Cuts the bits into digits from the low end: 0xFF in threes gives 7, 7, 3 and then zeros. A
  // digit starting at bit 64 or above is 0, because shifting by 64 or more is undefined.
  static std::vector<int> DigitsOf(std::uint64_t bits, int bitsPerDigit, int count) {
    std::vector<int> digits;
    for (int d = 0; d < count; ++d)
      digits.push_back(d * bitsPerDigit >= 64 ? 0
                                              : static_cast<int>((bits >> (d * bitsPerDigit)) &
                                                                 ((1U << bitsPerDigit) - 1)));
    return digits;
  }
  // The inverse of DigitsOf, with the same limit on the shift.
  static std::uint64_t BitsOfDigits(const std::vector<int>& digits, int bitsPerDigit) {
    std::uint64_t bits = 0;
    for (size_t d = 0; d < digits.size(); ++d)
      if (static_cast<int>(d) * bitsPerDigit < 64)
        bits |= static_cast<std::uint64_t>(digits[d]) << (static_cast<int>(d) * bitsPerDigit);
    return bits;
  }
  // The values set, for undo: the program keeps the newest 256.
  std::vector<std::uint64_t> History{0xFF};
  // Index in History of the value now shown; entries after it are what redo can reach.
  size_t Current = 0;
  void Remember() {
    // All 64 bits are compared, so a change of width or sign mode alone makes no step, and an
    // action without effect leaves the redo steps in place. A new value cuts them off before it is
    // added, and the 257th entry pushes out the oldest.
    if (AllBits == History[Current]) return;
    History.resize(Current + 1);
    History.push_back(AllBits);
    if (History.size() > 256) History.erase(History.begin());
    Current = History.size() - 1;
  }
  // A pasted value fills all 64 bits, zero- or sign-extended, and every cell shows it.
  void SetWholeValue(std::uint64_t value) {
    // The value is cut to the width first, because Negative reads the sign bit out of AllBits. At
    // 8 bits signed, 0xFE becomes ones from bit 1 up to bit 63.
    AllBits = value & Mask();
    if (Negative()) AllBits |= ~Mask();
    HexCells = DigitsOf(AllBits, 4, 16);
    OctCells = DigitsOf(AllBits, 3, 22);
    // Needed where the width cuts an octal digit: at 8 bits, all ones give the third cell a 7 from
    // the full 64 bits, but it must show 3, the digit of bits 6 and 7.
    SyncCells();
  }
  // An undone value comes back in every bit cell and every digit cell, the hidden ones too;
  // the cells of the width show the width's digits.
  void Restore(size_t index) {
    Current = index;
    // Width and sign mode are not part of a step, so the old bits are shown in the modes now
    // chosen.
    AllBits = History[Current];
    HexCells = DigitsOf(AllBits, 4, 16);
    OctCells = DigitsOf(AllBits, 3, 22);
    SyncCells();
  }

  int HexCount() const { return Width / 4; }
  // Rounded up, so a partial top digit counts as a cell: 3 cells for 8 bits, 22 for 64.
  int OctCount() const { return (Width + 2) / 3; }
  // The enabled cells show the value's digits.
  void SyncCells() {
    // Cells above the width are left alone on purpose; their stale digits matter again when a menu
    // choice is made.
    const std::vector<int> hex = DigitsOf(Value(), 4, 16);
    const std::vector<int> oct = DigitsOf(Value(), 3, 22);
    for (int d = 0; d < HexCount(); ++d)
      HexCells[static_cast<size_t>(d)] = hex[static_cast<size_t>(d)];
    for (int d = 0; d < OctCount(); ++d)
      OctCells[static_cast<size_t>(d)] = oct[static_cast<size_t>(d)];
  }
  std::string CellText(const std::vector<int>& cells) const {
    std::string text;
    // The cells are stored lowest first and read back from the end, to give the usual order with
    // the highest digit in front.
    for (auto digit = cells.rbegin(); digit != cells.rend(); ++digit) text += DigitChars[*digit];
    return text;
  }

  // 64 is a case of its own because 1ULL << 64 is undefined.
  std::uint64_t Mask() const { return Width == 64 ? ~0ULL : (1ULL << Width) - 1; }
  std::uint64_t Value() const { return AllBits & Mask(); }
  // Changes the cells of the width and keeps the hidden ones, unlike SetWholeValue.
  void SetValue(std::uint64_t value) { AllBits = (AllBits & ~Mask()) | (value & Mask()); }
  bool Bit(int n) const { return (AllBits >> n) & 1U; }
  bool Negative() const { return Signed && Bit(Width - 1); }

  std::string Decimal() const {
    if (!Negative()) return std::to_string(Value());
    // The complement also sets the bits above the width, so the result is masked again: at 8 bits,
    // 0xFE gives a magnitude of 2 and the text -2.
    const std::uint64_t magnitude = (~Value() + 1) & Mask();
    return "-" + (Width == 64 && magnitude == 0 ? std::string("9223372036854775808")
                                                : std::to_string(magnitude));
  }
  std::string Digits(int bitsPerDigit) const {
    // Rounded up for a partial top digit: 0xFF at 8 bits reads 377 in octal.
    const int count = (Width + bitsPerDigit - 1) / bitsPerDigit;
    std::string text;
    for (int d = count - 1; d >= 0; --d)
      text += DigitChars[(Value() >> (bitsPerDigit * d)) & ((1U << bitsPerDigit) - 1)];
    return text;
  }
  // A decimal text against the range of the width and sign mode; below 64 bits it has at
  // most 12 characters, and at 64 bits only numbers of the range are typed.
  bool InRange(const std::string& decimal) const {
    if (Width == 64) return true;
    // At 8 bits the limits are -128 to 127 signed and 0 to 255 unsigned. The bounds of 64 bits
    // would not fit these shifts, which is why that width returns earlier.
    const long long value = std::stoll(decimal);
    const long long low = Signed ? -(1LL << (Width - 1)) : 0;
    const long long high = (1LL << (Signed ? Width - 1 : Width)) - 1;
    return value >= low && value <= high;
  }
  std::string Range() const {
    const std::string low =
        Signed ? (Width == 64 ? "-9223372036854775808" : std::to_string(-(1LL << (Width - 1))))
               : "0";
    // Half the mask is the highest signed number: 255 >> 1 is 127.
    const std::string high = std::to_string(Signed ? Mask() >> 1 : Mask());
    return "  " + std::to_string(Width) + (Signed ? " Bit signed" : " Bit unsigned") +
           " integer  -  Range  " + low + " .. " + high;
  }

  std::vector<std::string> Log() const {
    std::vector<std::string> lines{" "};
    if (Base == 'D') {
      for (int i = 0; i < Width; ++i) {
        // One-digit bit numbers get an extra blank only where two-digit ones can follow, which
        // keeps the column straight.
        std::string line = (i <= 9 && Width > 8 ? "  Bit  " : "  Bit ") + std::to_string(i);
        const std::string power = std::to_string(1ULL << i);
        // The sign bit has to be tested first, as it has its own wording. In a negative number it
        // counts as -1 and each clear bit below it as minus its power, so that the lines add up.
        // For -3 at 4 bits, 1101, only bit 1 is clear below the sign: -2 and -1 make -3.
        if (Signed && i == Width - 1)
          line += Bit(i) ? " = -1 Sign bit" : " = 0 Sign bit";
        else if (Negative())
          line += Bit(i) ? " = 0" : " = -" + power;
        else
          line += Bit(i) ? " = " + power : " = 0";
        lines.push_back(line);
      }
      // The last bit line gets the plus sign of a written sum, in place of its first blank.
      lines.back()[0] = '+';
      // Two blanks and one dash fewer than the longest line make the rule end one character beyond
      // it.
      size_t longest = 0;
      for (const std::string& line : lines) longest = std::max(longest, line.size());
      lines.push_back("  " + std::string(longest - 1, '-'));
      lines.push_back("  " + Decimal());
      return lines;
    }
    const int bitsPerDigit = Base == 'H' ? 4 : 3;
    const std::string digits = Digits(bitsPerDigit);
    for (int d = 0; d < static_cast<int>(digits.size()); ++d) {
      const int low = bitsPerDigit * d;
      // The top group stops at the width. In octal, 8 bits end in the pair 7..6, while 4, 16 and
      // 64 bits end in a single bit.
      const int high = std::min(low + bitsPerDigit, Width) - 1;
      // The padding makes up for missing bits: in octal, prefix and bits together take 17
      // characters for groups of three, two or one, so the equals signs line up. A pair reads "
      // Bits  7..6   11 = 3".
      std::string line;
      if (high == low)
        line = "  Bit      " + Padded(std::to_string(low), 5, false);
      else
        line = "  Bits " + Padded(std::to_string(high), 2, true) + ".." +
               Padded(std::to_string(low), 3, false) + (high - low == 1 ? " " : "");
      for (int n = high; n >= low; --n) line += Bit(n) ? '1' : '0';
      // Groups run from the low end but the digit text starts with the highest, hence the index
      // from the back.
      lines.push_back(line + " = " + digits[digits.size() - 1 - static_cast<size_t>(d)]);
    }
    lines.push_back(" ");
    lines.push_back(" ");
    return lines;
  }
};

class CommandRandomTest : public ::testing::TestWithParam<unsigned> {
 protected:
  // A number from 0 to count - 1, so count must be at least 1. Each call uses up random state, so
  // adding or reordering calls changes what a seed plays afterwards.
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(Random); }
  std::uint64_t RandomValue() {
    // Three of four draws favour values at the edges: all clear, all set, or one bit, which may
    // lie above the width and then leaves zero once masked.
    switch (Pick(4)) {
      case 0:
        return 0;
      case 1:
        return ~0ULL;
      case 2:
        return 1ULL << Pick(64);
      default:
        return Random();
    }
  }

  // One random user action, done on the program and on the model; returns what was done.
  std::string Step() {
    TFormMain& form = Harness.Form;
    // 10 and 11 have no case of their own and fall to the default, so choosing the output gets 2
    // of 16 draws.
    switch (Pick(16)) {
      case 0: {
        const int n = Pick(Model.Width);
        Harness.Click(form.Bit(n));
        Model.AllBits ^= 1ULL << n;
        Model.SyncCells();
        return "click Bit" + std::to_string(n);
      }
      case 1:
      case 2: {
        const bool hex = Pick(2) == 0;
        const int bitsPerDigit = hex ? 4 : 3;
        const int d = Pick((Model.Width + bitsPerDigit - 1) / bitsPerDigit);
        TMaStaticText& cell = hex ? form.Hex(d) : form.Oct(d);
        const int low = bitsPerDigit * d;
        // The top octal cell may hold fewer bits: at 8 bits, cell 2 covers bits 6 and 7 and so
        // takes only the digits 0 to 3.
        const int bits = std::min(low + bitsPerDigit, Model.Width) - low;
        const std::uint64_t size = 1ULL << bits;
        const std::uint64_t digit = (Model.AllBits >> low) & (size - 1);
        std::vector<int>& cells = hex ? Model.HexCells : Model.OctCells;
        std::string what;
        if (Pick(3) == 0) {
          // A choice writes every cell's digit, the disabled ones too, into the bits.
          const int next = Pick(static_cast<int>(size));
          // The menu is opened on the cell first, since the item clicked next carries only the
          // digit and not the cell.
          cell.ContextPopup();
          (hex ? form.PopHex(next) : form.PopOct(next)).Click();
          cells[static_cast<size_t>(d)] = next;
          Model.AllBits = TReference::BitsOfDigits(cells, bitsPerDigit);
          what = "pick " + std::to_string(next) + " on ";
        } else {
          // A click writes whole digits of the enabled cells: a cut top octal digit clears
          // the hidden bits of its group.
          Harness.Platform.ShiftDown = Pick(2) == 0;
          // Steps wrap within the digits the cell can hold: with a size of 4, up from 3 gives 0
          // and down from 0 gives 3. Adding size - 1 keeps the unsigned number from going below
          // zero.
          const std::uint64_t next =
              Harness.Platform.ShiftDown ? (digit + size - 1) % size : (digit + 1) % size;
          Harness.Click(cell);
          Model.AllBits = (Model.AllBits & ~((size - 1) << low)) | (next << low);
          // The bits covered by whole cells: 9 for octal at 8 bits, so bit 8 is cleared. For
          // hexadecimal this equals the width and nothing more is cleared; octal at 64 bits gives
          // 66, where nothing is hidden and the shift would be undefined.
          const int written = bitsPerDigit * (hex ? Model.HexCount() : Model.OctCount());
          if (written < 64) Model.AllBits &= ~(((1ULL << written) - 1) & ~Model.Mask());
          what = Harness.Platform.ShiftDown ? "step down " : "step up ";
        }
        Model.SyncCells();
        return what + cell.Name();
      }
      case 3: {
        // A copy is used to turn the random bits into text in the current width and sign mode,
        // without touching the model yet.
        TReference typed = Model;
        typed.SetValue(RandomValue());
        std::string text = typed.Decimal();
        // Every prefix of a number in range is in range; one more digit may take it out.
        if (Pick(4) == 0 && Model.Width < 64 && text != "0") text += "9";
        TypeOverAll(Harness, text);
        Harness.Platform.FireTimer("TypingPause");
        // Each key sets a value; one that differs from the current step drops what could be
        // redone, even when the typing ends on the value it started from.
        for (size_t length = 1; length < text.size() || Model.InRange(text); ++length) {
          const std::string prefix = text.substr(0, length);
          // Each prefix is put into a fresh copy, so the hidden cells stay as they were before the
          // typing. A lone minus counts as 0: -12 passes through 0, -1 and -12.
          TReference keyed = Model;
          keyed.SetValue(prefix == "-"      ? 0
                         : prefix[0] == '-' ? static_cast<std::uint64_t>(std::stoll(prefix))
                                            : std::stoull(prefix));
          // Remember sees only the final value and would miss this. Typing 12 over 12 passes
          // through 1, so redo is gone although the value ends unchanged.
          if (keyed.AllBits != Model.History[Model.Current])
            Model.History.resize(Model.Current + 1);
          if (length == text.size()) break;
        }
        // A refused 9 leaves the number before it in both the box and the value: 2009 at 8 bits
        // unsigned stays at 200.
        if (!Model.InRange(text))
          TypedText = typed.Decimal();
        else if (text[0] == '-')
          typed.SetValue(static_cast<std::uint64_t>(std::stoll(text)));
        else
          typed.SetValue(std::stoull(text));
        Model.SetValue(typed.Value());
        Model.SyncCells();
        return "type " + text;
      }
      case 4: {
        // None of these is a plain decimal number. The model is not touched, so the comparison
        // afterwards demands that the value, the log and the undo steps stay as they were.
        const char* garbage[] = {"1x2", "--3", "+4", "5 6", "0x10"};
        const std::string text = garbage[Pick(5)];
        PasteOverAll(Harness, text);
        return "paste " + text;
      }
      case 5: {
        TPane* panes[] = {&form.BtnClearBits, &form.BtnSetBits};
        TMenuItem* items[] = {&form.mmClearAllBits, &form.mmSetAllBits, &form.mmInvertAllBits};
        const int which = Pick(3);
        // Inverting is done here by its menu item alone, so the third choice must not reach the
        // array of two panes.
        if (which < 2 && Pick(2) == 0)
          panes[which]->Click();
        else
          items[which]->Click();
        // SetValue cuts these to the width, so the hidden bits survive each of the three commands.
        Model.SetValue(which == 0 ? 0 : which == 1 ? ~0ULL : ~Model.Value());
        Model.SyncCells();
        return std::string("command ") + items[which]->Name();
      }
      case 6: {
        TMenuItem* copies[] = {&form.mmCopyBinary, &form.mmCopyHexadecimal, &form.mmCopyOctal,
                               &form.mmCopyDecimal};
        const int which = Pick(4);
        copies[which]->Click();
        // Copying must leave the model as it is; the expected texts are in the order of the menu
        // items above.
        const std::string expected[] = {BitsOf(Model.Value(), Model.Width), Model.Digits(4),
                                        Model.Digits(3), Model.Decimal()};
        // ASSERT_EQ cannot be used in a function that returns a string, as it leaves by a plain
        // return.
        EXPECT_EQ(Harness.Platform.Clipboard, expected[which]);
        return std::string("copy ") + copies[which]->Name();
      }
      case 7:
      case 8: {
        const int widths[] = {4, 8, 16, 32, 64};
        const int width = widths[Pick(5)];
        const std::string name = "Btn" + std::to_string(width) + "Bit";
        if (Pick(2) == 0)
          dynamic_cast<TPane*>(form.FindComponent(name))->Click();
        else
          dynamic_cast<TMenuItem*>(form.FindComponent("mm" + std::to_string(width) + "BitWidth"))
              ->Click();
        // The bits are kept: narrowing hides the upper ones and widening brings them back.
        // SyncCells then refreshes the digits of cells that have just become enabled.
        Model.Width = width;
        Model.SyncCells();
        return "width " + std::to_string(width);
      }
      case 9: {
        // No SyncCells here, as binary, hexadecimal and octal digits do not depend on the sign
        // mode.
        Model.Signed = Pick(2) == 0;
        if (Pick(2) == 0)
          (Model.Signed ? form.BtnSigned : form.BtnUnsigned).Click();
        else
          (Model.Signed ? form.mmSignedNumber : form.mmUnSignedNumber).Click();
        return Model.Signed ? "signed" : "unsigned";
      }
      case 12:
        return Operate();
      case 13:
        return PasteValue();
      case 14:
      case 15: {
        const bool undo = Pick(2) == 0;
        (undo ? form.mmUndo : form.mmRedo).Click();
        // Undo at the oldest value and redo at the newest must do nothing.
        if (undo && Model.Current > 0) Model.Restore(Model.Current - 1);
        if (!undo && Model.Current + 1 < Model.History.size()) Model.Restore(Model.Current + 1);
        return undo ? "undo" : "redo";
      }
      default: {
        const char bases[] = {'D', 'H', 'O'};
        Model.Base = bases[Pick(3)];
        const std::string suffix = Model.Base == 'D' ? "Dec" : Model.Base == 'H' ? "Hex" : "Oct";
        if (Pick(2) == 0)
          dynamic_cast<TPane*>(form.FindComponent("Btn" + suffix + "Output"))->Click();
        else
          dynamic_cast<TMenuItem*>(form.FindComponent("mmOutput" + suffix))->Click();
        return "output " + suffix;
      }
    }
  }

  // One of the operations, by its menu item, against machine arithmetic.
  std::string Operate() {
    // The order must match the cases of the switch below.
    const char* names[] = {"mmShiftLeft",   "mmShiftRight", "mmRotateLeft",
                           "mmRotateRight", "mmSwapBytes",  "mmReverseBits",
                           "mmNegate",      "mmIncrement",  "mmDecrement"};
    const int which = Pick(9);
    dynamic_cast<TMenuItem&>(*Harness.Form.FindComponent(names[which])).Click();
    // The model still holds the value from before the click. Results may run over the width,
    // because SetValue masks them at the end.
    const std::uint64_t v = Model.Value();
    const int w = Model.Width;
    const std::uint64_t top = 1ULL << (w - 1);
    std::uint64_t result = v;
    switch (which) {
      case 0:
        result = v << 1;
        break;
      case 1:
        // A signed shift repeats the sign bit: at 8 bits 0x80, which is -128, becomes 0xC0, which
        // is -64.
        result = (v >> 1) | (Model.Signed ? v & top : 0);
        break;
      case 2:
        // The top bit comes back at the bottom: at 8 bits, 0x81 gives 0x103, masked to 0x03.
        result = (v << 1) | (v >> (w - 1));
        break;
      case 3:
        result = (v >> 1) | ((v & 1) ? top : 0);
        break;
      case 4:
        // Widths of 4 and 8 have no second byte to swap and keep their value. At 16 bits, 0x1234
        // becomes 0x3412.
        if (w >= 16) {
          result = 0;
          for (int byte = 0; byte < w / 8; ++byte)
            result |= ((v >> (8 * byte)) & 0xFF) << (w - 8 - 8 * byte);
        }
        break;
      case 5:
        result = 0;
        for (int n = 0; n < w; ++n)
          if ((v >> n) & 1) result |= 1ULL << (w - 1 - n);
        break;
      case 6:
        // The lowest signed number is its own negative: at 8 bits 0x80 stays 0x80, and 0 stays 0
        // after masking.
        result = ~v + 1;
        break;
      case 7:
        result = v + 1;
        break;
      default:
        result = v - 1;
        break;
    }
    Model.SetValue(result);
    Model.SyncCells();
    return std::string("operation ") + names[which];
  }

  // A number in one of the notations; one that does not fit changes nothing and leaves the
  // reason in the status pane until its time is up.
  std::string PasteValue() {
    const std::uint64_t value = RandomValue();
    // Chooses between a notation for the bare bits and a decimal number in the current sign mode.
    const bool needsBits = Pick(2) == 0;
    std::string text;
    bool fits;
    if (needsBits) {
      // The longest text is the octal one, with its prefix, 22 digits and the closing zero.
      char buffer[40];
      const char* formats[] = {"0x%llX", "#%llx", "0o%llo", "0%llXh"};
      std::snprintf(buffer, sizeof buffer, formats[Pick(4)],
                    static_cast<unsigned long long>(value));
      text = buffer;
      // Bits fit when none lies above the width, in signed mode too: 0xFE is accepted at 8 bits
      // and then reads -2.
      fits = (value & ~Model.Mask()) == 0;
    } else {
      TReference typed = Model;
      typed.SetValue(value);
      text = typed.Decimal();
      if (Pick(4) == 0 && Model.Width < 64 && text != "0") text += "9";
      fits = Model.InRange(text);
    }
    // Blanks and line ends around the number must not matter, so they play no part in working out
    // whether it fits.
    Harness.Platform.SetClipboardText(" " + text + "\n");
    Harness.Form.mmPasteValue.Click();
    if (fits) {
      Model.SetWholeValue(text[0] == '-' ? static_cast<std::uint64_t>(std::stoll(text))
                          : needsBits    ? value
                                         : std::stoull(text));
      // Plain digits leave a note that they were read as decimal, until its time is up.
      Harness.Platform.FireTimer("StatusReason");
    } else {
      // Checked before the timer is fired, since firing it must bring the range text back for the
      // comparison after the step.
      EXPECT_NE(Harness.Form.StatusPaneMain.Caption(), Model.Range()) << text;
      EXPECT_TRUE(Harness.Platform.FireTimer("StatusReason")) << text;
    }
    return "paste value " + text;
  }

  // Compares the whole form with the model and stops at the first difference. A failed ASSERT
  // returns from this method only, so the caller has to ask for the failure itself.
  void ExpectAgreement() {
    TFormMain& form = Harness.Form;
    std::string all;
    // All 64 cells are read, the hidden ones too, because a wrong hidden bit would otherwise show
    // only after a later widening.
    for (int n = 63; n >= 0; --n) all += form.Bit(n).Caption();
    ASSERT_EQ(all, BitsOf(Model.AllBits, 64));
    ASSERT_EQ(Harness.Bits(), BitsOf(Model.Value(), Model.Width));
    ASSERT_EQ(Harness.HexText(), Model.Digits(4));
    ASSERT_EQ(Harness.OctText(), Model.Digits(3));
    std::string hexCells, octCells;
    // Disabled digit cells are compared as well: a later menu choice would write their digits into
    // the bits.
    for (int d = TFormMain::HexCount - 1; d >= 0; --d) hexCells += form.Hex(d).Caption();
    for (int d = TFormMain::OctCount - 1; d >= 0; --d) octCells += form.Oct(d).Caption();
    ASSERT_EQ(hexCells, Model.CellText(Model.HexCells));
    ASSERT_EQ(octCells, Model.CellText(Model.OctCells));
    ASSERT_EQ(form.EditDec.Text(), TypedText.empty() ? Model.Decimal() : TypedText);
    ASSERT_EQ(LogLines(form.MemoOut), Model.Log());
    ASSERT_EQ(form.StatusPaneMain.Caption(), Model.Range());
    ASSERT_EQ(form.mmUndo.Enabled(), Model.Current > 0);
    ASSERT_EQ(form.mmRedo.Enabled(), Model.Current + 1 < Model.History.size());

    for (TMenuItem* item : {&form.mm4BitWidth, &form.mm8BitWidth, &form.mm16BitWidth,
                            &form.mm32BitWidth, &form.mm64BitWidth}) {
      // The item's Tag holds its width in bits, which also gives the name of the matching pane.
      ASSERT_EQ(item->Checked(), item->Tag == Model.Width) << item->Name();
      const auto* pane =
          dynamic_cast<TPane*>(form.FindComponent("Btn" + std::to_string(item->Tag) + "Bit"));
      ASSERT_NE(pane, nullptr);
      ASSERT_EQ(pane->FillColor(), item->Tag == Model.Width ? clInfoBk : clBtnFace);
    }
    ASSERT_EQ(form.mmSignedNumber.Checked(), Model.Signed);
    ASSERT_EQ(form.mmUnSignedNumber.Checked(), !Model.Signed);
    ASSERT_EQ(form.BtnSigned.FillColor(), Model.Signed ? clInfoBk : clBtnFace);
    ASSERT_EQ(form.BtnUnsigned.FillColor(), Model.Signed ? clBtnFace : clInfoBk);
    // One row for each output, so that its menu item, pane and title are checked to agree on which
    // one is chosen.
    const struct {
      TMenuItem& Item;
      TPane& Pane;
      TPanel& Title;
      char Base;
    } outputs[] = {{form.mmOutputDec, form.BtnDecOutput, form.PanelDecTitle, 'D'},
                   {form.mmOutputHex, form.BtnHexOutput, form.PanelHexTitle, 'H'},
                   {form.mmOutputOct, form.BtnOctOutput, form.PanelOctTitle, 'O'}};
    for (const auto& output : outputs) {
      const bool chosen = output.Base == Model.Base;
      ASSERT_EQ(output.Item.Checked(), chosen) << output.Item.Name();
      ASSERT_EQ(output.Pane.FillColor(), chosen ? clInfoBk : clBtnFace) << output.Pane.Name();
      ASSERT_EQ(output.Title.FontColor(), chosen ? clYellow : clWhite) << output.Title.Name();
    }
  }

  THarness Harness;
  TReference Model;
  // The decimal box shows the typed text, not the derived one, until the value changes
  // another way; only an out-of-range digit leaves it differing from the model's text.
  std::string TypedText;
  // Seeded with the test parameter, so a failing seed can be played again.
  std::mt19937_64 Random{GetParam()};
};

TEST_P(CommandRandomTest, EveryViewAgreesWithMachineArithmeticAfterEveryStep) {
  ExpectAgreement();
  std::vector<std::string> done;
  for (int step = 0; step < 1500; ++step) {
    // Typed text counts for the step that typed it only; it must be empty before the next action.
    TypedText.clear();
    done.push_back(Step());
    // Recording after undo or redo is left out, as Restore has already set the current step.
    if (done.back() != "undo" && done.back() != "redo") Model.Remember();
    if (!TypedText.empty() && TypedText == Model.Decimal()) TypedText.clear();
    ExpectAgreement();
    if (HasFatalFailure()) {
      std::string trail;
      // The size is tested first because the unsigned subtraction would wrap with fewer than 8
      // steps done.
      for (size_t i = done.size() > 8 ? done.size() - 8 : 0; i < done.size(); ++i)
        trail += "\n  " + done[i];
      FAIL() << "after step " << step << ", the last steps:" << trail;
    }
  }
}

// Each seed is a test of its own with 1500 steps on a new form and model.
INSTANTIATE_TEST_SUITE_P(Seeds, CommandRandomTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
