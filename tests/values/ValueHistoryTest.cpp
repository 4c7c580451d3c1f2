/*
 * Checks the undo history alone, with no window. Each test seeds it with Reset, feeds it with
 * Record, whose flag marks a typed value, and then walks it with Undo and Redo, which return
 * nullopt at either end.
 */
#include <gtest/gtest.h>

#include <string>

#include "values/ValueHistory.h"

namespace {

// Values stand in as short texts: the history never looks inside them.
TEST(ValueHistoryTest, StepsBackAndForwardThroughTheValuesSet) {
  TValueHistory history;
  history.Reset("a");
  history.Record("b", false);
  history.Record("b", false);  // the value shown again is no step
  history.Record("c", false);
  EXPECT_EQ(history.Undo(), "b");
  EXPECT_EQ(history.Undo(), "a");
  EXPECT_EQ(history.Undo(), std::nullopt);
  EXPECT_EQ(history.Redo(), "b");
  EXPECT_EQ(history.Redo(), "c");
  EXPECT_EQ(history.Redo(), std::nullopt);
}

// Undo moves back to "b", so recording "d" replaces "c" as the step after it.
TEST(ValueHistoryTest, ANewValueAfterUndoDropsWhatCouldBeRedone) {
  TValueHistory history;
  history.Reset("a");
  history.Record("b", false);
  history.Record("c", false);
  history.Undo();
  history.Record("d", false);
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Undo(), "b");
  EXPECT_EQ(history.Undo(), "a");
}

// Typed values replace one another within a step: 1, 12 and 123 leave only 123. CloseTyping makes
// 1234 start a step of its own, and the untyped 9 starts another.
TEST(ValueHistoryTest, ANumberTypedDigitByDigitIsOneStepUntilTypingCloses) {
  TValueHistory history;
  history.Reset("0");
  for (const char* typed : {"1", "12", "123"}) history.Record(typed, true);
  history.CloseTyping();
  history.Record("1234", true);
  history.Record("9", false);
  EXPECT_EQ(history.Undo(), "1234");
  EXPECT_EQ(history.Undo(), "123");
  EXPECT_EQ(history.Undo(), "0");
  EXPECT_FALSE(history.CanUndo());
}

// Typing 71 opens a step after 7; going back to 7 makes it equal to its predecessor, so it
// vanishes and Undo goes straight to 5.
TEST(ValueHistoryTest, TypingBackToTheStartLeavesNoStep) {
  TValueHistory history;
  history.Reset("5");
  history.Record("7", false);
  history.Record("71", true);
  history.Record("7", true);
  EXPECT_EQ(history.Undo(), "5");
  // The typed value shown at first is no step of its own either.
  TValueHistory fresh;
  fresh.Reset("5");
  fresh.Record("5", true);
  // This must open a new step and not overwrite the starting 5, or there would be nothing to undo.
  fresh.Record("56", true);
  EXPECT_EQ(fresh.Undo(), "5");
  EXPECT_FALSE(fresh.CanUndo());
}

TEST(ValueHistoryTest, KeepsTheNewestValuesUpToItsCapacity) {
  TValueHistory history;
  history.Reset("start");
  const int count = static_cast<int>(TValueHistory::Capacity) + 50;
  for (int n = 1; n <= count; ++n) history.Record(std::to_string(n), false);
  std::string oldest;
  int steps = 0;
  while (const auto value = history.Undo()) {
    oldest = *value;
    ++steps;
  }
  // The current value takes one of the places, so one fewer can be undone. The oldest left is 51:
  // the start value and 1 to 50 were dropped.
  EXPECT_EQ(steps, static_cast<int>(TValueHistory::Capacity) - 1);
  EXPECT_EQ(oldest, std::to_string(count - steps));
  EXPECT_GE(steps, 100);
}

}  // namespace
