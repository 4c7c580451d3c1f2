/*
 * Each test clicks a menu item or caption button and then checks the form's own state or what the
 * fake platform recorded. The fixture's harness has already created the controllers, so a click
 * runs the real handler. Dialogs, help and window commands end in the fake, which answers from
 * preset fields and counts or lists the requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harness.h"

namespace {

class OptionCommandsTest : public ::testing::Test {
 protected:
  // Harness must stay the first member, because the two references below bind to parts of it
  // during construction.
  THarness Harness;
  TFormMain& Form = Harness.Form;
  TFakePlatform& Platform = Harness.Platform;
};

TEST_F(OptionCommandsTest, FontDialogsStartFromTheMemoFontAndChangeItOnlyWhenConfirmed) {
  struct TFontCase {
    TMenuItem& Item;
    TFontDialog& Dialog;
    // Captureless lambdas convert to this pointer type, which lets one loop read the font of
    // either memo.
    const TFont& (*MemoFont)(TFormMain&);
    bool FixedPitchOnly;
  };
  const TFontCase cases[] = {
      {Form.mmOutputFont, Form.FontDialogOutput,
       [](TFormMain& f) -> const TFont& { return f.MemoOut.Font(); }, true},
      {Form.mmNotesFont, Form.FontDialogNotes,
       [](TFormMain& f) -> const TFont& { return f.MemoNotes.Font(); }, false},
  };
  const TFont chosen{"DejaVu Sans Mono", 12, true, false, true, false, clRed};
  for (const TFontCase& c : cases) {
    SCOPED_TRACE(c.Dialog.Name());
    // The font is copied rather than held by reference, since the confirmed run below changes the
    // memo's font.
    const TFont before = c.MemoFont(Form);
    Platform.FontDialogConfirms = false;
    Platform.FontDialogChoice = chosen;
    c.Item.Click();
    EXPECT_EQ(Platform.Calls.back(), "ExecuteFontDialog " + c.Dialog.Name());
    // The fake leaves the dialog's font alone when it does not confirm, so what is found here is
    // the font the command put in before opening it.
    EXPECT_EQ(c.Dialog.Font, before);
    EXPECT_EQ(c.Dialog.FixedPitchOnly, c.FixedPitchOnly);
    EXPECT_EQ(c.MemoFont(Form), before) << "a cancelled dialog changes nothing";

    Platform.FontDialogConfirms = true;
    c.Item.Click();
    EXPECT_EQ(c.MemoFont(Form), chosen);
  }
}

TEST_F(OptionCommandsTest, WordWrapFollowsTheCheckAndMakesTheNotesLayOutAgain) {
  Form.MemoNotes.SetWidth(250);
  Form.mmWordWrapNotes.Click();
  EXPECT_FALSE(Form.mmWordWrapNotes.Checked());
  EXPECT_FALSE(Form.MemoNotes.WordWrap());
  // Setting the width to 250 first makes the relayout visible: the command leaves the memo one
  // unit wider, at 251.
  EXPECT_EQ(Form.MemoNotes.Width(), 251);

  // SetChecked stands in for a check without a click, so the scroll handler is called directly to
  // carry it over to the memo.
  Form.mmWordWrapNotes.SetChecked(true);
  Form.MemoNotes.OnHorizontalScroll(Form.MemoNotes);
  EXPECT_TRUE(Form.MemoNotes.WordWrap()) << "a sideways scroll applies the check again";
}

TEST_F(OptionCommandsTest, AlwaysOnTopFollowsTheCheck) {
  Form.mmAlwaysOnTop.Click();
  EXPECT_TRUE(Form.mmAlwaysOnTop.Checked());
  EXPECT_TRUE(Platform.StayOnTop);
  Form.mmAlwaysOnTop.Click();
  EXPECT_FALSE(Platform.StayOnTop);
}

TEST_F(OptionCommandsTest, AutoScrollOnlyChecksItself) {
  Form.mmAutoScroll.Click();
  EXPECT_TRUE(Form.mmAutoScroll.Checked());
  Form.mmAutoScroll.Click();
  EXPECT_FALSE(Form.mmAutoScroll.Checked());
}

TEST_F(OptionCommandsTest, HelpItemsAskForTheirTopicsOfTheHelpFileBesideTheProgram) {
  for (TMenuItem* item :
       {&Form.mmHelpTopics, &Form.mmDonate, &Form.mmMailingList, &Form.mmMoreSoftware})
    item->Click();
  const std::string file = (Platform.ProgramFolder + "quorvel.chm").toStdString();
  // The fake adds one entry per request, as file, space and topic, so this also fixes the click
  // order. Topics need not resemble the item names: mmMailingList asks for updatenotify.
  EXPECT_EQ(Platform.HelpTopics,
            (std::vector<std::string>{file + " welcome", file + " donate", file + " updatenotify",
                                      file + " moresoftware"}));
}

TEST_F(OptionCommandsTest, WindowCommandsReachThePlatform) {
  Form.mmAbout.Click();
  EXPECT_EQ(Platform.AboutShown, 1);
  Form.capBtnMinimize.Click();
  EXPECT_EQ(Platform.Minimized, 1);
  Form.mmExit.Click();
  EXPECT_EQ(Platform.CloseRequests, 1);
}

TEST_F(OptionCommandsTest, NoCommandRunsAfterTeardown) {
  Form.FormCloseQuery();
  Form.mmAbout.Click();
  // This click has no expectation of its own; it only has to return although the controllers are
  // gone.
  Form.BtnSetBits.Click();
  Form.capBtnMinimize.Click();
  EXPECT_EQ(Platform.AboutShown, 0);
  EXPECT_EQ(Platform.Minimized, 0);
}

}  // namespace
