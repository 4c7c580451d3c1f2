/*
 * Turns float text into the value's bits and steps the value to a neighbouring float, going
 * through the value store or the shared actions so that the rest of the window follows. Enter
 * works in the format chosen in the box, Step in the one that belongs to the current width.
 * LastWidth_ links Enter and Refresh: it tells a switch of width that Enter asked for from one
 * made elsewhere.
 */
#include "shell/FloatEntry.h"

#include "number/FloatBits.h"
#include "number/FloatText.h"
#include "number/MachineBits.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {
// The column of a byte offset in UTF-8 text, from 1, in characters.
int ColumnOf(const std::string& text, std::size_t offset) {
  int column = 1;
  // UTF-8 continuation bytes (10xxxxxx) are not counted. In "éx" the x is at offset 2, but only
  // the first byte of é counts, so its column is 2.
  for (std::size_t index = 0; index < offset && index < text.size(); ++index)
    if ((static_cast<unsigned char>(text[index]) & 0xC0) != 0x80) ++column;
  return column;
}

// Any width other than 16 or 32 gives the 64 bit item, so callers must pass a float's width.
TMenuItem& WidthItemOf(TFormMain& form, int width) {
  return width == 16 ? form.mm16BitWidth : width == 32 ? form.mm32BitWidth : form.mm64BitWidth;
}
}  // namespace

void TFloatEntry::Enter(const std::string& text) {
  TFormMain& form = *App.FormMain;
  const TFloatFormat& format = form.FloatEntry.Format();
  const TFloatTextResult result = TFloatTextReader::Read(text, format);
  if (!result.Ok) {
    const std::string reason = "Not a float: " + result.Reason + " at column " +
                               std::to_string(ColumnOf(text, result.Offset));
    form.FloatEntry.SetMessage(reason, true);
    App.Actions->RefuseValue(reason);
    return;
  }
  // The chosen format stays chosen across the switch of width it asks for.
  if (App.Values->WidthFromItems() != format.Width()) {
    // Set before the click: if the click leads to Refresh, the widths already match and Refresh
    // returns before it replaces the chosen format with the width's own.
    LastWidth_ = format.Width();
    WidthItemOf(form, format.Width()).Click();
  }
  App.Values->SetWholeValue(BitTextOf(result.Bits, format.Width()));
  App.Actions->RefreshOutput();
  // This also replaces the reason left by an earlier refusal, even when the note is empty.
  form.FloatEntry.SetMessage(result.Note, false);
}

// The box keeps the address of the format, so the format must outlive the box.
void TFloatEntry::ChooseFormat(const TFloatFormat& format) {
  App.FormMain->FloatEntry.SetFormat(format);
}

void TFloatEntry::NextUp() { Step(&TFloatBits::NextUp); }

void TFloatEntry::NextDown() { Step(&TFloatBits::NextDown); }

void TFloatEntry::Step(std::uint64_t (*step)(const TFloatFormat& format, std::uint64_t pattern)) {
  const int width = App.Values->WidthFromItems();
  const TFloatFormat* format = FloatFormatOfWidth(width);
  // A step can be asked for at a width without a float format; the value then stays as it is.
  if (format == nullptr) return;
  App.Actions->SetValueBits(
      BitTextOf(step(*format, ValueOfBitText(App.Values->GetBitString())), width));
}

void TFloatEntry::CopyLine(int line) {
  const std::vector<TReading>& lines = App.FormMain->ListReadings.Lines();
  if (line < 0 || static_cast<std::size_t>(line) >= lines.size()) return;
  App.Platform.SetClipboardText(lines[static_cast<std::size_t>(line)].Value);
}

void TFloatEntry::Refresh() {
  TFloatEntryBox& box = App.FormMain->FloatEntry;
  const int width = App.Values->WidthFromItems();
  const TFloatFormat* format = FloatFormatOfWidth(width);
  box.SetCanStep(format != nullptr);
  // Going from 32 bits to 8 and back counts as two changes: 8 is remembered though it sets no
  // format, so the return to 32 selects that width's format again. The initial 0 makes the first
  // refresh count as a change.
  if (width == LastWidth_) return;
  LastWidth_ = width;
  if (format != nullptr) box.SetFormat(*format);
}
