/*
 * Checks when OnValueChanged fires. A recorder turns each call into a width:bits text, and the
 * tests compare that list with the changes they made. It is attached once width 8 and 00000001 are
 * set, so the setup leaves no entry. TOneChange objects group several writes into one change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harness.h"

namespace {
// What the value store told, as the bus interface would pass it on: the width and the bits.
class WholeChangeNotice : public ::testing::Test {
 protected:
  WholeChangeNotice() {
    Harness.SelectWidth(8);
    Harness.SetValue("00000001");
    Values.OnValueChanged = [this] {
      Told.push_back(std::to_string(Values.WidthFromItems()) + ":" + Values.GetBitString());
    };
  }

  THarness Harness;
  // Form and Values refer into Harness, so it must stay declared before them: members are
  // initialised in declaration order.
  TFormMain& Form = Harness.Form;
  TValues& Values = *Harness.App.Values;
  std::vector<std::string> Told;
};

TEST_F(WholeChangeNotice, EveryKindOfChangeIsToldOnceAndAWriteThatChangesNothingNotAtAll) {
  const struct {
    const char* Name;
    void (*Act)(THarness&);
    std::vector<std::string> Told;
  } cases[] = {
      {"BitClick", [](THarness& h) { h.Click(h.Form.Bit(7)); }, {"8:10000001"}},
      {"TheSameBitsAgain", [](THarness& h) { h.SetValue("00000001"); }, {}},
      {"WidthSwitch", [](THarness& h) { h.SelectWidth(16); }, {"16:0000000000000001"}},
      {"SignModeAlone", [](THarness& h) { h.SelectSigned(true); }, {}},
      {"UndoAfterAClick",
       [](THarness& h) {
         // The click is told first, then the undo back to 00000001, hence two entries.
         h.Click(h.Form.Bit(1));
         h.App.Actions->UndoValue(h.Form.mmUndo);
       },
       {"8:00000011", "8:00000001"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    // Each case gets its own harness, so a width, sign mode or undo step does not carry over.
    THarness harness;
    harness.SelectWidth(8);
    harness.SetValue("00000001");
    std::vector<std::string> told;
    TValues& values = *harness.App.Values;
    values.OnValueChanged = [&] {
      told.push_back(std::to_string(values.WidthFromItems()) + ":" + values.GetBitString());
    };
    test.Act(harness);
    EXPECT_EQ(told, test.Told);
  }
}

TEST_F(WholeChangeNotice, WritesWithinOneChangeAreToldOnceWhenTheLastHeldGoes) {
  {
    const TValues::TOneChange outer(Values);
    Harness.SelectWidth(16);
    {
      const TValues::TOneChange inner(Values);
      // The inner object ends first and nothing may be told yet, as outer is still held. Only the
      // value of the last write is told.
      Values.SetWholeValue("0000000011111111");
    }
    EXPECT_TRUE(Told.empty());
    Values.SetWholeValue("0000000111111111");
  }
  EXPECT_EQ(Told, std::vector<std::string>{"16:0000000111111111"});
}

TEST_F(WholeChangeNotice, AChangeThatEndsWhereItBeganIsNotTold) {
  {
    const TValues::TOneChange change(Values);
    Values.SetBitString("11110000");
    // Back at the fixture's start value, so the intermediate 11110000 is not told.
    Values.SetBitString("00000001");
  }
  EXPECT_TRUE(Told.empty());
}
}  // namespace
