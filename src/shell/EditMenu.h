#pragma once

#include <string>

#include "shell/FileMenu.h"

// The Edit menu: whole-value commands and the copies of the value in each base.
class TEditMenu : public TFileMenu {
 public:
  using TFileMenu::TFileMenu;

  // All bits of the current width to 0 (to 1); 64 of them when no width is chosen.
  void ClearAllBits(TComponent& sender);
  void SetAllBits(TComponent& sender);
  // Flips every bit of the current width.
  void InvertAllBits(TComponent& sender);

  // Each replaces the clipboard's text with the enabled cells' digits, most significant first.
  void CopyBinary(TComponent& sender);
  void CopyHexadecimal(TComponent& sender);
  void CopyOctal(TComponent& sender);
  // Copies the decimal box's text through a selection that stays in the box afterwards.
  void CopyDecimal(TComponent& sender);

 private:
  void FillAllBits(char bit);
};
