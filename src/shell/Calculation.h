#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct TObjectGraph;

// The calculation bar's behaviour: an expression on the value, previewed as it is typed and
// applied on Enter, with the expressions applied before a keystroke away.
class TCalculation {
 public:
  // Older expressions are forgotten.
  static constexpr std::size_t HistoryLength = 50;

  explicit TCalculation(TObjectGraph& app) : App(app) {}

  // Shows the bar and puts the keyboard focus in its field, the text selected so that typing
  // replaces it.
  void Open();
  // Hides the bar; the keyboard focus goes back to the decimal box.
  void Close();
  // The field's text, the value or its modes changed: the preview follows, while the bar is
  // shown.
  void Refresh();
  // Sets the value to the result, whole, as one step of undo, and remembers the expression; a
  // reason changes nothing. The expression stays, selected, for the next value.
  void Apply();
  // Up and Down: the expression applied before (after) the one shown; past the newest, the
  // text that was being typed.
  void Older();
  void Newer();

  const std::vector<std::string>& History() const { return History_; }

 private:
  void ReadHistory();
  void ShowExpression(const std::string& expression);

  std::vector<std::string> History_;
  bool HistoryRead_ = false;
  // Where Up and Down stand in the history; its size stands for the text being typed.
  std::size_t Place_ = 0;
  std::string Draft_;

  TObjectGraph& App;
};
