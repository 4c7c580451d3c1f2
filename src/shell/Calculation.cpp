/*
 * Evaluates the typed expression against the current bits, at the width and sign mode the menu
 * items show. Refresh only writes the outcome to the bar as a preview, while Apply also changes
 * the value and records the expression. Older and Newer move Place_ through History_, with Draft_
 * keeping the unfinished text that belongs to the place past the newest entry.
 */
#include "shell/Calculation.h"

#include <algorithm>

#include "files/DataPath.h"
#include "number/Expression.h"
#include "number/FixedWidth.h"
#include "number/MachineBits.h"
#include "persistence/ExpressionHistoryFile.h"
#include "shell/UnitMain.h"
#include "values/UnitValues.h"

namespace {
// A line break pasted into the field would split the history file's line.
std::string OnOneLine(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return text;
}
}  // namespace

void TCalculation::Open() {
  TFormMain& form = *App.FormMain;
  ReadHistory();
  Place_ = History_.size();
  form.BarCalculate.SetShown(true);
  form.EditCalculate.SelectAll();
  form.FocusControl(form.EditCalculate);
  Refresh();
}

void TCalculation::Close() {
  TFormMain& form = *App.FormMain;
  form.BarCalculate.SetShown(false);
  form.FocusControl(form.EditDec);
}

void TCalculation::Refresh() {
  TFormMain& form = *App.FormMain;
  if (!form.BarCalculate.Shown()) return;
  const std::string& text = form.EditCalculate.Text();
  // Blank text is not an evaluation error: it clears the preview instead of showing a reason.
  if (text.find_first_not_of(" \t") == std::string::npos) {
    form.BarCalculate.SetPreview("", false);
    return;
  }
  const int width = App.Values->WidthFromItems();
  const bool isSigned = form.mmSignedNumber.Checked();
  const TExpressionResult result =
      TExpression::Evaluate(text, ValueOfBitText(App.Values->GetBitString()), width, isSigned);
  if (!result.Ok) {
    form.BarCalculate.SetPreview(result.Reason, true);
    return;
  }
  form.BarCalculate.SetPreview("= 0x" + DigitTextOf(result.Value, width, 4) + "   " +
                                   TFixedWidth(width, isSigned).Decimal(result.Value),
                               false);
}

void TCalculation::Apply() {
  TFormMain& form = *App.FormMain;
  const std::string expression = OnOneLine(form.EditCalculate.Text());
  const int width = App.Values->WidthFromItems();
  const TFixedWidth type(width, form.mmSignedNumber.Checked());
  const TExpressionResult result = TExpression::Evaluate(
      expression, ValueOfBitText(App.Values->GetBitString()), width, type.Signed());
  // Neither the value nor the history has been touched yet, so a failure only shows its reason.
  if (!result.Ok) {
    Refresh();
    return;
  }
  // The result is the whole value, as a pasted one is: widening afterwards shows the same
  // number.
  App.Values->SetWholeValue(BitTextOf(result.Value, width));
  App.Actions->RefreshOutput();

  // The stored history must be in memory before the new entry is added, as Write below hands over
  // the whole list and a later first read would replace it.
  ReadHistory();
  // An expression applied again moves to the newest place: with A, B, C, applying A leaves B, C,
  // A.
  History_.erase(std::remove(History_.begin(), History_.end(), expression), History_.end());
  History_.push_back(expression);
  if (History_.size() > HistoryLength)
    History_.erase(History_.begin(), History_.end() - static_cast<std::ptrdiff_t>(HistoryLength));
  Place_ = History_.size();
  Draft_.clear();
  TExpressionHistoryFile::Write(App.DataPath->Path(), History_);
  form.EditCalculate.SelectAll();
  Refresh();
}

void TCalculation::Older() {
  if (Place_ == 0) return;
  // The typed text is saved only on leaving its own place, so that further steps do not overwrite
  // it with a history entry. With three entries, the first step goes from 3 to 2, the newest.
  if (Place_ == History_.size()) Draft_ = App.FormMain->EditCalculate.Text();
  --Place_;
  ShowExpression(History_[Place_]);
}

void TCalculation::Newer() {
  if (Place_ >= History_.size()) return;
  ++Place_;
  ShowExpression(Place_ == History_.size() ? Draft_ : History_[Place_]);
}

void TCalculation::ReadHistory() {
  // The file is read once per object; from then on the list in memory is the one that counts.
  if (HistoryRead_) return;
  HistoryRead_ = true;
  History_ = TExpressionHistoryFile::Read(App.DataPath->Path());
  if (History_.size() > HistoryLength)
    History_.erase(History_.begin(), History_.end() - static_cast<std::ptrdiff_t>(HistoryLength));
}

void TCalculation::ShowExpression(const std::string& expression) {
  TEditBox& field = App.FormMain->EditCalculate;
  field.SetText(expression);
  // SetText returns early on equal text and leaves the selection alone, so the caret is put at the
  // end here in either case.
  field.SetSelection(static_cast<int>(expression.size()), 0);
  Refresh();
}
