#include "EditTyping.h"

#include "Harness.h"

namespace {
// The text with the selection replaced by insert; an empty insert on an empty selection
// deletes the character before the caret when backspace says so.
std::string EditedText(const TEditBox& edit, const std::string& insert, bool backspace) {
  std::string text = edit.Text();
  auto start = static_cast<size_t>(edit.SelStart());
  auto length = static_cast<size_t>(edit.SelLength());
  if (backspace && length == 0) {
    if (start == 0) return text;
    --start;
    length = 1;
  }
  return text.replace(start, length, insert);
}
}  // namespace

void Type(THarness& harness, const std::string& keys) {
  TEditBox& edit = harness.Form.EditDec;
  for (const char typed : keys) {
    const char key = edit.KeyPress(typed);
    if (key == TDecDigits::Backspace) {
      edit.SetText(EditedText(edit, "", true));
    } else if (key != 0) {
      // A key typed over the same character leaves the text as it was, but the selection
      // is gone and the caret stands after the key.
      const std::string edited = EditedText(edit, std::string(1, key), false);
      const int caret = edit.SelStart() + 1;
      edit.SetText(edited);
      if (edit.Text() == edited) edit.SetSelection(caret, 0);
    }
    edit.KeyUp(typed, false);
  }
}

void TypeOverAll(THarness& harness, const std::string& keys) {
  harness.Form.EditDec.SelectAll();
  Type(harness, keys);
}

void Paste(THarness& harness, const std::string& text) {
  TEditBox& edit = harness.Form.EditDec;
  edit.SetText(EditedText(edit, text, false));
}

void PasteOverAll(THarness& harness, const std::string& text) {
  harness.Form.EditDec.SelectAll();
  Paste(harness, text);
}
