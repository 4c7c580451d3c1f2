/*
 * Switches the base of the output log. Menu items and panes both end in SelectOutput, which
 * updates the checks, the log's title and the colours for all three bases, then has the log
 * rebuilt.
 */
#include "shell/OutputMenu.h"

#include <array>

#include "output/UnitMemo.h"
#include "shell/UnitMain.h"

namespace {
struct TBaseControls {
  TMenuItem& Item;
  TPane& Pane;
  TPanel& Title;
  const char* SumTitle;
};
}  // namespace

void TOutputMenu::SelectOutput(TBase base) {
  TFormMain& form = *App.FormMain;
  // Indexed by TBase, so the rows must keep the order of its enumerators: Decimal, Hexadecimal,
  // Octal.
  const std::array<TBaseControls, 3> bases{{
      {form.mmOutputDec, form.BtnDecOutput, form.PanelDecTitle, "  Decimal"},
      {form.mmOutputHex, form.BtnHexOutput, form.PanelHexTitle, "  Hexadecimal"},
      {form.mmOutputOct, form.BtnOctOutput, form.PanelOctTitle, "  Octal"},
  }};
  const TBaseControls& chosen = bases[static_cast<size_t>(base)];
  if (chosen.Item.Checked()) return;
  // Comparing addresses works because chosen refers to a row of this same array.
  for (const TBaseControls& other : bases) other.Item.SetChecked(&other == &chosen);
  form.PanelSumTitle.SetCaption(chosen.SumTitle);
  for (const TBaseControls& other : bases)
    other.Pane.SetFillColor(&other == &chosen ? clInfoBk : clBtnFace);
  for (const TBaseControls& other : bases)
    other.Title.SetFontColor(&other == &chosen ? clYellow : clWhite);
  // Comes last, when the new base is already checked and titled.
  App.MemoOutput->Rebuild();
}

void TOutputMenu::SelectOutputDecimal(TComponent&) { SelectOutput(TBase::Decimal); }

void TOutputMenu::SelectOutputHexadecimal(TComponent&) { SelectOutput(TBase::Hexadecimal); }

void TOutputMenu::SelectOutputOctal(TComponent&) { SelectOutput(TBase::Octal); }

void TOutputMenu::OutputPaneClick(TPane& sender) {
  TFormMain& form = *App.FormMain;
  // The pane is recognised by its address; any other pane changes nothing.
  if (&sender == &form.BtnDecOutput)
    SelectOutputDecimal(sender);
  else if (&sender == &form.BtnHexOutput)
    SelectOutputHexadecimal(sender);
  else if (&sender == &form.BtnOctOutput)
    SelectOutputOctal(sender);
}
