#include "persistence/SettingsEntries.h"

#include <algorithm>
#include <string>

#include "number/UnitUtils.h"
#include "persistence/EntryText.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {

enum TEntry : int {
  Reserved,
  WindowTop,
  WindowLeft,
  WindowWidth,
  AlwaysOnTop,
  SignedMode,
  UnsignedMode,
  Value,
  BitWidth,
  OutputFont,
  NotesFont,
  AutoScroll,
  ShownPage,
  DecimalOutput,
  HexadecimalOutput,
  OctalOutput,
  WordWrapNotes,
};

constexpr int DefaultTop = 100;
constexpr int DefaultLeft = 100;
constexpr int DefaultWidth = 700;
constexpr int DefaultBitWidth = 8;
// All 64 bit cells with the low 8 set: 255 at the default width.
constexpr char DefaultValue[] = "0000000000000000000000000000000000000000000000000000000011111111";

// Entries are parsed as 8-bit text, which is UTF-8 here.
std::string EightBit(const QString& entry) { return entry.toStdString(); }

int BitWidthOrDefault(int width) {
  const bool known = width == 4 || width == 16 || width == 32 || width == 64;
  return known ? width : DefaultBitWidth;
}

// Every bit cell, hidden ones too, Bit63 first.
std::string AllBitCaptions(TFormMain& form) {
  std::string bits;
  for (int n = TFormMain::BitCount - 1; n >= 0; --n) bits += form.Bit(n).Caption();
  return bits;
}

}  // namespace

void TSettingsEntries::Apply(TObjectGraph& app, const QStringList& entries) {
  TFormMain& form = *app.FormMain;
  TActions& actions = *app.Actions;
  TPlatform& platform = app.Platform;
  const auto boolean = [&](TEntry entry, bool fallback) {
    return TEntryText::ToBoolean(EightBit(entries[entry]), fallback);
  };
  const auto integer = [&](TEntry entry, int fallback) {
    return TEntryText::ToInteger(EightBit(entries[entry]), fallback);
  };

  // A window may hide its caption bar above the screen's top edge, but no more; it may
  // reach past the screen's left edge as long as its right edge does not. The left is held
  // against the width the window has before the stored one is applied.
  const int top = integer(WindowTop, DefaultTop);
  form.Top = (top < -platform.CaptionHeight() || top > platform.ScreenHeight()) ? DefaultTop : top;
  const int left = integer(WindowLeft, DefaultLeft);
  const bool leftOff =
      static_cast<long long>(left) + form.Width < 0 || left > platform.ScreenWidth();
  form.Left = leftOff ? DefaultLeft : left;
  form.Width = std::min(integer(WindowWidth, DefaultWidth), platform.ScreenWidth());

  form.mmAlwaysOnTop.SetChecked(boolean(AlwaysOnTop, false));
  actions.ApplyAlwaysOnTop(form.mmAlwaysOnTop);
  if (boolean(SignedMode, false)) actions.SelectSigned(form.mmSignedNumber);
  if (boolean(UnsignedMode, true)) actions.SelectUnsigned(form.mmUnSignedNumber);

  // No width is checked yet, so the value store takes all 64 characters into all 64 cells;
  // the width then disables the cells above it, which keep their bits for the next save.
  app.Values->SetBitString(
      EightBit(TUtils::DefaultIfBlankWide(entries[Value], QString::fromLatin1(DefaultValue))));
  // The width command reads the width from its sender's Tag.
  form.JvComputerInfo.Tag = BitWidthOrDefault(integer(BitWidth, DefaultBitWidth));
  actions.BitWidthPaneClick(form.JvComputerInfo);

  TFont outputFont = form.MemoOut.Font();
  form.MemoOut.SetFont(TUtils::TextToFont(EightBit(entries[OutputFont]), outputFont));
  TFont notesFont = form.MemoNotes.Font();
  form.MemoNotes.SetFont(TUtils::TextToFont(EightBit(entries[NotesFont]), notesFont));

  form.mmAutoScroll.SetChecked(boolean(AutoScroll, false));
  // Every page the window shows comes back; an index it has no page for shows the first.
  const int page = integer(ShownPage, 0);
  form.PageControlMemo.SetActivePageIndex(page >= 0 && page < TFormMain::PageCount ? page : 0);

  // Each output command lays the log out for the final width; a later one overrides an
  // earlier one, and when none runs the log stays empty until the user picks a base.
  if (boolean(DecimalOutput, true)) actions.SelectOutputDecimal(form.mmOutputDec);
  if (boolean(HexadecimalOutput, false)) actions.SelectOutputHexadecimal(form.mmOutputHex);
  if (boolean(OctalOutput, false)) actions.SelectOutputOctal(form.mmOutputOct);

  form.mmWordWrapNotes.SetChecked(boolean(WordWrapNotes, true));
  actions.ApplyWordWrapNotes(form.mmWordWrapNotes);
}

void TSettingsEntries::Collect(TObjectGraph& app, QStringList& entries) {
  TFormMain& form = *app.FormMain;
  const auto text = [](const std::string& eightBit) { return QString::fromStdString(eightBit); };
  entries[Reserved] = TEntryText::FromBoolean(false);
  entries[WindowTop] = TEntryText::FromInteger(form.Top);
  entries[WindowLeft] = TEntryText::FromInteger(form.Left);
  entries[WindowWidth] = TEntryText::FromInteger(form.Width);
  entries[AlwaysOnTop] = TEntryText::FromBoolean(form.mmAlwaysOnTop.Checked());
  entries[SignedMode] = TEntryText::FromBoolean(form.mmSignedNumber.Checked());
  entries[UnsignedMode] = TEntryText::FromBoolean(form.mmUnSignedNumber.Checked());
  entries[Value] = text(AllBitCaptions(form));
  entries[BitWidth] = TEntryText::FromInteger(app.Values->WidthFromItems());
  entries[OutputFont] = text(TUtils::FontToText(form.MemoOut.Font()));
  entries[NotesFont] = text(TUtils::FontToText(form.MemoNotes.Font()));
  entries[AutoScroll] = TEntryText::FromBoolean(form.mmAutoScroll.Checked());
  entries[ShownPage] = TEntryText::FromInteger(form.PageControlMemo.ActivePageIndex());
  entries[DecimalOutput] = TEntryText::FromBoolean(form.mmOutputDec.Checked());
  entries[HexadecimalOutput] = TEntryText::FromBoolean(form.mmOutputHex.Checked());
  entries[OctalOutput] = TEntryText::FromBoolean(form.mmOutputOct.Checked());
  entries[WordWrapNotes] = TEntryText::FromBoolean(form.mmWordWrapNotes.Checked());
}
