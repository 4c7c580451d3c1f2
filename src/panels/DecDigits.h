#pragma once

#include <string>

#include "panels/Common.h"

class TEditBox;

// The decimal entry: filters the keys typed into the edit box, checks every change of its
// text and hands an accepted number to the value store; bad input is replaced by LastText.
class TDecDigits : public TCommon {
 public:
  using TCommon::TCommon;

  // The character that deletes the one before the caret; it passes the key filter.
  static constexpr char Backspace = 8;

  // Remembers the text before the key, then drops (sets to 0) any key but a digit, backspace
  // and, in signed mode only, '-'.
  void DecKeyPress(TEditBox& sender, char& key);
  // Takes the edit box's text: an empty box or a lone '-' is 0, a well-formed number in range
  // is the new value, anything else is replaced by LastText (after a red flash of the status
  // pane when the number is out of range). A locale digit outside 0..9 passes the checks and
  // makes the conversion throw, with the value and the log left as they were.
  void DecChange(TEditBox& sender);
  // Lets the read-outs follow the text while the pointer rests on the box.
  void DecKeyUp(TEditBox& sender, int key, bool shift);
  // Paints the significant cells of the three other panels red and shows the number in their
  // read-outs.
  void DecMouseEnter(TEditBox& sender);
  void DecMouseLeave(TEditBox& sender);

  // The pointer is over the edit box.
  bool MouseOver = false;
  // The last accepted text of the edit box: what bad input is replaced with.
  std::string LastText;
  // Raised by the value store just before it writes a different text into the edit box, so
  // that the change event of its own write is not taken as typed input.
  bool IgnoreNextChange = false;

 private:
  bool InRange(const std::string& text) const;
  // Paints the status pane red for a second, dropping the keys typed meanwhile: the sign that
  // a typed number was out of range.
  void FlashOutOfRange();
};
