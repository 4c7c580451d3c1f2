#include <gtest/gtest.h>

#include "Harness.h"

// The settings are read into controllers that all exist, and written at the close while they
// all still do: the next start on the same folder shows what the last one closed with.
TEST(ObjectGraph, TheSettingsAreReadIntoTheControllersAndWrittenBeforeTheyGo) {
  THarness first;
  first.SelectWidth(16);
  first.SelectSigned(true);
  first.SelectOutput('H');
  first.SetValue("1000000000000101");
  EXPECT_TRUE(first.Form.FormCloseQuery());
  EXPECT_FALSE(first.App.Created());

  THarness next(first.Folder.path(), true);
  EXPECT_EQ(next.Bits(), "1000000000000101");
  EXPECT_EQ(next.HexText(), "8005");
  EXPECT_EQ(next.Form.EditDec.Text(), "-32763");
  EXPECT_TRUE(next.Form.mm16BitWidth.Checked());
  EXPECT_TRUE(next.Form.mmSignedNumber.Checked());
  EXPECT_TRUE(next.Form.mmOutputHex.Checked());
}

TEST(ObjectGraph, ControllersStartWithTheirDocumentedFields) {
  THarness harness(false);
  harness.Form.FormCreate();
  TObjectGraph& app = harness.App;
  EXPECT_EQ(app.BitDigits->PopupCell, nullptr);
  EXPECT_EQ(app.HexDigits->PopupCell, nullptr);
  EXPECT_EQ(app.OctDigits->PopupCell, nullptr);
  EXPECT_FALSE(app.DecDigits->MouseOver);
}

TEST(ObjectGraph, NoEventReachesTheControllersAfterTeardown) {
  THarness harness;
  harness.Form.FormCloseQuery();
  // Every slot is unbound, so the toolkit-side entry points find nothing to call.
  for (const auto& component : harness.Form.Components()) {
    if (auto* cell = dynamic_cast<TMaStaticText*>(component.get())) {
      EXPECT_FALSE(cell->OnMouseEnter) << cell->Name();
      EXPECT_FALSE(cell->OnDragDrop) << cell->Name();
      cell->MouseEnter();
      cell->DropFrom(*cell);
    }
  }
  EXPECT_FALSE(harness.Form.EditDec.OnChange);
  harness.Form.EditDec.SetText("12");
  EXPECT_FALSE(harness.App.Created());
  // A second close request finds nothing left to tear down.
  EXPECT_TRUE(harness.Form.FormCloseQuery());
}

TEST(FormMain, ShowGivesTheDecimalPanelTheFocus) {
  THarness harness;
  // The counter starts after the harness has run FormCreate, so it counts only the request that
  // FormShow makes.
  int requests = 0;
  harness.Form.OnFocusRequest = [&] { ++requests; };
  harness.Form.FormShow();
  EXPECT_EQ(harness.Form.ActiveControl(), &harness.Form.PanelDec);
  EXPECT_EQ(requests, 1);
}

TEST(FormMain, HelpFileLiesBesideTheProgram) {
  THarness harness;
  EXPECT_EQ(harness.Form.HelpFile, harness.Platform.ProgramFolder + "quorvel.chm");
}

TEST(DataPath, IsWorkedOutFromThePlatformAtStartUp) {
  THarness harness;
  EXPECT_EQ(harness.App.DataPath->Path(), harness.Folder.path() + "/Quorvel/");
  EXPECT_TRUE(harness.App.DataPath->Usable());
}
