#include <gtest/gtest.h>

#include "shell/Memo.h"

namespace {

// The log's writers skip a line whose text stays unless it carries a mark, so the memo must
// know at once, and exactly, whether a line has any highlighted character.
TEST(MemoTest, KnowsWhetherALineCarriesAnyHighlight) {
  TMemo memo("MemoOut");
  memo.SetLine(0, "  Bit 3 = 8");
  memo.AppendLine("  Bit 4 = 16");
  EXPECT_FALSE(memo.LineHasHighlight(0));

  memo.SetCaret(0, 2);
  memo.SelectFromCaret(5);
  memo.ToggleHighlightOfSelection();
  EXPECT_TRUE(memo.LineHasHighlight(0));
  EXPECT_FALSE(memo.LineHasHighlight(1));

  memo.SetCaret(0, 4);
  memo.SelectFromCaret(1);
  memo.ToggleHighlightOfSelection();  // one of the five off again
  EXPECT_TRUE(memo.LineHasHighlight(0));
  memo.SetCaret(0, 2);
  memo.SelectFromCaret(5);
  memo.ToggleHighlightOfSelection();  // four off, the fifth back on
  EXPECT_TRUE(memo.IsHighlighted(0, 4));
  EXPECT_TRUE(memo.LineHasHighlight(0));
  memo.SetLine(0, "  Bit 3 = 0");
  EXPECT_FALSE(memo.LineHasHighlight(0)) << "a rewritten line has no marks";
  EXPECT_FALSE(memo.LineHasHighlight(7)) << "nor has a line the memo does not have";
}

}  // namespace
