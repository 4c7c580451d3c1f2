#include <gtest/gtest.h>

#include "Harness.h"

TEST(ObjectGraph, IsCreatedInOrderAndTornDownPersistenceFirst) {
  THarness harness(false);
  std::vector<std::string> trace;
  harness.App.Trace = [&](const std::string& event) { trace.push_back(event); };

  harness.Form.FormCreate();
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "create TDataPath", "create TActions", "create TBitDigits",
                       "create THexDigits", "create TOctDigits", "create TDecDigits",
                       "create TValues", "create TMemoOutput", "create TPersistence"}));

  trace.clear();
  EXPECT_TRUE(harness.Form.FormCloseQuery());
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "destroy TPersistence", "destroy TActions", "destroy TDataPath",
                       "destroy TBitDigits", "destroy THexDigits", "destroy TOctDigits",
                       "destroy TDecDigits", "destroy TValues", "destroy TMemoOutput"}));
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
