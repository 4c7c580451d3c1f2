/*
 * Checks the list of readings, which is written from the current value, width and sign mode only
 * while its page is shown. The tests change the value through bit clicks and menu commands, then
 * look lines up by label.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "Harness.h"

namespace {

// The fallback text also comes back when the page has not been written at all.
std::string ValueOf(const TFormMain& form, const std::string& label) {
  for (const TReading& line : form.ListReadings.Lines())
    if (line.Label == label) return line.Value;
  return "(no line)";
}

TEST(ReadingsPageTest, FollowsTheValueWidthAndSignWhileShown) {
  THarness harness;
  TFormMain& form = harness.Form;
  EXPECT_TRUE(form.ListReadings.Lines().empty()) << "a page nobody looks at is not written";
  form.PageControlMemo.SetActivePageIndex(TFormMain::ReadingsPage);
  EXPECT_EQ(ValueOf(form, "Unsigned"), "255");

  // Clears bit 7 of the starting 255: 255 - 128 = 127, or 0x7F.
  harness.Click(form.Bit(7));
  EXPECT_EQ(ValueOf(form, "Hexadecimal"), "0x7F");
  form.mm16BitWidth.Click();
  EXPECT_EQ(ValueOf(form, "Hexadecimal"), "0x00 7F");
  EXPECT_NE(ValueOf(form, "Half float").find("subnormal"), std::string::npos);
  form.mmSignedNumber.Click();
  form.mmNegate.Click();
  EXPECT_EQ(ValueOf(form, "Signed"), "-127");

  form.PageControlMemo.SetActivePageIndex(0);
  // In 16 bits -127 is 0xFF81; clearing bit 0 gives 0xFF80, which is -128.
  harness.Click(form.Bit(0));
  EXPECT_EQ(ValueOf(form, "Signed"), "-127") << "hidden, the page waits";
  form.PageControlMemo.SetActivePageIndex(TFormMain::ReadingsPage);
  EXPECT_EQ(ValueOf(form, "Signed"), "-128") << "shown again, it catches up";
}

TEST(ReadingsPageTest, ANextStartShowsTheReadingsPageAgain) {
  QTemporaryDir folder;
  {
    // The block ends this harness before the next one starts on the same folder.
    THarness first(folder.path(), true);
    first.Form.PageControlMemo.SetActivePageIndex(TFormMain::ReadingsPage);
  }
  THarness next(folder.path(), true);
  EXPECT_EQ(next.Form.PageControlMemo.ActivePageIndex(), TFormMain::ReadingsPage);
  EXPECT_FALSE(next.Form.ListReadings.Lines().empty()) << "shown at the start, it is written";
}

}  // namespace
